/*
 * Runs the helpers that find, count, add and change elements against one small document. The test
 * is a single sequence on a shared tree: the searches come first, and the later counts depend on
 * the elements added before them.
 */
#include "engine/data/XmlNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/XmlDocument.h"

namespace engine {
namespace {

// Returns the names in document order, so a test can see both which attributes exist and where a
// new one was placed.
std::vector<std::string> AttributeNames(pugi::xml_node element) {
    std::vector<std::string> names;
    for (pugi::xml_attribute attribute : element.attributes()) {
        names.emplace_back(attribute.name());
    }
    return names;
}

TEST(XmlNodes, FindAndBuildRecords) {
    Result<XmlDocument> document = XmlDocument::Parse(R"(<Root>
        <ImageData ImageName="1" StartDate="None"/>
        <Group><ImageData ImageName="Dino" StartDate="5"/></Group>
        <ImageData ImageName="dino" StartDate="7"/>
    </Root>)");
    ASSERT_TRUE(document.ok());
    pugi::xml_node root = document->Root();

    // Matching is case-sensitive by default: the root has a direct child "dino", while "Dino" is
    // found only one level down, inside Group.
    EXPECT_EQ(AttributeText(FindChild(root, "ImageData", "ImageName", "dino"), "StartDate"), "7");
    EXPECT_FALSE(FindChild(root, "ImageData", "ImageName", "Dino")) << "direct children only";
    EXPECT_EQ(AttributeText(FindDescendant(root, "ImageData", "ImageName", "Dino"), "StartDate"), "5");
    EXPECT_EQ(
        AttributeText(FindDescendant(root, "ImageData", "ImageName", "DINO", XmlMatch::IgnoreAsciiCase), "StartDate"),
        "5")
        << "the first in document order";
    EXPECT_FALSE(FindDescendant(root, "ImageData", "ImageName", "2"));
    EXPECT_FALSE(FindDescendant(root.child("Group"), "Group", "ImageName", "Dino")) << "not the root itself";
    EXPECT_EQ(AttributeText(root, "missing", "fallback"), "fallback");

    PrependElement(root, "ImageData", {{"ImageName", "63"}, {"StartDate", "None"}});
    AppendElement(root, "ImageData", {{"ImageName", "64"}});
    EXPECT_STREQ(root.first_child().attribute("ImageName").value(), "63");
    EXPECT_STREQ(root.last_child().attribute("ImageName").value(), "64");
    // The two original direct children and the two added ones make 4. The one inside Group is not
    // counted, and Group itself brings the unfiltered count to 5.
    EXPECT_EQ(CountChildren(root, "ImageData"), 4u);
    EXPECT_EQ(CountChildren(root), 5u);

    pugi::xml_node last = root.last_child();
    // Setting an existing attribute replaces its value in place, and setting a missing one adds it
    // at the end, as the name list shows.
    EXPECT_TRUE(SetAttribute(last, "ImageName", "65"));
    EXPECT_TRUE(SetAttribute(last, "StartDate", "9"));
    EXPECT_EQ(AttributeNames(last), (std::vector<std::string>{"ImageName", "StartDate"}));
    EXPECT_EQ(AttributeText(last, "ImageName"), "65");
    // An empty node is a valid argument here, and the result reports the failure.
    EXPECT_FALSE(SetAttribute(pugi::xml_node(), "a", "b"));
    EXPECT_FALSE(AppendElement(pugi::xml_node(), "a"));
}

}  // namespace
}  // namespace engine
