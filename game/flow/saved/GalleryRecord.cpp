/*
 * Keeps a one-line text record beside a gallery painting and uses it to show the painting again.
 * RecordGalleryMode writes or removes it, ReadGalleryMode checks it, and ShowAsRecorded acts on
 * that answer. Writing and reading share the ModeDrawsOutline test, so both sides agree on which
 * modes may appear.
 */
#include "game/flow/saved/GalleryRecord.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/core/controller/GameUIController.h"
#include "game/flow/saved/SavedPictureLook.h"

namespace fs = std::filesystem;

namespace game::savedpicture {

namespace {
constexpr const char* kExtension = ".mode";
constexpr std::size_t kLongestRecord = 64;  // a mode's name and its line end, with room to spare
}  // namespace

// The name becomes part of a path, so it has to pass the plain-name check first. Callers must test
// for an empty path before using it.
fs::path GalleryRecordPath(const std::string& dirName, const std::string& name) {
    if (dirName != GameUIController::CompletedImageDirectoryname || !game::pinselo::IsPlainFileName(name))
        return {};
    return fs::path(GameUIController::PersistentPath()) / dirName / (name + kExtension);
}

engine::Status RecordGalleryMode(const std::string& name, const std::string& mode) {
    const fs::path record = GalleryRecordPath(GameUIController::CompletedImageDirectoryname, name);
    if (record.empty())
        return engine::Status::Fail("no gallery record for the name \"" + name + "\"");
    if (!ModeDrawsOutline(mode)) {
        // Removing a file that does not exist sets no error, so a painting that never had a record
        // also ends in Ok.
        std::error_code ec;
        fs::remove(record, ec);
        if (ec)
            return engine::Status::Fail("the old record " + record.string() + " cannot go: " + ec.message());
        return engine::Status::Ok();
    }
    return engine::WriteFileAtomic(record, mode + "\n");
}

engine::Result<std::string> ReadGalleryMode(const fs::path& record) {
    std::error_code ec;
    if (record.empty() || !fs::exists(record, ec))
        return std::string();
    // The size is checked before reading, so an oversized file is refused without being loaded.
    const std::uintmax_t size = fs::file_size(record, ec);
    if (ec || size > kLongestRecord)
        return engine::Status::Fail("the record " + record.string() + " is no mode record");
    auto text = engine::ReadFileText(record);
    if (!text)
        return engine::Status::Fail("the record " + record.string() + " cannot be read");
    std::string mode = *text;
    // Accepts both "\n", as written here, and "\r\n". A file holding only line ends becomes empty
    // and fails the next test, so it is not mistaken for the empty answer that means no record.
    while (!mode.empty() && (mode.back() == '\n' || mode.back() == '\r'))
        mode.pop_back();
    // Only the modes drawn with an outline are ever written; anything else was not written by the game.
    if (!ModeDrawsOutline(mode))
        return engine::Status::Fail("the record " + record.string() + " names no mode with an outline");
    return mode;
}

// Failures end in the log and are not passed on, so the caller goes on with the painting either
// way.
void ShowAsRecorded(engine::Texture2D& painting, const std::string& name, const engine::Result<std::string>& recorded,
                    const char* label) {
    if (!recorded) {
        engine::Log::Error(label, "the painting", name, "shows as stored:", recorded.error());
        return;
    }
    if (recorded->empty())
        return;
    if (engine::Status lines = ShowAsOnCanvas(painting, name, *recorded); !lines)
        engine::Log::Error(label, "the painting", name, "shows without its outline:", lines.error());
}

}  // namespace game::savedpicture
