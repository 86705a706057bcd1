// The picture tool: `colouring --outline` on a sample picture, its files and its report, and a picture that fails.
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

// The result of one tool run. A status of -1 means the process did not exit by itself, so it can't
// be mistaken for the tool's own 0 or 1.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Runs the executable through the shell and waits for it. The two streams go to separate files, so
// a test can tell the report from the error text. A second call with the same scratch folder
// overwrites these files, but earlier results stay valid because the text is copied into ToolRun.
ToolRun Colouring(const std::string& arguments, const testsupport::ScratchFolder& scratch) {
    const fs::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    const std::string command =
        std::string(COLOURING_EXECUTABLE) + " " + arguments + " >" + out.string() + " 2>" + err.string();
    const int raw = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // A file that can't be read counts as empty text, so the caller's search for a message fails
    // with a clear report.
    run.out = engine::ReadFileText(out).value_or("");
    run.err = engine::ReadFileText(err).value_or("");
    return run;
}

// Reads and decodes a PNG. The function returns a value, so it can't use ASSERT; on failure it
// records the error and hands back an empty image, which the caller's ASSERT on the width then
// stops before pixels are read.
engine::DecodedImage Png(const fs::path& file) {
    auto bytes = engine::ReadFileBytes(file);
    EXPECT_TRUE(bytes.has_value()) << file;
    auto image = engine::ImageCodec::Decode(bytes.value_or(std::vector<std::uint8_t>{}));
    EXPECT_TRUE(image.ok()) << image.error();
    return image.ok() ? std::move(image.value()) : engine::DecodedImage{};
}

const fs::path kFixtures = fs::path(COLOURING_FIXTURES) / "vector";

TEST(OutlineTool, WritesTheOutlineAndTheRegionsOfAPicture) {
    testsupport::ScratchFolder scratch("outline-tool");
    // The regions go into "maps", a subfolder this test doesn't create, so the tool has to make
    // it.
    const ToolRun run =
        Colouring("--outline " + (kFixtures / "kite.svg").string() + " --out " + (scratch / "kite.png").string() +
                      " --regions " + (scratch / "maps/kite.png").string(),
                  scratch);
    // Status comes first, with the error text attached: after a failed run the checks on report
    // and files would only add noise.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("kite.svg: 6 regions (TapToFill)"), std::string::npos) << run.out;
    for (const char* stage : {"import", "build", "outline", "regions"})
        EXPECT_NE(run.out.find(std::string("  ") + stage), std::string::npos) << run.out;

    // The outline file is the reference outline: the picture the right way up in an image viewer.
    const engine::DecodedImage outline = Png(scratch / "kite.png");
    const engine::DecodedImage reference = Png(kFixtures / "kite_outline.png");
    ASSERT_EQ(outline.width, 890);
    ASSERT_EQ(outline.height, 592);
    // Counts pixels whose alpha is off by more than 64 and accepts fewer than 200 of 890 * 592 =
    // 526880. Slight differences along smooth edges pass, while a shifted or upside-down outline
    // does not. Colour is not compared.
    int differing = 0;
    for (size_t i = 0; i < outline.pixels.size(); ++i)
        differing += std::abs(outline.pixels[i].a - reference.pixels[i].a) > 64;
    EXPECT_LT(differing, 200);

    const engine::DecodedImage regions = Png(scratch / "maps/kite.png");
    ASSERT_EQ(regions.width, 890);
    EXPECT_EQ(regions.pixels.front(), engine::Color32(0xF5, 0x20, 0x6F, 255));  // the sky is the first region
}

// The same picture gives 6 regions in the default mode but 1 here, because only areas holding a
// seed are filled and the layout beside the picture supplies a single seed.
TEST(OutlineTool, ColourByNumbersSeedsComeFromTheLayout) {
    testsupport::ScratchFolder scratch("outline-tool");
    const ToolRun run =
        Colouring("--outline " + (kFixtures / "kite.svg").string() + " --out " + (scratch / "kite.png").string() +
                      " --regions " + (scratch / "regions.png").string() + " --mode ColorsByNumbers",
                  scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("kite.svg: 1 regions (ColorsByNumbers)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1 seeds from kite_layout.json"), std::string::npos) << run.out;
    // Pixels lie row by row, 890 to a row, so x 547 in row 356 is index 356 * 890 + 547 = 317387.
    // A filled area has alpha 255 and an unseeded one 0.
    const engine::DecodedImage regions = Png(scratch / "regions.png");
    // The seed sits in the sun: (571 - 24, 592 - 236) with y from the bottom.
    EXPECT_EQ(regions.pixels[static_cast<size_t>(356) * 890 + 547].a, 255);
    EXPECT_EQ(regions.pixels.front().a, 0);  // the sky has no seed
}

TEST(OutlineTool, PrintsWhatThePictureSkippedWithLineNumbers) {
    testsupport::ScratchFolder scratch("outline-tool");
    ASSERT_TRUE(engine::WriteFileAtomic(
        scratch / "odd.svg", std::string("<svg width='100' height='100'>\n<rect width='50' height='50' fill='reddish'/>"
                                         "\n<text>hi</text>\n</svg>")));
    const ToolRun run =
        Colouring("--outline " + (scratch / "odd.svg").string() + " --out " + (scratch / "odd.png").string(), scratch);
    // Skipped content is a note on standard output and not a failure, so the status stays 0.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("fill with value reddish (skipped) at lines: 2"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("text element at lines: 3"), std::string::npos) << run.out;
}

TEST(OutlineTool, FailingPictureSaysWhyAndExitsWithOne) {
    testsupport::ScratchFolder scratch("outline-tool");
    // The rect is never closed before the end tag of svg, which makes this malformed XML on its
    // first line.
    ASSERT_TRUE(engine::WriteFileAtomic(scratch / "broken.svg", std::string("<svg><rect width='10'></svg>")));
    const ToolRun run = Colouring(
        "--outline " + (scratch / "broken.svg").string() + " --out " + (scratch / "broken.png").string(), scratch);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("broken.svg: XML error at line 1"), std::string::npos) << run.err;
    // A failed run must leave no output file behind that could be taken for a finished outline.
    EXPECT_FALSE(fs::exists(scratch / "broken.png"));

    // This picture was never written, so the run fails at reading, with another message than the
    // parse error but the same status 1.
    const ToolRun missing = Colouring(
        "--outline " + (scratch / "none.svg").string() + " --out " + (scratch / "none.png").string(), scratch);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read the picture"), std::string::npos) << missing.err;
}

}  // namespace
