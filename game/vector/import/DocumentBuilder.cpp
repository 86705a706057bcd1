// Element by element, depth first: each known element is begun in the parser, its attributes applied in the
// cascade's order, its children read, and it is ended. The XML stage has bounded the depth already.
#include "game/vector/import/DocumentBuilder.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/vector/attributes/CssColor.h"
#include "game/vector/attributes/SvgNumbers.h"
#include "game/vector/attributes/ViewBox.h"
#include "game/vector/document/DocumentParser.h"
#include "game/vector/document/GroupElement.h"
#include "game/vector/document/UseElement.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/import/StyleSheet.h"
#include "game/vector/matrix/MatrixUtils.h"

namespace PinseloPro::Vectrine {
namespace {

// Elements that are read by this stage itself or carry nothing to draw: never reported.
const std::unordered_set<std::string_view> kQuietElements{"title",          "desc",           "metadata", "style",
                                                          "linearGradient", "radialGradient", "stop"};
// Attributes of the svg element that this stage reads itself, or that say nothing about the drawing.
const std::unordered_set<std::string_view> kViewportAttributes{
    "x", "y", "width", "height", "viewBox", "preserveAspectRatio", "version", "baseProfile"};
// Names a style sheet may not set: geometry and structure are attributes only.
const std::unordered_set<std::string_view> kNotStyleProperties{
    "x",  "y",  "width", "height", "r",         "rx",   "ry",         "cx", "cy",    "d",      "points",
    "x1", "y1", "x2",    "y2",     "transform", "href", "xlink:href", "id", "class", "viewBox"};

bool IsQuietAttribute(std::string_view name) {
    return name == "xmlns" || name.substr(0, 6) == "xmlns:" || name == "xml:space";
}

// The description of a name with a namespace prefix.
std::string Describe(std::string_view name, std::string_view kind) {
    // The name "a:b" gives "namespaces are not supported. Using namespace a", while "filter" with
    // the kind "element" gives "filter element".
    const size_t colon = name.find(':');
    if (colon != std::string_view::npos)
        return "namespaces are not supported. Using namespace " + std::string(name.substr(0, colon));
    return std::string(name) + " " + std::string(kind);
}

std::string HexText(engine::Color c) {
    // Clamping keeps each channel to two hex digits, and adding 0.5 rounds to nearest: 0.5 becomes
    // 128, written 80.
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Room for "#", eight digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}

}  // namespace

// What one pass over a tree carries along: one for the whole picture and a new one for each layer.
// It refers to the caller's reading record and name, so both must outlive it, and its document
// pointer does not own the document.
struct DocumentBuilder::ReadState {
    ElementBeingRead& reading;
    const std::string& name;
    std::stop_token stop;
    DocumentParser parser;
    SVGDocument* document = nullptr;
    StyleSheet styles;
    // Paint server id -> its first stop's colour as "#rrggbbaa".
    std::unordered_map<std::string, std::string> paintServers;
    std::vector<UnsupportedFeature> unsupported;
};

void DocumentBuilder::Report(ReadState& state, std::string description, int line) {
    state.unsupported.push_back({std::move(description), line});
}

namespace {

// Walks every node of the tree (depth first, explicit stack).
template <class Visit>
void ForEachNode(const SvgXmlNode& root, Visit&& visit) {
    // The stack holds pointers into the tree, so the tree must not change during the walk.
    // Children are pushed in reverse and therefore popped in document order, which callers rely
    // on: style sheets are added in the order they stand, and the first of two equal gradient ids
    // is kept.
    std::vector<const SvgXmlNode*> pending{&root};
    while (!pending.empty()) {
        const SvgXmlNode* node = pending.back();
        pending.pop_back();
        visit(*node);
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            pending.push_back(&*it);
    }
}

// The id a node links to, with "href" preferred to "xlink:href"; empty when it has neither. The
// view points into the node's attribute text and is valid as long as that is.
std::string_view HrefOf(const SvgXmlNode& node) {
    const std::string* href = node.Attribute("href");
    if (!href)
        href = node.Attribute("xlink:href");
    if (!href)
        return {};
    std::string_view id = *href;
    const size_t hash = id.find('#');
    return hash == std::string_view::npos ? id : id.substr(hash + 1);
}

// A stop's colour: its attributes, then matching rules, then its style attribute.
engine::Color StopColour(const SvgXmlNode& stop, const StyleSheet& styles) {
    // These defaults stand when no source sets the property. Each call of take overwrites the last
    // value, so the order of the three passes below is the order of precedence.
    std::string colour = "black", opacity = "1";
    auto take = [&](std::string_view name, std::string_view value) {
        if (name == "stop-color")
            colour = std::string(value);
        else if (name == "stop-opacity")
            opacity = std::string(value);
    };
    for (const auto& attribute : stop.attributes)
        take(attribute.name, SvgNumbers::Trim(attribute.value));
    const std::string* id = stop.Attribute("id");
    const std::string* cls = stop.Attribute("class");
    for (const CssDeclaration& d : styles.Match("stop", id ? *id : "", StyleSheet::SplitClasses(cls ? *cls : "")))
        take(d.name, d.value);
    if (const std::string* style = stop.Attribute("style")) {
        for (const CssDeclaration& d : StyleSheet::ParseDeclarations(*style))
            take(d.name, d.value);
    }
    // A colour that cannot be parsed becomes opaque black.
    engine::Color c = CssColor::Parse(colour).value_or(engine::Color(0, 0, 0, 1));
    std::string_view alphaText = SvgNumbers::Trim(opacity);
    const bool percent = !alphaText.empty() && alphaText.back() == '%';
    if (percent)
        alphaText.remove_suffix(1);
    // "50%" loses its sign and becomes 50 / 100 = 0.5, while "0.5" is divided by 1. The fallback
    // is 100 or 1 to match, so unreadable text means fully opaque in either form.
    const float alpha = SvgNumbers::ParseNumber(alphaText).value_or(percent ? 100.0f : 1.0f) / (percent ? 100 : 1);
    // Multiplied, not assigned, so a colour that has its own alpha keeps it: alpha 0.5 with
    // opacity 0.5 gives 0.25.
    c.a *= std::clamp(alpha, 0.0f, 1.0f);
    return c;
}

// Maps each gradient id to one flat colour that ApplyOne can put in place of a url(...) paint. All
// gradients are gathered before any is resolved, so an href may name one that comes later in the
// text.
void CollectPaintServers(const SvgXmlNode& root, const StyleSheet& styles,
                         std::unordered_map<std::string, std::string>& out) {
    std::unordered_map<std::string, const SvgXmlNode*> gradients;
    ForEachNode(root, [&](const SvgXmlNode& node) {
        if (node.name != "linearGradient" && node.name != "radialGradient")
            return;
        // Gradients without an id cannot be referenced and are left out; emplace keeps the first
        // of several with the same id.
        if (const std::string* id = node.Attribute("id"))
            gradients.emplace(*id, &node);
    });
    for (const auto& [id, node] : gradients) {
        // A gradient without stops takes those of the gradient its href names (a few steps at most).
        const SvgXmlNode* current = node;
        // The limit also ends a circle of references: two gradients without stops that name each
        // other are followed for 16 steps and then paint nothing.
        for (int hops = 0; current && hops < 16; ++hops) {
            const auto stop = std::find_if(current->children.begin(), current->children.end(),
                                           [](const SvgXmlNode& child) { return child.name == "stop"; });
            if (stop != current->children.end()) {
                out.emplace(id, HexText(StopColour(*stop, styles)));
                break;
            }
            const auto next = gradients.find(std::string(HrefOf(*current)));
            // An href that is missing or names something other than a gradient ends the chain.
            current = next == gradients.end() ? nullptr : next->second;
        }
        // A gradient with no stops at all paints nothing.
        out.emplace(id, "none");
    }
}

// The first child of a switch that is drawn: an element without conditions that fail here.
const SvgXmlNode* SwitchChoice(const SvgXmlNode& node) {
    for (const SvgXmlNode& child : node.children) {
        // Prefixed names and quiet elements are passed over, so a title at the start of a switch
        // does not take the place of the drawing after it.
        if (child.name.find(':') != std::string::npos || kQuietElements.count(child.name))
            continue;
        if (child.Attribute("requiredExtensions"))
            continue;  // no extensions are supported
        // The element is created just to learn whether the parser knows the name, and is discarded
        // at once. "svg" is let through separately because ReadElement opens it as a group.
        if (!DocumentParser::CreateElement(child.name) && child.name != "svg")
            continue;
        return &child;
    }
    // With no suitable child the switch draws nothing.
    return nullptr;
}

}  // namespace

// Applies one attribute or style declaration to the element the parser has open; callers pass that
// same element, whose warnings are collected here. The value is taken by copy because gradient
// references and percentages are rewritten before the parser sees them.
void DocumentBuilder::ApplyOne(ReadState& state, SVGElement& element, const std::string& name, std::string value,
                               int line) {
    state.reading.attributeName = name;
    if ((name == "fill" || name == "stroke")) {
        std::string id;
        const std::string_view trimmed = SvgNumbers::Trim(value);
        // For url( '#g1' ) the steps below cut out the text between the brackets, trim it, then
        // remove the quotes and the "#", leaving g1. Without a closing bracket the id is empty.
        if (trimmed.substr(0, 4) == "url(") {
            const size_t close = trimmed.find(')');
            std::string_view inside =
                close == std::string_view::npos ? std::string_view() : trimmed.substr(4, close - 4);
            inside = SvgNumbers::Trim(inside);
            if (inside.size() >= 2 && (inside.front() == '\'' || inside.front() == '"'))
                inside = inside.substr(1, inside.size() - 2);
            if (!inside.empty() && inside.front() == '#')
                inside.remove_prefix(1);
            // A known id replaces the whole value, including any fallback colour written after the
            // bracket. An unknown id leaves the value as it was, for the parser to judge.
            const auto found = state.paintServers.find(std::string(inside));
            if (found != state.paintServers.end())
                value = found->second;  // the gradient's first stop colour
        }
    }
    if (name == "stroke-width" && SvgNumbers::Trim(value).ends_with('%')) {
        // A percentage of the viewport's diagonal measure, which only the document knows.
        if (auto width = SvgNumbers::ParseLength(value, LengthAxis::Other, state.document))
            value = std::to_string(*width);
    }
    // Set after the rewriting, so the record shows the value actually handed to the parser, not
    // the text in the file.
    state.reading.value = value;
    // A bad value costs just that value: the ImportError is logged and reported, and reading goes
    // on. Other exceptions pass through to Read.
    try {
        if (!state.parser.AddAttribute(name, value))
            Report(state, Describe(name, "attribute"), line);
    } catch (const ImportError& e) {
        engine::Log::Warning(
            "Vectrine", state.name + ": line " + std::to_string(line) + ": " + e.what() + "; the value is skipped");
        Report(state, std::string(e.what()) + " (skipped)", line);
    }
    for (std::string& warning : element.warnings) {
        engine::Log::Warning("Vectrine", state.name + ": line " + std::to_string(line) + ": " + warning);
        Report(state, std::move(warning), line);
    }
    // The texts were moved into the report; without clearing, the next attribute applied to this
    // element would report them again as empty strings.
    element.warnings.clear();
}

// Gives an element its attributes in order of precedence, through ApplyOne. With fill="red", a
// matching rule of blue and a style attribute of green, the three are applied in that order and
// green remains. `viewport` is set for svg elements, whose size and viewBox are handled by the
// caller.
void DocumentBuilder::ApplyAttributes(ReadState& state, const SvgXmlNode& node, SVGElement& element, bool viewport) {
    // Presentation attributes first, then the style sheet's rules, then the style attribute: later wins.
    const std::string* style = nullptr;
    // "class" and "style" are set aside in the loop because they may stand before or after the
    // presentation attributes, while their declarations have to be applied after all of those.
    const std::string* classes = nullptr;
    for (const engine::XmlAttribute& attribute : node.attributes) {
        if (attribute.name == "style") {
            style = &attribute.value;
            continue;
        }
        if (attribute.name == "class") {
            classes = &attribute.value;
            continue;
        }
        if (IsQuietAttribute(attribute.name) || (viewport && kViewportAttributes.count(attribute.name)))
            continue;
        if (node.name == "a" &&
            (attribute.name == "href" || attribute.name == "xlink:href" || attribute.name == "target"))
            continue;  // a link's own attributes say nothing about the drawing
        ApplyOne(state, element, attribute.name, attribute.value, attribute.line);
    }
    // Declarations have no line of their own here, so messages about them give the element's line.
    // Geometry such as "width" in a rule is dropped without a report, in the style attribute as
    // well.
    if (!state.styles.empty()) {
        const std::string* id = node.Attribute("id");
        for (const CssDeclaration& d :
             state.styles.Match(node.name, id ? *id : "", StyleSheet::SplitClasses(classes ? *classes : ""))) {
            if (!kNotStyleProperties.count(d.name))
                ApplyOne(state, element, d.name, d.value, node.line);
        }
    }
    if (style) {
        for (const CssDeclaration& d : StyleSheet::ParseDeclarations(*style)) {
            if (!kNotStyleProperties.count(d.name))
                ApplyOne(state, element, d.name, d.value, node.line);
        }
    }
}

// Reads one node and its subtree into the parser's open element. Each BeginElement must be matched
// by one EndElement on every normal way out, otherwise the siblings that follow would land in the
// wrong parent.
void DocumentBuilder::ReadElement(ReadState& state, const SvgXmlNode& node) {
    // Tested for each element, so a cancelled import stops partway through a large picture; the
    // exception unwinds the whole recursion.
    if (state.stop.stop_requested())
        throw ImportError("The import was cancelled");
    state.reading.type = node.name;
    state.reading.elementIsEmpty = node.children.empty();
    // Returns before BeginElement, so there is nothing to end.
    if (kQuietElements.count(node.name))
        return;
    const bool nested = node.name == "svg";
    // A nested svg is opened as a plain group, which makes the cast to GroupElement below valid.
    state.reading.elementRecognized = state.parser.BeginElement(nested ? std::string_view("g") : node.name);
    if (!state.reading.elementRecognized) {
        Report(state, Describe(node.name, "element"), node.line);
        // BeginElement has to be paired with EndElement even when the name was not recognised.
        state.parser.EndElement();
        return;  // left out with everything inside it
    }
    SVGElement& element = *state.parser.element;
    if (nested) {
        // A nested svg is a group placed at (x, y) whose viewBox maps into its width and height.
        const SVGDocument* document = state.document;
        // Percentages refer to the document's viewport. A missing or unreadable length takes the
        // fallback, which for width and height is the whole viewport.
        auto length = [&](const char* attribute, LengthAxis axis, float fallback) {
            const std::string* text = node.Attribute(attribute);
            return text ? SvgNumbers::ParseLength(*text, axis, document).value_or(fallback) : fallback;
        };
        const float x = length("x", LengthAxis::X, 0), y = length("y", LengthAxis::Y, 0);
        const float width = length("width", LengthAxis::X, document->viewportSize.x);
        const float height = length("height", LengthAxis::Y, document->viewportSize.y);
        // Placed at (x, y) and cut to its viewport; the viewBox maps into it in an inner group, so that the
        // viewport is measured before that mapping.
        auto& group = static_cast<GroupElement&>(element);
        group.localTransformAttributes.transforms.push_back(MatrixUtils::Translate(x, y));
        // The rectangle starts at 0, 0 because the translation above already moves the group to
        // (x, y).
        group.viewportClip = engine::Rect{0, 0, width, height};
        ApplyAttributes(state, node, element, true);
        const std::string* viewBoxText = node.Attribute("viewBox");
        // Without a usable viewBox the children go straight into the outer group, and one
        // EndElement is enough.
        if (auto box = viewBoxText ? ViewBox::Parse(*viewBoxText) : std::nullopt) {
            state.parser.BeginElement("g");
            const std::string* par = node.Attribute("preserveAspectRatio");
            static_cast<GroupElement&>(*state.parser.element)
                .localTransformAttributes.transforms.push_back(box->MapInto(width, height, par ? *par : ""));
            for (const SvgXmlNode& child : node.children)
                ReadElement(state, child);
            // Closes the inner group; the call after the branch closes the outer one.
            state.parser.EndElement();
        } else {
            for (const SvgXmlNode& child : node.children)
                ReadElement(state, child);
        }
        state.parser.EndElement();
        return;
    }
    // Has to come before the children, because opening a child changes which element the parser
    // applies attributes to.
    ApplyAttributes(state, node, element, false);
    if (node.name == "switch") {
        if (const SvgXmlNode* chosen = SwitchChoice(node))
            ReadElement(state, *chosen);
    } else {
        for (const SvgXmlNode& child : node.children)
            ReadElement(state, child);
    }
    state.parser.EndElement();
}

// Resolves the uses in the finished tree. A missing target is just reported, since such a use
// draws nothing, but a target that contains its own use fails the whole import.
void DocumentBuilder::CheckReferences(ReadState& state, SVGElement& element) {
    if (auto* use = dynamic_cast<UseElement*>(&element); use && use->reference) {
        SVGElement* target = use->Referenced();
        if (!target) {
            // Elements carry no line number at this stage, so 0 is passed.
            Report(state, "use of the missing element \"" + *use->reference + "\" (draws nothing)", 0);
        } else if (target->Contains(*use)) {
            // Drawing it would never end.
            throw ImportError("Failed to process Use attribute href with value #" + *use->reference +
                              ": it refers to itself or to a group that contains it");
        }
    }
    for (const auto& child : element.children)
        CheckReferences(state, *child);
}

// Settles the viewport and pixel size before the root's attributes are applied, because a
// percentage among those, such as a stroke-width, is measured against the viewport.
void DocumentBuilder::BeginRoot(ReadState& state, const SvgXmlNode& root) {
    SVGDocument& document = *state.document;
    // The viewport in pixels from width and height (percentages and absent sizes fall back to the viewBox).
    auto size = [&](const char* attribute, LengthAxis axis) -> std::optional<float> {
        const std::string* text = root.Attribute(attribute);
        // A missing size or a percentage is normal and is not reported, unlike the unreadable,
        // zero or negative sizes below.
        if (!text || SvgNumbers::Trim(*text).ends_with('%'))
            return std::nullopt;
        // No document is passed, as its viewport is what is being worked out.
        auto length = SvgNumbers::ParseLength(*text, axis, nullptr);
        if (!length || *length <= 0) {
            Report(state, std::string(attribute) + " attribute value \"" + *text + "\" of the svg element (skipped)",
                   root.line);
            return std::nullopt;
        }
        return length;
    };
    const std::optional<float> width = size("width", LengthAxis::X);
    const std::optional<float> height = size("height", LengthAxis::Y);
    std::optional<ViewBox> box;
    if (const std::string* text = root.Attribute("viewBox")) {
        box = ViewBox::Parse(*text);
        if (!box)
            Report(state, "viewBox attribute value \"" + *text + "\" of the svg element (skipped)", root.line);
    }
    if (box) {
        // Lengths inside the drawing are in the viewBox's units, so the viewport takes the box's
        // size and not the size in pixels.
        document.viewportSize = {box->width, box->height};
        // User units to pixels; the outline's centring then places the drawing.
        const float w = width.value_or(height ? *height * box->width / box->height : box->width);
        const float h = height.value_or(width ? *width * box->height / box->width : box->height);
        const std::string* par = root.Attribute("preserveAspectRatio");
        document.rootElement->localTransformAttributes.transforms.push_back(box->MapInto(w, h, par ? *par : ""));
        document.pixelSize = {w, h};
    } else if (width && height) {
        // Without a viewBox one user unit is one pixel, so both sizes are equal. If either side is
        // missing too, the document keeps the sizes it was created with.
        document.viewportSize = {*width, *height};
        document.pixelSize = {*width, *height};
    }
    ApplyAttributes(state, root, *document.rootElement, true);
}

// Builds the document in a fixed order: style sheets, then gradient colours, which need those
// sheets, then the elements, which need both, and the references last. With `withLayers` it then
// reads each layer again into its own document. An exception while reading the main document
// becomes a failed result.
engine::Result<DocumentReading> DocumentBuilder::Read(const SvgXmlNode& root, bool withLayers,
                                                      ElementBeingRead& reading, const std::string& name,
                                                      std::stop_token stop) {
    ReadState state{reading, name, stop};
    // The sheets are collected from the whole tree first, so a style element also affects elements
    // that stand before it.
    ForEachNode(root, [&](const SvgXmlNode& node) {
        if (node.name != "style")
            return;
        const std::string* type = node.Attribute("type");
        // A missing or blank type is taken as CSS.
        if (type && SvgNumbers::Trim(*type) != "text/css" && !SvgNumbers::Trim(*type).empty()) {
            state.unsupported.push_back({"style sheet of type " + *type, node.line});
            return;
        }
        for (std::string& leftOut : state.styles.Add(node.text))
            state.unsupported.push_back({std::move(leftOut), node.line});
    });
    CollectPaintServers(root, state.styles, state.paintServers);

    DocumentReading result;
    try {
        result.document = state.parser.BeginDocument();
        // The result owns the document; the state just points to it.
        state.document = result.document.get();
        // The root group takes the svg element's presentation attributes; buildStack holds it already.
        state.parser.element = state.document->rootElement.get();
        BeginRoot(state, root);
        for (const SvgXmlNode& child : root.children)
            ReadElement(state, child);
        // Waits until everything is read, because a use may name an element further on.
        CheckReferences(state, *state.document->rootElement);
    } catch (const std::exception& e) {
        return engine::Status::Fail(e.what());
    }

    if (withLayers) {
        // Layer groups: every g with no g around it, each read into a document of its own.
        std::vector<const SvgXmlNode*> layers;
        std::vector<const SvgXmlNode*> pending;
        // Starts with the root's children, pushed in reverse so that the layers come out in
        // document order.
        for (auto it = root.children.rbegin(); it != root.children.rend(); ++it)
            pending.push_back(&*it);
        while (!pending.empty()) {
            const SvgXmlNode* node = pending.back();
            pending.pop_back();
            if (node->name == "g") {
                layers.push_back(node);
                // The walk does not go below a g, so inner groups stay part of their layer. In svg
                // > a > g > g the outer g is the one layer.
                continue;
            }
            for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
                pending.push_back(&*it);
        }
        for (const SvgXmlNode* layer : layers) {
            // A separate record leaves the caller's one at the last thing read for the main
            // document.
            ElementBeingRead layerReading;
            ReadState layerState{layerReading, name, stop};
            // Rules and gradients may stand outside the layer's group, so the ones collected from
            // the whole tree are copied in.
            layerState.styles = state.styles;
            layerState.paintServers = state.paintServers;
            try {
                auto document = layerState.parser.BeginDocument();
                layerState.document = document.get();
                layerState.parser.element = document->rootElement.get();
                // With the same viewport and root transforms, percentages resolve alike and the
                // layer lands where it does in the whole picture.
                document->viewportSize = state.document->viewportSize;
                document->rootElement->localTransformAttributes = state.document->rootElement->localTransformAttributes;
                ReadElement(layerState, *layer);
                result.layers.push_back(std::move(document));
            } catch (const std::exception& e) {
                // A layer that cannot be read is logged and omitted, while the main document and
                // the other layers are still returned.
                engine::Log::Error("Vectrine", name + ": the layer at line " + std::to_string(layer->line) +
                                                   " is left out: " + e.what());
            }
        }
    }
    // Just the main pass's list is returned; the layers repeat parts of the same tree, and adding
    // theirs would list features twice.
    result.unsupported = std::move(state.unsupported);
    return result;
}

}  // namespace PinseloPro::Vectrine
