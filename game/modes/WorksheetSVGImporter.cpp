/*
 * Opens a worksheet page, lets its parts be filled with colours or textures, and saves the fill
 * record and a picture of the page. LoadSVG reads the saved record before BuildPage reads the
 * shapes, because the fills are replayed from that record onto the parts. The drawing lives in
 * `page`; Refresh copies it into one reused texture, and the camera only picks the part of it that
 * is visible. Saves go through a queue, so LoadSVG first waits for a pending write of the same
 * page.
 */
#include "game/modes/WorksheetSVGImporter.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/render/ArtService.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/documents/XMLParser.h"
#include "game/core/save/FileWriter.h"
#include "game/modes/PreferenceKeys.h"

using game::IsTextured;
using game::PatternGrid;
using game::ReadWorksheetShapes;
using game::WorksheetPage;

namespace {
constexpr const char* kLabel = "WorksheetSVGImporter";

// Any type other than crayon and glitter falls through to the pattern folder, so callers must ask
// only for textured fills. Glitter with the name "g3" gives "Texture/Pattern/GlitterColorMode/g3".
std::string RestorePath(FillType type, const std::string& textureName) {
    const char* folder = type == FillType::_TextureCrayon    ? "CrayonColorMode"
                         : type == FillType::_TextureGlitter ? "GlitterColorMode"
                                                             : "PatternColorMode";
    return std::string("Texture/Pattern/") + folder + "/" + textureName;
}
}  // namespace

void WorksheetSVGImporter::Awake() {
    Instance = this;
}

void WorksheetSVGImporter::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

engine::Status WorksheetSVGImporter::LoadSVG(const std::string& nameOfSVG) {
    // The old page is dropped before anything can fail, so a refused name shows an empty page and
    // not the previous one.
    loaded_ = false;
    page = WorksheetPage{};
    currentImageXMLPath = game::colorpages::PageFile(nameOfSVG, ".xml");
    // The check comes before the name is used in any path. The empty path left behind also makes
    // WriteFilledDataToXML refuse to save.
    if (currentImageXMLPath.empty()) {
        Refresh();
        return engine::Status::Fail("not a page name: " + nameOfSVG);
    }
    pageName = nameOfSVG;
    // A save of this page may still be on its way to the disk.
    game::WaitForWrites(std::filesystem::path(game::XMLParser::persistant_path()) / currentImageXMLPath);
    using game::XMLParser;
    // A page without a record file is simply a new one and is not logged as an error.
    if (XMLParser::fileExists(currentImageXMLPath, XMLParser::FileLocation::PersistantResource)) {
        // A record that does not decrypt or parse is moved aside by the store; the page then starts empty.
        if (auto document =
                XMLParser::ParseXML(currentImageXMLPath, XMLParser::FileLocation::PersistantResource, true)) {
            if (auto record = SaveWorksheetInfo::FromXml(*document))
                page.objSaveWorksheetInfo = std::move(*record);
            else
                engine::Log::Error(kLabel, "the fill record of", nameOfSVG,
                                   "is unusable, the page starts empty:", record.error());
        } else {
            engine::Log::Error(kLabel, "the fill record of", nameOfSVG, "is unreadable, the page starts empty");
        }
    }
    // For a page "cat", "cat_1.svg" holds the parts that can be filled and "cat.svg" the outline
    // drawn with them.
    return BuildPage(engine::Resources::LoadText("ZumpoWorksheetSVG/" + nameOfSVG + "_1.svg"),
                     engine::Resources::LoadText("ZumpoWorksheetSVG/" + nameOfSVG + ".svg"));
}

// Only the parts decide the returned status. A missing outline is passed over and an unreadable
// one is logged, and the page is still built and shown in each case.
engine::Status WorksheetSVGImporter::BuildPage(const std::optional<std::string>& coded,
                                               const std::optional<std::string>& outline) {
    // Copied out here and put back after BuildParts, so RestoreFills replays the saved fills
    // whatever building the parts does to the record.
    const SaveWorksheetInfo record = page.objSaveWorksheetInfo;
    engine::Status status = engine::Status::Ok();
    if (!coded) {
        engine::Log::Error(kLabel, "Failed to load resource.", pageName);
        status = engine::Status::Fail("Failed to load resource.");
    } else if (auto shapes = ReadWorksheetShapes(*coded, pageName + "_1")) {
        page.BuildParts(*shapes);
    } else {
        engine::Log::Error(kLabel, "the parts of", pageName, "could not be read:", shapes.error());
        status = engine::Status::Fail(shapes.error());
    }
    page.objSaveWorksheetInfo = record;
    if (outline) {
        if (auto shapes = ReadWorksheetShapes(*outline, pageName))
            page.SetOutline(*shapes);
        else
            engine::Log::Warning(kLabel, "the outline of", pageName, "could not be read:", shapes.error());
    }
    // The fills are prepared once the parts and the outline are in, and before the replay paints
    // on them.
    page.PrepareFills();
    RestoreFills();
    // Set even when the parts failed, since there is still a page to show; the caller learns of
    // the failure from the status.
    loaded_ = true;
    Refresh();
    return status;
}

void WorksheetSVGImporter::RestoreFills() {
    // The replay rewrites the entries it replays, so it works from a copy and keeps every entry it could not use.
    const SaveWorksheetInfo saved = page.objSaveWorksheetInfo;
    for (size_t i = 0; i < page.overlays().size(); ++i) {
        // Entries are matched to overlays by part name, not by position, so a change in the order
        // of the parts does not move a fill. An overlay without an entry stays unfilled.
        const PartsInfo* entry = saved.Find(page.overlays()[i].name);
        if (!entry)
            continue;
        const PatternGrid* pattern = nullptr;
        if (IsTextured(entry->fillType)) {
            pattern = PatternFor(RestorePath(entry->fillType, entry->filledTextureName.value_or("")));
            if (!pattern) {
                engine::Log::Error(kLabel, "the texture of", entry->partName, "is missing; its fill is skipped");
                continue;
            }
        }
        page.Replay(i, *entry, pattern);
    }
    // With three saved entries, one of them lacking its texture, two are painted but all three are
    // in the record again, so the next save does not lose the third.
    page.objSaveWorksheetInfo = saved;
}

// Gives a pointer into a cache shared by all importers. Map entries do not move when others are
// added and none is erased here, so the pointer stays valid. The map has no lock, so calls must
// come from one thread.
const PatternGrid* WorksheetSVGImporter::PatternFor(const std::string& resourcePath) {
    static std::map<std::string, std::optional<PatternGrid>> cache;  // textures are built-in and never change
    auto found = cache.find(resourcePath);
    if (found != cache.end())
        return found->second ? &*found->second : nullptr;
    std::optional<PatternGrid> grid;
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) {
        auto rendered = runtime->Service<engine::ArtService>().Render(resourcePath, WorksheetPage::kPatternTile,
                                                                      WorksheetPage::kPatternTile);
        if (rendered)
            grid =
                PatternGrid::GetColor2DimArray((*rendered)->GetPixels32(), (*rendered)->width(), (*rendered)->height());
        else
            engine::Log::Error(kLabel, "no texture", resourcePath, rendered.error());
    }
    // A failure is cached as well, as an empty entry: a texture that could not be rendered gives
    // null from then on without another attempt.
    auto [at, _] = cache.emplace(resourcePath, std::move(grid));
    return at->second ? &*at->second : nullptr;
}

void WorksheetSVGImporter::ResetCam() {
    cam.ResetCam();
    ApplyCamera();
}

// Returns the count reported by the page. At zero the redraw is skipped, which saves copying the
// whole page into the texture for a tap that filled nothing.
int WorksheetSVGImporter::Fill(engine::Color tapped, FillType type, const PatternGrid* pattern, engine::Color newColour,
                               const std::string& textureName) {
    const int filled = page.OnFillColorEvent(tapped, type, pattern, newColour, textureName);
    if (filled > 0)
        Refresh();
    return filled;
}

void WorksheetSVGImporter::Refresh() {
    // Made once and reused, as the page size is constant. Whoever holds this texture therefore
    // sees later redraws too.
    if (!viewTexture_) {
        viewTexture_ = std::make_shared<engine::Texture2D>(WorksheetPage::kWidth, WorksheetPage::kHeight);
        viewTexture_->SetFilterMode(engine::FilterMode::Bilinear);
    }
    if (engine::Status set = viewTexture_->SetPixels32(page.Shown()); !set.ok())
        engine::Log::Error(kLabel, "the page could not be drawn:", set.error());
    viewTexture_->Apply(false);
    // Set on each redraw, so a view that was assigned after the texture was made still gets it.
    if (engine::RawImage* view = Image.get())
        view->SetTexture(viewTexture_);
    ApplyCamera();
}

// Zoom and position are only a UV rectangle on the view. The page's pixels stay untouched, so a
// captured picture shows the whole page at any zoom.
void WorksheetSVGImporter::ApplyCamera() {
    if (engine::RawImage* view = Image.get())
        view->SetUvRect(cam.UvRect());
}

std::shared_ptr<engine::Texture2D> WorksheetSVGImporter::captureFinalImage() {
    // Taken as a copy of its own, which moves into the queued job; the page can change while the
    // worker encodes it.
    std::vector<engine::Color32> pixels = page.Shown();
    if (!viewTexture_)
        Refresh();
    // This is the live view texture and not a copy, so a later Refresh changes what the caller
    // holds.
    std::shared_ptr<engine::Texture2D> picture = viewTexture_;
    const std::string file = game::colorpages::PageFile(pageName, ".png");
    game::FileWriter* saves = game::FileWriter::Current();
    if (!file.empty() && !saves)
        engine::Log::Error(kLabel, "the picture of", pageName, "was not saved: no runtime to save with");
    if (!file.empty() && saves) {
        const std::filesystem::path path = std::filesystem::path(GameUIController::PersistentPath()) / file;
        // Encoded and written on the writer's worker: the close does not wait on it.
        saves->Queue({path}, "the picture of " + pageName, [path, pixels = std::move(pixels)]() -> engine::Status {
            // The error code keeps a failure here from throwing on the worker; a folder that could
            // not be made shows up as a failed write.
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            auto png = engine::ImageCodec::EncodePng(WorksheetPage::kWidth, WorksheetPage::kHeight, pixels.data());
            if (!png)
                return engine::Status::Fail("it could not be encoded: " + png.error());
            return engine::WriteFileAtomic(path, *png);
        });
    }
    if (GameUIController* controller = GameUIController::Instance.get()) {
        // The list is rebuilt from all records instead of appended to, so a page that is no longer
        // complete drops out and none is added twice. With a and c complete out of a, b and c, the
        // text is "a,c".
        std::string finished;
        for (ImageData& record : controller->colorPagesImageDataList) {
            if (record.ImageName == pageName) {
                record.isfullcompleted = IsLevelCompleted();
                // The two flags exclude each other: an unfinished page counts as half completed at
                // capture, however little of it is filled.
                record.ishalfcompleted = !record.isfullcompleted;
            }
            if (record.isfullcompleted)
                finished += (finished.empty() ? "" : ",") + record.ImageName;
        }
        engine::PlayerPrefs::SetString(game::prefs::kColorPagesFullCompletedImages, finished);
    }
    return picture;
}

// The record is turned into text here, on the caller's side, so later fills do not alter a queued
// save. Ok means that the write is queued, not that it has reached the disk; a failed write is not
// reported through this status.
engine::Status WorksheetSVGImporter::WriteFilledDataToXML() {
    if (currentImageXMLPath.empty())
        return engine::Status::Fail("no page is open");
    std::error_code ec;
    std::filesystem::create_directories(
        std::filesystem::path(GameUIController::PersistentPath()) / game::colorpages::kDirectory, ec);
    auto prepared = game::XMLParser::PrepareSave(page.objSaveWorksheetInfo.ToXml(), currentImageXMLPath, true);
    game::FileWriter* saves = game::FileWriter::Current();
    if (!prepared || !saves) {
        // The error may be read only if preparing failed; otherwise the missing writer is the
        // reason.
        const std::string why = prepared ? "no runtime to save with" : prepared.error();
        engine::Log::Error(kLabel, "the fill record of", pageName, "was not saved:", why);
        return engine::Status::Fail(why);
    }
    // Copied out first because the lambda's capture moves `prepared` away, and the order in which
    // a call's arguments are evaluated is not fixed; reading the path inside the call could find
    // it already emptied.
    const std::filesystem::path file = prepared->file;
    saves->Queue({file}, "the fill record of " + pageName,
                 [prepared = std::move(*prepared)] { return engine::WriteFileAtomic(prepared.file, prepared.text); });
    return engine::Status::Ok();
}
