/*
 * Drives brush loading from three sides: Load finds brushes by name, Parse takes JSON text
 * directly, and SelectBrush on the fixture's painter is given names that do not resolve. Load and
 * Parse return a result that holds either a brush or an error text, while SelectBrush returns
 * false and leaves the reason in the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/canvas/brush/BrushLoader.h"
#include "game/canvas/brush/filters/Filter.h"
#include "tests/game/canvas/brush/BrushTestCanvas.h"

using namespace Pinselo::Tools;
using brushtest::BrushCanvasTest;

TEST_F(BrushCanvasTest, EveryAuthoredBrushLoads) {
    for (const char* name : {"Paint", "Ink", "Crayon", "Glitter", "Pattern", "Free Brush", "Bucket", "Eraser Tool",
                             "Glow", "Stamp", "Sticker", "Water Reveal"}) {
        auto brush = BrushLoader::Load(name);
        // error() is asked for only when loading failed, so the message can be built for a good
        // result as well.
        ASSERT_TRUE(brush.ok()) << name << ": " << (brush.ok() ? "" : brush.error());
        EXPECT_NE((*brush)->StartFilter, nullptr);
        EXPECT_EQ((*brush)->IsEraser(), std::string(name) == "Eraser Tool");
    }
}

TEST_F(BrushCanvasTest, ABrokenBrushFileIsLoggedAndTheBrushIsAbsent) {
    struct Case {
        const char* what;
        const char* text;
        const char* error;
    };
    // In the second cycle the "no" link of c leads back to c itself, so the search for cycles has
    // to follow the "yes" and "no" links of a condition as well as "next".
    const Case cases[] = {
        {"unknown node", R"({"start": "a", "nodes": [{"id": "a", "type": "PaintEverything"}]})", "unknown class"},
        {"broken link", R"({"start": "a", "nodes": [{"id": "a", "type": "RemoveAllTempPoints", "next": "b"}]})",
         "missing node \"b\""},
        {"cycle",
         R"({"start": "a", "nodes": [{"id": "a", "type": "RemoveAllTempPoints", "next": "b"},
                                     {"id": "b", "type": "DrawFirstPoint", "next": "a"}]})",
         "cycle"},
        {"cycle through a condition",
         R"({"start": "c", "nodes": [{"id": "c", "type": "IsDefaultColorOpaque", "yes": "d", "no": "c"},
                                     {"id": "d", "type": "DrawFirstPoint"}]})",
         "cycle"},
        {"unknown material",
         R"({"start": "m", "nodes": [{"id": "m", "type": "SetMaterial", "settings": {"Material": "nope"}}]})",
         "unknown material"},
        {"unknown shader", R"({"materials": {"x": {"shader": "Nowhere"}}, "start": "a",
                               "nodes": [{"id": "a", "type": "DrawFirstPoint"}]})",
         "unknown shader"},
        {"missing start", R"({"start": "z", "nodes": [{"id": "a", "type": "DrawFirstPoint"}]})", "no node"},
        {"not json", R"({"start": )", ""},
    };
    for (const Case& k : cases) {
        auto brush = BrushLoader::Parse("Broken", k.text);
        ASSERT_FALSE(brush.ok()) << k.what;
        EXPECT_NE(brush.error().find(k.error), std::string::npos) << k.what << ": " << brush.error();
    }

    // The capture has to exist before the two selections, since the messages they log are looked
    // up in it afterwards.
    engine::LogCapture log;
    EXPECT_FALSE(painter->SelectBrush("No Such Brush"));
    EXPECT_FALSE(painter->SelectBrush("../Locale"));  // only plain names are looked up
    EXPECT_TRUE(log.Contains("brush \"No Such Brush\" is absent"));
    EXPECT_TRUE(log.Contains("is not a brush name"));
    // The fixture selects no brush, so after two failed selections the configuration still holds
    // none, which the stroke below relies on.
    EXPECT_EQ(painter->lineConfig().Brush, nullptr);
    painter->BeginStroke(0, {0, 0});  // nothing to paint with: skipped, logged
    EXPECT_EQ(painter->activeLines(), 0u);
}
