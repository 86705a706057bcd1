// The icon tool: `svg_to_png IN.svg OUT.png WIDTH HEIGHT` writes the drawing at that size, and refuses bad
// arguments and bad SVG without writing anything.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// The default of -1 stands for a run that did not exit normally. It cannot be mistaken for a real
// exit code, since those lie between 0 and 255.
struct ToolRun {
    int status = -1;
    std::string err;
};

ToolRun SvgToPng(const std::string& arguments, const testsupport::ScratchFolder& scratch) {
    const fs::path err = scratch / "stderr.txt";
    // The shell splits this line at spaces, so the arguments arrive as separate words only while
    // the scratch paths hold no spaces. Stderr goes to a file because std::system hands back a
    // status and no text.
    const std::string command = std::string(COLOURING_SVG_TO_PNG) + " " + arguments + " >/dev/null 2>" + err.string();
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, engine::ReadFileText(err).value_or("")};
}

// The top half is red and the bottom half blue, so a picture written upside down fails the colour
// checks.
const char* const kDot = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <rect width="10" height="5" fill="#ff0000"/>
  <rect y="5" width="10" height="5" fill="#0000ff"/>
</svg>)svg";

TEST(SvgToPngTool, WritesThePictureAtTheSizeAsked) {
    testsupport::ScratchFolder scratch("svg_to_png");
    ASSERT_TRUE(engine::WriteFileAtomic(scratch / "icon.svg", std::string(kDot)));
    ToolRun run = SvgToPng((scratch / "icon.svg").string() + " " + (scratch / "icon.png").string() + " 48 32", scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    auto bytes = engine::ReadFileBytes(scratch / "icon.png");
    ASSERT_TRUE(bytes);
    auto image = engine::ImageCodec::Decode(*bytes);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->width, 48);
    EXPECT_EQ(image->height, 32);
    // Fitted and centred: 32 × 32 in the middle, red on top (the decoded rows start at the bottom).
    auto at = [&](int x, int y) { return image->pixels[static_cast<size_t>(y) * image->width + x]; };
    // Row 28 of 32 counts from the bottom, so it lies in the upper, red half; row 3 lies in the
    // lower, blue one.
    EXPECT_EQ(at(24, 28), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(at(24, 3), engine::Color32(0, 0, 255, 255));
    // The square drawing is 32 wide in a 48 wide picture, which leaves (48 - 32) / 2 = 8 clear
    // columns on either side. Column 3 is in the left margin.
    EXPECT_EQ(at(3, 16).a, 0) << "clear beside the drawing";
}

TEST(SvgToPngTool, RefusesBadArgumentsAndBadSvgWithoutWriting) {
    testsupport::ScratchFolder scratch("svg_to_png");
    ASSERT_TRUE(engine::WriteFileAtomic(scratch / "icon.svg", std::string(kDot)));
    ASSERT_TRUE(engine::WriteFileAtomic(scratch / "broken.svg", std::string("<svg")));
    const std::string in = (scratch / "icon.svg").string(), out = (scratch / "out.png").string();
    struct Case {
        std::string arguments;
        const char* error;
    };
    const Case cases[] = {
        {in + " " + out + " 0 16", "zero side"},
        {in + " " + out + " 16 9000", "larger than 8192"},
        {in + " " + out + " 16 x16", "whole numbers"},
        {in + " " + out + " 16", "usage"},
        {(scratch / "missing.svg").string() + " " + out + " 16 16", "cannot read"},
        {(scratch / "broken.svg").string() + " " + out + " 16 16", "SVG refused"},
    };
    for (const Case& c : cases) {
        ToolRun run = SvgToPng(c.arguments, scratch);
        EXPECT_NE(run.status, 0) << c.arguments;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.arguments << ": " << run.err;
        // The cases share one output path that is not cleared between them, so a file left by one
        // case would also fail those after it.
        EXPECT_FALSE(fs::exists(out)) << c.arguments;
    }
}

}  // namespace
