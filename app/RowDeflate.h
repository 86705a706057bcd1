// Deflate made for image rows: every match is a run of the pixel to the left or a stretch equal to the row above,
// coded with deflate's fixed Huffman codes. Line art and flat region colours are nearly all such matches, so this
// costs about a comparison a byte, several times faster than zlib's fastest level, for a file of similar size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace app {

class RowDeflate {
  public:
    // Rows (a PNG row: its filter byte and its samples) of `pixelBytes` bytes a pixel, all of one length. `out`
    // must hold at least Bound() bytes of the rows to come.
    RowDeflate(std::size_t pixelBytes, std::span<std::uint8_t> out);

    // Room for `rawBytes` of rows in the worst case (nothing matches).
    static std::size_t Bound(std::size_t rawBytes) { return rawBytes + rawBytes / 8 + 64; }

    // Codes `row`; `above` is the row before it in the stream, or empty for the first one the stream holds.
    void Row(std::span<const std::uint8_t> row, std::span<const std::uint8_t> above);
    // Ends the block: the last one of the stream (`final`), or one followed by more deflate data, ending on a byte
    // boundary as a sync flush does. Returns the bytes written.
    std::size_t Finish(bool final);

  private:
    void Put(std::uint64_t bits, int count);
    void Literal(std::uint8_t byte);
    void Match(std::size_t length, std::size_t distance);

    std::size_t pixelBytes_;
    std::span<std::uint8_t> out_;
    std::size_t at_ = 0;
    std::uint64_t bits_ = 0;
    int count_ = 0;
};

}  // namespace app
