// svg_to_png IN.svg OUT.png WIDTH HEIGHT: renders an SVG to a PNG of that size (the app icon at install time,
// and authors checking their art), the drawing fitted with its aspect kept and centred.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/platform/FileSystem.h"
#include "engine/render/SvgRasterizer.h"

namespace {

bool ParseSide(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "svg_to_png: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return Fail("usage: svg_to_png IN.svg OUT.png WIDTH HEIGHT");
    int width = 0, height = 0;
    if (!ParseSide(argv[3], width) || !ParseSide(argv[4], height))
        return Fail(std::string("width and height must be whole numbers, not \"") + argv[3] + "\" and \"" + argv[4] +
                    "\"");
    auto text = engine::ReadFileText(argv[1]);
    if (!text)
        return Fail(std::string("cannot read ") + argv[1]);
    auto texture = engine::SvgRasterizer::Render(*text, width, height);
    if (!texture)
        return Fail(std::string(argv[1]) + ": " + texture.error());
    auto png = (*texture)->EncodeToPNG();
    if (!png)
        return Fail("cannot encode the PNG: " + png.error());
    if (auto written = engine::WriteFileAtomic(argv[2], *png); !written)
        return Fail(std::string("cannot write ") + argv[2] + ": " + written.error());
    return 0;
}
