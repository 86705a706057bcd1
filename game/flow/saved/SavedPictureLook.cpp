/*
 * Turns a picture's name and mode into an art path, renders that art at the painting's size and
 * blends it over the pixels. ShowAsOnCanvas runs these steps in one go; PrepareOutline uses the
 * same mode test and path lookup to have the render made beforehand. Both depend on a current
 * Runtime for the art service.
 */
#include "game/flow/saved/SavedPictureLook.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"
#include "engine/render/ArtService.h"
#include "engine/render/Texture2D.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/flow/BundleImageHandler.h"

namespace game::savedpicture {

std::string OutlineArtPath(const std::string& name, const std::string& mode) {
    // The pack question is settled first and its answer is final: a pack picture whose bundle is
    // not available gives an empty path and does not fall through to the built-in art.
    if (game::pinselo::IsPackPicture(name, mode))
        return BundleImageHandler::ReturnBundleBasedOnNameImageName(name, mode)
                   ? BundleImageHandler::PackArtPath(name, mode)
                   : std::string();
    if (mode == "WaterWow") {
        // The water pictures keep their own art; a same-numbered painting picture is another picture.
        const std::string water = "Texture/WaterWow/" + name;
        // The extension is added only for the existence test; the returned path goes without it,
        // like the built-in one below.
        return game::pinselo::IsPlainFileName(name) && engine::Resources::Exists(water + ".svg") ? water
                                                                                                 : std::string();
    }
    auto path = game::pinselo::BuiltInPicturePath(name, mode);
    if (!path)
        return {};
    return path->substr(0, path->size() - 4);  // the art service takes the path without ".svg"
}

// GalleryRecord.cpp relies on this list as well, so adding a mode here also changes which records
// are written and accepted.
bool ModeDrawsOutline(const std::string& mode) {
    return mode == "TapToFill" || mode == "FillColors" || mode == "ColorsByNumbers";
}

engine::Status DrawOutlineOver(engine::Texture2D& painting, const std::string& art) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime)
        return engine::Status::Fail("no art service to draw the outline");
    const int width = painting.width(), height = painting.height();
    auto rendered = runtime->Service<engine::ArtService>().Render(art, width, height);
    if (!rendered)
        return engine::Status::Fail(rendered.error());
    const engine::PixelBuffer& lines = rendered.value()->pixelData();
    // Blending works on this copy, and the painting is first touched by SetPixels32, so the
    // failures before that leave it unchanged.
    std::vector<engine::Color32> pixels = painting.GetPixels32();
    if (lines.size() != pixels.size())
        return engine::Status::Fail("the outline came out at another size");
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const engine::Color32 line = lines[i];
        if (line.a == 0)
            continue;
        engine::Color32& paint = pixels[i];
        // Adding 127 before dividing by 255 rounds to the nearest value. A black line with alpha
        // 128 over a red of 200 gives (0 + 200 * 127 + 127) / 255 = 100; without the 127 it would
        // be 99.
        const int a = line.a, keep = 255 - a;
        // The art comes in straight alpha: the line colour laid over the paint.
        paint.r = static_cast<std::uint8_t>((line.r * a + paint.r * keep + 127) / 255);
        paint.g = static_cast<std::uint8_t>((line.g * a + paint.g * keep + 127) / 255);
        paint.b = static_cast<std::uint8_t>((line.b * a + paint.b * keep + 127) / 255);
        // Opaque paint stays opaque: with a line alpha of 128 this is 128 + 127 = 255. Over fully
        // transparent paint the result is the line's own alpha.
        paint.a = static_cast<std::uint8_t>(a + (paint.a * keep + 127) / 255);
    }
    if (engine::Status set = painting.SetPixels32(pixels); !set)
        return set;
    painting.Apply();
    return engine::Status::Ok();
}

engine::Status ShowAsOnCanvas(engine::Texture2D& painting, const std::string& name, const std::string& mode) {
    // Only a mode without outlines ends quietly. In a mode that draws them, a picture without art
    // is a failure, which the caller can report.
    if (!ModeDrawsOutline(mode))
        return engine::Status::Ok();
    const std::string art = OutlineArtPath(name, mode);
    if (art.empty())
        return engine::Status::Fail("picture " + name + " of " + mode + " has no outline art");
    return DrawOutlineOver(painting, art);
}

std::shared_ptr<const engine::OutsideJob> PrepareOutline(const std::string& name, const std::string& mode, int width,
                                                         int height, std::function<void()> done) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    const std::string art = ModeDrawsOutline(mode) ? OutlineArtPath(name, mode) : std::string();
    // `done` runs here before the function returns, so a caller must not expect to hold the job
    // already when it is called.
    if (!runtime || art.empty()) {
        if (done)
            done();
        return nullptr;
    }
    return runtime->Service<engine::ArtService>().Prefetch({{art, width, height}}, std::move(done));
}

}  // namespace game::savedpicture
