/*
 * Builds a runnable Brush from JSON text, or returns an error that names the part that failed.
 * Load checks the name and fetches the text; Parse then fills sizes and materials, creates the
 * nodes, joins their links, checks the graph for cycles and sets the start node last. The order
 * matters, because each step uses what the earlier ones stored. A half-built brush is never
 * returned, since every failure leaves before the final return. BrushLibrary sits on top and
 * remembers each outcome by name.
 */
#include "game/canvas/brush/BrushLoader.h"

#include <functional>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"
#include "engine/platform/Resources.h"
#include "engine/render/ArtService.h"
#include "engine/render/Shader.h"
#include "game/canvas/brush/BrushShaders.h"
#include "game/canvas/brush/filters/BinderFilters.h"
#include "game/canvas/brush/filters/ChangePointFilters.h"
#include "game/canvas/brush/filters/InterpolatorFilters.h"
#include "game/canvas/brush/filters/MaterialFilters.h"
#include "game/canvas/brush/filters/RandomizerFilters.h"
#include "game/canvas/brush/filters/RendererFilters.h"

namespace Pinselo::Tools {
namespace {

using Factory = std::function<std::unique_ptr<IFilter>()>;

// Pairs a name with a function that makes a new T on each call, so two nodes of one class in a
// file get separate objects. The pair has the map's own value type, which lets the table below
// list these calls directly.
template <class T>
std::pair<const std::string, Factory> Node(const char* name) {
    return {name, [] { return std::make_unique<T>(); }};
}

// The keys carry no namespace, although the classes come from several. They must therefore be
// unique across all of them: a std::map built from a list keeps the first of two equal keys and
// drops the other silently. A new node class can be used in brush files only once it is listed
// here.
const std::map<std::string, Factory, std::less<>>& NodeFactories() {
    namespace CP = Filter::ChangePoint;
    namespace FCP = Filters::ChangePoint;
    namespace R = Filters::Randomizers;
    namespace PB = Filters::PropertyBinders;
    namespace I = Filters::Interpolators;
    namespace M = Filters::MaterialFilter;
    // Built on the first call and shared afterwards. The transparent std::less<> lets IsKnownNode
    // look up a string_view without making a string.
    static const std::map<std::string, Factory, std::less<>> factories{
        Node<CP::IgnorePositionsCloseThanSpacing>("IgnorePositionsCloseThanSpacing"),
        Node<CP::RemoveAllTempPoints>("RemoveAllTempPoints"),
        Node<CP::RemoveAppliedPointsExceptLast>("RemoveAppliedPointsExceptLast"),
        Node<CP::RemoveDuplicateLastInputPositions>("RemoveDuplicateLastInputPositions"),
        Node<FCP::CloneLastBasePointToPoints>("CloneLastBasePointToPoints"),
        Node<FCP::DrawFirstPoint>("DrawFirstPoint"),
        Node<FCP::SetFixedAlpha>("SetFixedAlpha"),
        Node<FCP::SetLastBasePointStatus>("SetLastBasePointStatus"),
        Node<FCP::SetLastPointReadyToApply>("SetLastPointReadyToApply"),
        Node<FCP::SetReadyAllPointsExceptLast>("SetReadyAllPointsExceptLast"),
        Node<Filters::AlignAlongPath>("AlignAlongPath"),
        Node<Filters::CameraControllFilter>("CameraControllFilter"),
        Node<Filters::FloodFillFilter>("FloodFillFilter"),
        Node<PB::BindColorToScale>("BindColorToScale"),
        Node<R::MoveToRandomOffset>("MoveToRandomOffset"),
        Node<Filters::RenderSwatchCB>("RenderSwatchCB"),
        Node<Filters::RenderSwatchWithPointMaterial>("RenderSwatchWithPointMaterial"),
        Node<Filters::RenderSwatch>("RenderSwatch"),
        Node<R::JitterPosition>("JitterPosition"),
        Node<R::JitterScale>("JitterScale"),
        Node<R::RandomClippingMaskOnBegining>("RandomClippingMaskOnBegining"),
        Node<R::RandomColor>("RandomColor"),
        Node<R::RandomHue>("RandomHue"),
        Node<R::RandomRotation>("RandomRotation"),
        Node<R::RandomScale>("RandomScale"),
        Node<M::RandomTileTexOffsetOnBegining>("RandomTileTexOffsetOnBegining"),
        Node<PB::BindColorToDefaultCanvasColor>("BindColorToDefaultCanvasColor"),
        Node<PB::BindColorToLineConfig>("BindColorToLineConfig"),
        Node<PB::BindHueOffsetToVelocity>("BindHueOffsetToVelocity"),
        Node<PB::BindScaleToLineConfig>("BindScaleToLineConfig"),
        Node<PB::BindScaleToVelocity>("BindScaleToVelocity"),
        Node<PB::BindSizeToSourceTexture>("BindSizeToSourceTexture"),
        Node<I::LinearInterpolator>("LinearInterpolator"),
        Node<I::SplineInterpolator>("SplineInterpolator"),
        Node<Filters::IsDefaultColorOpaque>("IsDefaultColorOpaque"),
        Node<M::BindTileTexToLineConfig>("BindTileTexToLineConfig"),
        Node<M::BindTileTexToStartImage>("BindTileTexToStartImage"),
        Node<M::SetMaterial>("SetMaterial"),
        Node<M::SyncTextureRatioWithCanvas>("SyncTextureRatioWithCanvas"),
        Node<M::BindMainTexToLineConfig>("BindMainTexToLineConfig"),
    };
    return factories;
}

// Keeps a brush name to a single path component, because Load puts it straight into a resource
// path. "Eraser Tool" passes; "a/b" and ".." do not.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 100)
        return false;
    // The cast to unsigned matters where char is signed: bytes from 0x80 up, as in UTF-8 letters,
    // would otherwise be negative, count as below 0x20 and be refused.
    for (char ch : name)
        if (ch == '/' || ch == '\\' || ch == '\0' || static_cast<unsigned char>(ch) < 0x20)
            return false;
    return true;
}

// The fallback serves only a missing key. A key that is present with the wrong shape is an error,
// so [50, 80] gives (50, 80) while [50] fails the brush. The size is tested before the two items
// are indexed.
Result<engine::Vector2> ReadVector(const engine::Json& json, std::string_view key, engine::Vector2 fallback) {
    const engine::Json* v = json.Find(key);
    if (!v)
        return fallback;
    if (!v->isArray() || v->size() != 2 || !v->items()[0].isNumber() || !v->items()[1].isNumber())
        return Status::Fail(std::string(key) + " must be two numbers");
    return engine::Vector2{v->items()[0].AsFloat(), v->items()[1].AsFloat()};
}

// Stops at the first texture that cannot be made, so a returned material has all the textures its
// file lists.
Result<std::shared_ptr<engine::Material>> ReadMaterial(const std::string& name, const engine::Json& json) {
    const std::string& shaderName = json["shader"].AsString();
    // Finds the brush shaders only after RegisterBrushShaders has run, which Parse does first.
    const engine::Shader* shader = engine::Shader::Find(shaderName);
    if (!shader)
        return Status::Fail("material " + name + " names the unknown shader \"" + shaderName + "\"");
    auto material = std::make_shared<engine::Material>(shader);
    material->SetName(name);
    for (const auto& [property, texture] : json["textures"].members()) {
        const std::string& art = texture["art"].AsString();
        // The pixel size of the square the art is rendered to, 128 unless the file gives another.
        const int size = texture["size"].AsInt(128);
        if (art.empty() || size <= 0 || size > 2048)
            return Status::Fail("material " + name + ": texture " + property + " needs an art path and a size 1..2048");
        // Asked for inside the loop, so a material without textures can be read with no runtime
        // present.
        auto* runtime = engine::Runtime::TryCurrent();
        if (!runtime)
            return Status::Fail("material " + name + ": no art service to render " + art);
        auto rendered = runtime->Service<engine::ArtService>().Render(art, size, size);
        if (!rendered)
            return Status::Fail("material " + name + ": " + rendered.error());
        std::shared_ptr<engine::Texture2D> tex = *rendered;
        // Only the exact word "clamp" clamps; a missing or different value repeats the texture.
        tex->SetWrapMode(texture["wrap"].AsString() == "clamp" ? engine::TextureWrapMode::Clamp
                                                               : engine::TextureWrapMode::Repeat);
        material->SetTexture(property, tex);
    }
    for (const auto& [property, value] : json["floats"].members())
        material->SetFloat(property, value.AsFloat());
    return material;
}

// Fails when following the links from any node comes back to a node on the way.
Status CheckAcyclic(const std::vector<IFilter*>& nodes, const std::map<IFilter*, std::string>& ids) {
    // OnPath marks a node whose links are still being followed, Done one whose whole subgraph has
    // been cleared. Meeting OnPath again means a cycle: with a -> b -> a, the second visit finds a
    // still OnPath. Meeting Done is fine, so two branches may join at one node, and no node is
    // walked twice.
    enum class Mark { None, OnPath, Done };
    std::map<IFilter*, Mark> marks;
    std::function<Status(IFilter*)> visit = [&](IFilter* node) -> Status {
        // The reference stays valid while the recursion inserts more nodes, because std::map does
        // not move its elements.
        Mark& mark = marks[node];
        if (mark == Mark::Done)
            return Status::Ok();
        if (mark == Mark::OnPath)
            return Status::Fail("the links make a cycle through node \"" + ids.at(node) + "\"");
        mark = Mark::OnPath;
        for (auto& [slot, target] : node->Links())
            if (*target)
                if (auto st = visit(*target); !st.ok())
                    return st;
        marks[node] = Mark::Done;
        return Status::Ok();
    };
    // Starts from every node and not just the start node, so a cycle in a part the start does not
    // reach fails the brush too.
    for (IFilter* node : nodes)
        if (auto st = visit(node); !st.ok())
            return st;
    return Status::Ok();
}

}  // namespace

bool BrushLoader::IsKnownNode(std::string_view type) {
    return NodeFactories().contains(type);
}

// The name is checked before it becomes part of a path. The brush keeps the bare name, without
// folder or extension, and Brush::IsEraser compares exactly that.
Result<std::shared_ptr<Brush>> BrushLoader::Load(std::string_view name) {
    if (!IsPlainName(name))
        return Status::Fail("\"" + std::string(name) + "\" is not a brush name");
    const std::string path = "Brushes/" + std::string(name) + ".json";
    auto text = engine::Resources::LoadText(path);
    if (!text)
        return Status::Fail("no brush file " + path);
    return Parse(name, *text);
}

// Needs no file, so a brush can be built from any text. The first error ends the work and destroys
// the brush with the nodes made so far.
Result<std::shared_ptr<Brush>> BrushLoader::Parse(std::string_view name, std::string_view text) {
    // Must come before the materials are read, since ReadMaterial looks up shaders by name.
    RegisterBrushShaders();
    auto json = engine::Json::Parse(text);
    if (!json)
        return Status::Fail(json.error());
    const engine::Json& doc = *json;
    if (!doc.isObject())
        return Status::Fail("a brush file holds one object");
    auto brush = std::make_shared<Brush>();
    brush->name = std::string(name);
    auto minSize = ReadVector(doc, "minSize", {1, 1});
    auto baseSize = ReadVector(doc, "baseSize", {100, 100});
    if (!minSize)
        return Status::Fail(minSize.error());
    if (!baseSize)
        return Status::Fail(baseSize.error());
    brush->MinSize = *minSize;
    brush->BaseSize = *baseSize;

    for (const auto& [materialName, materialJson] : doc["materials"].members()) {
        auto material = ReadMaterial(materialName, materialJson);
        if (!material)
            return Status::Fail(material.error());
        // Materials are stored before any node is made, because the node settings below are read
        // against this brush.
        brush->materials[materialName] = *material;
    }

    // Nodes first, then their links, so a link may point forwards.
    std::map<std::string, IFilter*, std::less<>> byId;
    // The reverse of byId, used to name a node in link and cycle errors.
    std::map<IFilter*, std::string> ids;
    // Nodes in file order, so order[i] was made from nodes[i]; the link pass relies on this match.
    std::vector<IFilter*> order;
    const engine::Json::Array& nodes = doc["nodes"].items();
    constexpr size_t kMaxNodes = 256;  // far above any brush; bounds the link walk below
    if (nodes.empty() || nodes.size() > kMaxNodes)
        return Status::Fail("a brush needs 1 to " + std::to_string(kMaxNodes) + " nodes");
    for (const engine::Json& nodeJson : nodes) {
        const std::string& id = nodeJson["id"].AsString();
        const std::string& type = nodeJson["type"].AsString();
        if (id.empty())
            return Status::Fail("a node without an id");
        // A second use of an id would make links to it ambiguous, so it fails instead of replacing
        // the first node.
        if (byId.contains(id))
            return Status::Fail("two nodes with the id \"" + id + "\"");
        auto factory = NodeFactories().find(type);
        if (factory == NodeFactories().end())
            return Status::Fail("node \"" + id + "\" is of the unknown class \"" + type + "\"");
        std::unique_ptr<IFilter> node = factory->second();
        // The settings view gets the brush with its sizes and materials already filled in. Links
        // are not set yet at this point, so Configure cannot follow them.
        if (auto st = node->Configure(FilterSettings(nodeJson["settings"], *brush)); !st.ok())
            return Status::Fail("node \"" + id + "\": " + st.error());
        // The raw pointers in byId, ids and order stay good after the move below: it hands over
        // ownership, and the node itself stays at its address.
        byId[id] = node.get();
        ids[node.get()] = id;
        order.push_back(node.get());
        brush->Filters.push_back(std::move(node));
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        IFilter* node = order[i];
        // Links() pairs each slot name with the address of the node's pointer, so the JSON key to
        // look for comes from the node class, such as "next", or "yes" and "no".
        for (auto& [slot, target] : node->Links()) {
            const engine::Json* link = nodes[i].Find(slot);
            // A missing or null link is allowed and leaves the slot as it was, which is how a path
            // ends.
            if (!link || link->isNull())
                continue;
            auto to = byId.find(link->AsString());
            // A link has to be a string and also a known id; a number, for example, is reported as
            // a missing node.
            if (!link->isString() || to == byId.end())
                return Status::Fail("node \"" + ids[node] + "\" links " + std::string(slot) +
                                    " to the missing node \"" + link->AsString() + "\"");
            *target = to->second;
        }
    }
    // Has to wait until every link is set, since a link may point to a later node and close a loop
    // there.
    if (auto st = CheckAcyclic(order, ids); !st.ok())
        return Status::Fail(st.error());
    // Nodes that the start does not reach are still kept in the brush, and they have passed the
    // same checks.
    auto start = byId.find(doc["start"].AsString());
    if (start == byId.end())
        return Status::Fail("the start \"" + doc["start"].AsString() + "\" is no node");
    brush->StartFilter = start->second;
    return brush;
}

// Callers that ask for the same name share one Brush object, so a change to it, such as
// BrushPainter::SetSize makes to BaseSize, is seen by all of them and outlasts a switch to another
// brush.
std::shared_ptr<Brush> BrushLibrary::Get(std::string_view name) {
    // A stored null is returned here too, so a failed brush is neither read nor logged again by
    // this library.
    if (auto it = brushes_.find(name); it != brushes_.end())
        return it->second;
    auto loaded = BrushLoader::Load(name);
    std::shared_ptr<Brush> brush;
    if (loaded)
        brush = *loaded;
    else
        engine::Log::Error("Brush", "brush \"" + std::string(name) + "\" is absent: " + loaded.error());
    brushes_.emplace(std::string(name), brush);
    return brush;
}

}  // namespace Pinselo::Tools
