// Helpers for the vector import tests: read a picture, find its elements, and combine the cascade down to one
// element as the drawing walk does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/document/SVGElement.h"
#include "game/vector/import/VectrineImporter.h"
#include "game/vector/matrix/MatrixUtils.h"

namespace PinseloPro::Vectrine::testing {

struct Imported {
    std::unique_ptr<VectrineImporter> importer;
    engine::Status status;
    SVGDocument* document() const { return importer->document.get(); }
    SVGElement* Find(const std::string& id) const {
        return importer->document ? importer->document->GetElementById(id) : nullptr;
    }
};

inline Imported ImportText(const std::string& svg, ImportSettings settings = {}) {
    auto importer = std::make_unique<VectrineImporter>(svg, "test picture", std::move(settings));
    engine::Status status = importer->Import();
    return {std::move(importer), std::move(status)};
}

// Wraps drawing markup in an svg element.
inline std::string Svg(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">" + body + "</svg>";
}

// The context the drawing walk hands to `element`'s children: the cascade from the root down to it.
inline CascadeContext ContextOf(SVGElement& element) {
    if (!element.parent)
        return CascadeContext().GatherElement(element);
    return ContextOf(*element.parent).GatherElement(element);
}

// Where the context's combined transform takes the point (x, y).
inline engine::Vector2 Map(const CascadeContext& context, double x, double y) {
    MatrixUtils::MultiplyPoint(context.transformAttributes.combinedTransform(), x, y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The colour a fill is drawn with: the colour's RGB and the product of the opacities as alpha.
inline engine::Color DrawnFill(const CascadeContext& context) {
    const GraphicalAttributes& a = context.graphicalAttributes;
    const engine::Color c = *a.fillColor;
    return {c.r, c.g, c.b, *a.fillOpacity * *a.opacity};
}

inline engine::Color DrawnStroke(const CascadeContext& context) {
    const GraphicalAttributes& a = context.graphicalAttributes;
    const engine::Color c = *a.strokeColor;
    return {c.r, c.g, c.b, *a.strokeOpacity * *a.opacity};
}

inline void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6);
    EXPECT_NEAR(actual.g, expected.g, 1e-6);
    EXPECT_NEAR(actual.b, expected.b, 1e-6);
    EXPECT_NEAR(actual.a, expected.a, 1e-6);
}

inline void ExpectPoint(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace PinseloPro::Vectrine::testing
