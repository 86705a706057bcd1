// The side record of a gallery painting: beside "ArtGallery/<name>.png" the file "<name>.mode" names the mode the
// picture was finished in, which is all the gallery needs to find its outline (the name is the picture's). Colour-
// rain captures are whole screen pictures and paintings saved before records existed have none: both show as stored.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Result.h"

namespace engine {
class Texture2D;
}

namespace game::savedpicture {

// The record beside the painting `name` of the gallery folder `dirName`; empty for any other folder (colour pages
// are saved with their outline) and for a name that is no plain file name.
std::filesystem::path GalleryRecordPath(const std::string& dirName, const std::string& name);
// Writes the record of the gallery painting `name` finished in `mode` atomically; for a mode without an outline
// layer an older record goes instead, so the painting shows as stored.
engine::Status RecordGalleryMode(const std::string& name, const std::string& mode);
// The mode a record names: empty when there is no record (an empty path included); a failure for a damaged record
// (unreadable, or naming no mode whose canvas draws an outline). Only reads the file, so safe on any thread.
engine::Result<std::string> ReadGalleryMode(const std::filesystem::path& record);
// Shows the gallery painting `name` as the canvas did, from what ReadGalleryMode answered: the outline over the
// paint for a recorded mode, the painting as stored without a record. A damaged record, or an outline that cannot
// be drawn, is logged under `label` and leaves the painting as stored.
void ShowAsRecorded(engine::Texture2D& painting, const std::string& name, const engine::Result<std::string>& recorded,
                    const char* label);

}  // namespace game::savedpicture
