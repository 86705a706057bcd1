// Turns one picture's SVG text into its element tree (the import's first worker step). The tree is kept in
// `document`, with one extra document per top-level group in `svgDocumentLayers`.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/import/ImportSettings.h"

namespace engine {
class XmlPullReader;
}

namespace PinseloPro::Vectrine {

class DocumentParser;

class VectrineImporter {
  public:
    std::string name;  // picture name for reports
    ImportSettings importSettings;
    std::string svgFile;  // not read by the importer
    std::unique_ptr<SVGDocument> document;
    std::vector<std::unique_ptr<SVGDocument>> svgDocumentLayers;
    std::string svgData;
    // The unsupported-feature report; empty when none was made.
    std::string errors;
    // Feature description -> line numbers, in the order first met; cleared once reported.
    std::vector<std::pair<std::string, std::vector<int>>> unsupportedElements;

    // The element being read.
    std::string type;
    bool elementIsEmpty = false;
    bool elementRecognized = false;
    std::string attributeName;
    std::string value;

    // Stores the text, the name and the settings (defaults when none are given). Does no work.
    VectrineImporter(std::string svgData, std::string name, ImportSettings settings = {});
    ~VectrineImporter();
    VectrineImporter(const VectrineImporter&) = delete;
    VectrineImporter& operator=(const VectrineImporter&) = delete;

    // Reads svgData into `document`. A fault (malformed XML, a refused id or use reference, an attribute value
    // that cannot be read) ends the reading with its message logged and returned; the elements read before it
    // stay in `document`. Empty text logs "SVG data was null or empty" and leaves `document` unset.
    // Holds the SharedStateLock while it runs.
    engine::Status Import();

  private:
    void ReadDocument(engine::XmlPullReader& reader);
    void StartElement(engine::XmlPullReader& reader, DocumentParser& parser);
    void EndElement(DocumentParser& parser, std::string_view tag);
    void RecordUnsupported(std::string description, int line);
    void MakeReport();

    // The parser of the open layer group, and how many g elements are open inside it.
    std::unique_ptr<DocumentParser> layerParser_;
    int openLayerGroups_ = 0;
};

}  // namespace PinseloPro::Vectrine
