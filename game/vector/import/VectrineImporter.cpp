// The parse step: XML nodes to DocumentParser calls, layer groups to their own documents, and the
// unsupported-feature report.
#include "game/vector/import/VectrineImporter.h"

#include <algorithm>

#include "engine/data/XmlPullReader.h"
#include "engine/platform/Log.h"
#include "game/vector/document/DocumentParser.h"
#include "game/vector/import/GlobalSettings.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/import/SharedStateLock.h"
#include "game/vector/matrix/MException.h"

namespace PinseloPro::Vectrine {

VectrineImporter::VectrineImporter(std::string svgData_, std::string name_, ImportSettings settings)
    : name(std::move(name_)), importSettings(std::move(settings)), svgData(std::move(svgData_)) {}

VectrineImporter::~VectrineImporter() = default;

engine::Status VectrineImporter::Import() {
    if (svgData.empty()) {
        engine::Log::Error("Vectrine", "SVG data was null or empty");
        return engine::Status::Fail("SVG data was null or empty");
    }
    SharedStateLock lock;
    engine::XmlPullReader reader(svgData);
    std::string failure;
    try {
        ReadDocument(reader);
    } catch (const ImportError& e) {
        failure = e.what();
    } catch (const MException& e) {
        failure = e.what();
    } catch (const std::exception& e) {
        failure = std::string("unexpected error: ") + e.what();
    }
    layerParser_.reset();
    openLayerGroups_ = 0;
    if (!failure.empty()) {
        engine::Log::Error("Vectrine", name + ":", failure, "(line " + std::to_string(reader.lineNumber()) + ")");
        return engine::Status::Fail(failure);
    }
    MakeReport();
    return engine::Status::Ok();
}

void VectrineImporter::ReadDocument(engine::XmlPullReader& reader) {
    DocumentParser parser;
    while (reader.Read()) {
        if (reader.nodeType() == engine::XmlNodeType::StartElement) {
            if (reader.name() == "svg") {
                // Begins the document; the svg element's own attributes (size, view box) are not read.
                document = parser.BeginDocument();
                continue;
            }
            StartElement(reader, parser);
        } else if (reader.nodeType() == engine::XmlNodeType::EndElement) {
            if (reader.name() == "svg")
                continue;
            EndElement(parser, reader.name());
        }
    }
    if (reader.nodeType() == engine::XmlNodeType::Error)
        throw ImportError(reader.error());
}

void VectrineImporter::StartElement(engine::XmlPullReader& reader, DocumentParser& parser) {
    type = reader.name();
    elementIsEmpty = reader.isEmptyElement();
    elementRecognized = parser.BeginElement(type);
    // A g with no g around it is a layer group: its own parser copies it into a layer document.
    if (layerParser_) {
        layerParser_->BeginElement(type);
        if (type == "g")
            ++openLayerGroups_;
    } else if (type == "g") {
        layerParser_ = std::make_unique<DocumentParser>();
        svgDocumentLayers.push_back(layerParser_->BeginDocument());
        layerParser_->BeginElement(type);
        openLayerGroups_ = 1;
    }
    if (elementRecognized) {
        for (const engine::XmlAttribute& attribute : reader.attributes()) {
            attributeName = attribute.name;
            value = attribute.value;
            const bool taken = parser.AddAttribute(attributeName, value);
            if (layerParser_)
                layerParser_->AddAttribute(attributeName, value);
            if (!taken)
                RecordUnsupported(attributeName + " attribute", attribute.line);
        }
    }
    if (elementIsEmpty)
        EndElement(parser, type);
}

void VectrineImporter::EndElement(DocumentParser& parser, std::string_view tag) {
    parser.EndElement();
    if (!layerParser_)
        return;
    layerParser_->EndElement();
    if (tag == "g" && --openLayerGroups_ == 0)
        layerParser_.reset();
}

void VectrineImporter::RecordUnsupported(std::string description, int line) {
    if (GlobalSettings::Get().levelOfLog < LogLevel::ERRORS_AND_WARNINGS)
        return;
    const size_t colon = description.find(':');
    if (colon != std::string::npos) {
        description = "namespaces are not supported. Using namespace " + description.substr(0, colon);
    }
    auto found = std::find_if(unsupportedElements.begin(), unsupportedElements.end(),
                              [&](const auto& entry) { return entry.first == description; });
    if (found == unsupportedElements.end()) {
        unsupportedElements.emplace_back(description, std::vector<int>{});
        found = std::prev(unsupportedElements.end());
    }
    found->second.push_back(line);
}

void VectrineImporter::MakeReport() {
    if (unsupportedElements.empty())
        return;
    const int maximum = GlobalSettings::Get().maxUnsupportedFeatureWarningCount;
    std::string report = "The picture \"" + name +
                         "\" uses SVG features that are not supported. Check the SVG export settings of the "
                         "drawing program.\n\n";
    int shown = 0;
    for (const auto& [description, lines] : unsupportedElements) {
        if (shown == maximum)
            break;
        ++shown;
        report += description + " at lines:";
        const size_t listed = std::min<size_t>(lines.size(), 7);
        for (size_t i = 0; i < listed; ++i)
            report += (i == 0 ? " " : ", ") + std::to_string(lines[i]);
        if (lines.size() > listed)
            report += " and " + std::to_string(lines.size() - listed) + " more lines.";
        report += "\n\n";
    }
    if (static_cast<int>(unsupportedElements.size()) > maximum) {
        report += "Showing only first " + std::to_string(maximum) + " warnings...";
    }
    errors = report;
    unsupportedElements.clear();
}

}  // namespace PinseloPro::Vectrine
