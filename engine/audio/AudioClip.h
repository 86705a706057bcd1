// A sound: WAV or OGG (Vorbis) bytes kept as they came, with the channel count, sample rate and length
// read from their headers (no device or decoder needed), or PCM samples made in code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

enum class AudioFormat { Wav, Ogg };

class AudioClip {
  public:
    // Reads a clip from WAV or OGG bytes (told apart by their first bytes); a clear error otherwise.
    static Result<std::shared_ptr<const AudioClip>> FromMemory(std::string name, std::vector<std::uint8_t> bytes);
    static Result<std::shared_ptr<const AudioClip>> LoadFile(const std::filesystem::path& file);
    // A built-in resource by path without extension ("Sounds/click"); the name is the path's last part.
    static Result<std::shared_ptr<const AudioClip>> LoadResource(std::string_view resourcePath);
    // A clip from 16-bit samples (interleaved when stereo), stored as a WAV.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, const std::vector<std::int16_t>& samples,
                                                        int channels, int frequency);

    const std::string& name() const { return name_; }
    AudioFormat format() const { return format_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    std::int64_t samples() const { return frames_; }
    // Seconds.
    double length() const { return frequency_ > 0 ? static_cast<double>(frames_) / frequency_ : 0; }
    // The encoded file, for a back end that plays it.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // Writes 16-bit PCM samples as a WAV file's bytes.
    static std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int channels, int frequency);

  private:
    AudioClip() = default;
    std::string name_;
    AudioFormat format_ = AudioFormat::Wav;
    int channels_ = 0;
    int frequency_ = 0;
    std::int64_t frames_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
