// Reading whole pictures: the sample pictures, empty text, the unsupported-feature report and concurrent imports.
#include "game/vector/import/VectrineImporter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/vector/document/GraphicalElement.h"
#include "game/vector/document/GroupElement.h"
#include "game/vector/import/GlobalSettings.h"
#include "game/vector/import/SharedStateLock.h"
#include "game/vector/import/SvgXmlTree.h"
#include "tests/game/vector/VectorTestSupport.h"

namespace PinseloPro::Vectrine {
namespace {

using namespace testing;

// A file that cannot be read records a failure with its name and then yields empty text, so the
// calling test goes on. The check is an EXPECT because gtest's ASSERT macros return without a
// value and cannot be used in a function that returns one.
std::string Fixture(const std::string& name) {
    auto text = engine::ReadFileText(std::filesystem::path(COLOURING_FIXTURES) / "vector" / name);
    EXPECT_TRUE(text.has_value()) << name;
    return text.value_or(std::string());
}

// Walks the tree depth first and puts an element before its children, so the same tree gives the
// same order each time. The pointers are borrowed: the document has to outlive the list.
void CollectShapes(SVGElement& element, std::vector<GraphicalElement*>& out) {
    if (auto* shape = dynamic_cast<GraphicalElement*>(&element))
        out.push_back(shape);
    // The descent goes on below elements that are themselves shapes, and through groups, which the
    // cast leaves out of the list.
    for (auto& child : element.children)
        CollectShapes(*child, out);
}

// A summary that changes when anything of the reading changes: contour points and mapped points of every shape.
std::string Fingerprint(SVGDocument& document) {
    std::vector<GraphicalElement*> shapes;
    CollectShapes(*document.rootElement, shapes);
    std::string out;
    const ImportSettings settings;
    for (GraphicalElement* shape : shapes) {
        // Each shape gets its own context, so a change in a transform alters the text even when
        // the contour points stay the same.
        const CascadeContext context = ContextOf(*shape);
        for (const auto& contour : shape->BuildShape(settings)) {
            // The point count marks where a contour starts, so the same points split differently
            // give a different text. Two points mapped to (1, 2) and (3, 4) are written as
            // "2:1.000000,2.000000 3.000000,4.000000 ". Differences beyond six decimals do not
            // show.
            out += std::to_string(contour.path.size()) + ":";
            for (const engine::Vector2& p : contour.path) {
                const engine::Vector2 q = Map(context, p.x, p.y);
                out += std::to_string(q.x) + "," + std::to_string(q.y) + " ";
            }
        }
    }
    return out;
}

class SettingsGuard {
  public:
    SettingsGuard() : saved_(GlobalSettings::Get()) {}
    ~SettingsGuard() { GlobalSettings::SetCurrent(saved_); }

  private:
    GlobalSettings saved_;
};

TEST(VectrineImporter, ReadsTheSamplePictures) {
    for (const char* name : {"house.svg", "flower.svg", "fish.svg", "clipped.svg"}) {
        SCOPED_TRACE(name);
        // Holds the importer for the whole loop body, because the shapes collected below point
        // into its document.
        const Imported in = ImportText(Fixture(name));
        ASSERT_TRUE(in.status.ok()) << in.status.error();
        std::vector<GraphicalElement*> shapes;
        CollectShapes(*in.document()->rootElement, shapes);
        EXPECT_GE(shapes.size(), 3u);
        for (GraphicalElement* shape : shapes) {
            // A contour of a single point would have no segment to fill or outline, hence the
            // lower bound of two.
            for (const auto& contour : shape->BuildShape({}))
                EXPECT_GE(contour.path.size(), 2u);
        }
        EXPECT_TRUE(in.importer->errors.empty());
    }
}

TEST(VectrineImporter, EmptyTextMakesNoDocument) {
    // The capture has to exist before the import runs, since the message is logged during
    // Import().
    engine::LogCapture log;
    VectrineImporter importer("", "test object");
    EXPECT_FALSE(importer.Import().ok());
    EXPECT_EQ(importer.document, nullptr);
    EXPECT_TRUE(log.Contains("SVG data was null or empty"));
}

TEST(VectrineImporter, SkippedValueIsLoggedWithPictureAndLine) {
    engine::LogCapture log;
    VectrineImporter importer("<svg>\n<rect/>\n<rect width='x'/>\n</svg>", "sea picture");
    EXPECT_TRUE(importer.Import().ok());
    EXPECT_TRUE(log.Contains("sea picture: line 3: Failed to parse Rect attribute width with value x"));
    ASSERT_NE(importer.document, nullptr);
    EXPECT_EQ(importer.document->rootElement->children.size(), 2u);
}

TEST(VectrineImporter, RefusedPicturesSayWhy) {
    // Each case stops the import for a different reason: malformed XML, a wrong root element, a
    // use that refers to itself, and text one byte over the size limit.
    const std::pair<std::string, std::string> cases[] = {
        {"<svg><rect></svg>", "XML error at line 1"},
        {"<html/>", "root element is \"html\", not \"svg\""},
        {"<svg><use id='u' href='#u'/></svg>", "refers to itself"},
        {std::string(SvgXmlTree::maxTextBytes + 1, ' '), "larger than 64 MB"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(why);
        engine::LogCapture log;
        VectrineImporter importer(text, "refused");
        const engine::Status status = importer.Import();
        // The reason has to reach the caller through the status and also the log, which is checked
        // below. The document stays null, so a refused picture leaves no partial tree behind.
        EXPECT_NE(status.error().find(why), std::string::npos) << status.error();
        EXPECT_EQ(importer.result(), ImportResult::Failed);
        EXPECT_EQ(importer.document, nullptr);
        EXPECT_TRUE(log.Contains(why));
    }
}

TEST(VectrineImporter, ReportsUnsupportedFeaturesWithTheirLines) {
    const std::string text =
        "<svg xmlns:xlink='x'>\n<rect foo='1' xlink:title='a'/>\n<rect foo='2' a1='' a2='' a3='' a4=''/>\n"
        "<g foo='3'/><g foo='4'/><g foo='5'/><g foo='6'/><g foo='7'/><g foo='8'/><g foo='9'/>\n</svg>";
    VectrineImporter importer(text, "loud");
    ASSERT_TRUE(importer.Import().ok());
    const std::string& report = importer.errors;
    EXPECT_NE(report.find("\"loud\""), std::string::npos) << report;
    EXPECT_NE(report.find("foo attribute at lines: 2, 3, 4, 4, 4, 4, 4 and 2 more lines.\n\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("namespaces are not supported. Using namespace xlink at lines: 2\n\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("a3 attribute at lines: 3\n\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("a4 attribute"), std::string::npos) << report;  // sixth description: not shown
    EXPECT_NE(report.find("Showing only first 5 warnings..."), std::string::npos) << report;
    // The collected entries are empty once the import is over; the report text is what remains to
    // be read.
    EXPECT_TRUE(importer.unsupportedElements.empty());
}

TEST(VectrineImporter, ConcurrentImportsWaitForEachOtherAndAgree) {
    const std::string text = Fixture("flower.svg");
    const Imported reference = ImportText(text);
    ASSERT_TRUE(reference.status.ok());
    // Taken before any thread starts, so the expected text comes from an undisturbed reading.
    const std::string expected = Fingerprint(*reference.document());
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        // The threads capture the text, the expected fingerprint and the counter by reference, so
        // they must be joined before this scope ends.
        threads.emplace_back([&] {
            for (int i = 0; i < 15; ++i) {
                VectrineImporter importer(text, "flower");
                if (!importer.Import().ok()) {
                    // A failed import counts as a mismatch too. The counter is atomic because six
                    // threads may add to it, over 90 imports in all.
                    ++mismatches;
                    continue;
                }
                // Building the contours also uses class-wide values: hold the lock as the build step will.
                SharedStateLock lock;
                // The lock is a local of the loop body, so it is released at the end of each
                // round, before the importer is destroyed and before the next import begins.
                if (Fingerprint(*importer.document) != expected)
                    ++mismatches;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_FALSE(SharedStateLock::IsHeld());
}

}  // namespace
}  // namespace PinseloPro::Vectrine
