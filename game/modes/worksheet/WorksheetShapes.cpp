/*
 * Imports SVG text, triangulates the whole document into shared vertex, index and colour arrays,
 * and cuts the index array into one run per shape. Each stage that fails ends the read with a
 * failed Result, and exceptions from the triangulation are turned into one too.
 */
#include "game/modes/worksheet/WorksheetShapes.h"

#include <exception>

#include "game/vector/import/VectrineImporter.h"

using game::WorksheetShape;

using PinseloPro::Vectrine::ImportSettings;
using PinseloPro::Vectrine::VectrineImporter;

engine::Result<std::vector<WorksheetShape>> game::ReadWorksheetShapes(const std::string& svgText,
                                                                      const std::string& name, float frameHeight) {
    using Out = engine::Result<std::vector<WorksheetShape>>;
    ImportSettings settings;
    settings.scale = 1;
    VectrineImporter importer(svgText, name, settings);
    if (engine::Status read = importer.Import(); !read)
        return Out::Fail(read.error());
    if (!importer.document)
        return Out::Fail("the picture made no document");
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Color> colours;
    try {
        if (!importer.document->Triangulate(settings, vertices, triangles, colours))
            return Out::Fail("the picture could not be triangulated");
    } catch (const std::exception& e) {
        return Out::Fail(std::string("the picture could not be triangulated: ") + e.what());
    }
    std::vector<WorksheetShape> shapes;
    size_t first = 0;
    // Each end is an exclusive position in `triangles`: ends of 6 and 9 make one shape from
    // indices 0 to 5 and the next from 6 to 8.
    for (size_t end : importer.document->shapeTriangleEnds) {
        WorksheetShape shape;
        shape.corners.reserve(end - first);
        for (size_t i = first; i < end; ++i) {
            const engine::Vector3& v = vertices[static_cast<size_t>(triangles[i])];
            // With a frame of 592, a y of -100 becomes 492.
            shape.corners.push_back({v.x, frameHeight + v.y});  // the import's y points up from the top edge
        }
        // Colours are stored per vertex; the first corner's colour stands for the whole shape.
        if (!shape.corners.empty())
            shape.colour = colours[static_cast<size_t>(triangles[first])];
        // Moves on even when the shape is dropped below, or the next shape would take over its
        // indices.
        first = end;
        if (shape.corners.size() >= 3)
            shapes.push_back(std::move(shape));
    }
    return shapes;
}
