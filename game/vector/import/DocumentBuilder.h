// The second stage of the picture import: the XML tree made into the element tree of an SVGDocument. Style
// sheets and class attributes are applied in the usual precedence (presentation attribute < style sheet <
// style attribute), paint servers become their first stop's colour, nested svg, a, switch and symbol become
// groups, and the root's viewBox maps user units to pixels. A value that cannot be used is skipped with a
// warning and listed, as are unknown elements and attributes nothing takes; only a stop or a fault of the tree
// itself fails the stage.
#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/import/SvgXmlTree.h"

namespace PinseloPro::Vectrine {

class DocumentParser;

// The element being read, for reports (the importer's own fields).
struct ElementBeingRead {
    std::string type;  // its tag
    bool elementIsEmpty = false;
    bool elementRecognized = false;
    std::string attributeName;
    std::string value;
};

struct UnsupportedFeature {
    std::string description;
    int line = 0;
};

struct DocumentReading {
    std::unique_ptr<SVGDocument> document;
    // One document per layer group (a g with no g around it), when asked for.
    std::vector<std::unique_ptr<SVGDocument>> layers;
    std::vector<UnsupportedFeature> unsupported;
};

class DocumentBuilder {
  public:
    // `root` is the svg element. Layer documents are read only when `withLayers`; a layer that cannot be read
    // is left out with a logged error. `reading` shows the element being read; `name` is the picture's, for logs.
    static engine::Result<DocumentReading> Read(const SvgXmlNode& root, bool withLayers, ElementBeingRead& reading,
                                                const std::string& name, std::stop_token stop = {});

  private:
    struct ReadState;
    static void ReadElement(ReadState& state, const SvgXmlNode& node);
    static void ApplyAttributes(ReadState& state, const SvgXmlNode& node, SVGElement& element, bool viewport);
    static void ApplyOne(ReadState& state, SVGElement& element, const std::string& name, std::string value, int line);
    static void BeginRoot(ReadState& state, const SvgXmlNode& root);
    // Reports uses of missing elements; a use of itself or of a group around it fails the stage.
    static void CheckReferences(ReadState& state, SVGElement& element);
    static void Report(ReadState& state, std::string description, int line);
};

}  // namespace PinseloPro::Vectrine
