// A gallery card's thumbnail loader, on the card's "MeshObj": when it comes into view it reads the card's picture
// on a worker thread, shrinks it to the card's size and shows it in "Bg/CompletedImage"; then the placeholder and
// the loader itself go, so a card without "MeshObj" is a loaded card. During the gallery's opening scroll only
// some loaders may start (see BecameVisible).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "engine/core/Routine.h"
#include "engine/render/ImageCodec.h"

namespace engine {
class Texture2D;
}

class LoadImage : public engine::Component {
  public:
    static constexpr int kPictureWidth = 890, kPictureHeight = 592;
    static constexpr int kThumbnailWidth = 445;  // the card's texture: the picture halved (the PNG's aspect kept)
    static constexpr float kDelay = 0.3f;        // from coming into view to the read
    static constexpr float kScrollDelay = 0.8f;  // the same during the opening scroll

    std::string ImageName;
    std::string DirName;
    int TotalLength = 0;  // cards in the gallery, the closing card not counted
    std::shared_ptr<engine::Texture2D> sprite;
    int count = 0;
    std::shared_ptr<engine::Texture2D> tex;
    std::string FilePath;
    std::vector<std::uint8_t> _bytes;

    // What coming into view does: schedules the read after 0.3 s, or during the opening scroll with four or more
    // cards 0.8 s for loaders whose index rule allows it and none for the others. Answers the delay (< 0: none).
    float BecameVisible();
    // Reads, shrinks and shows the picture once no save of it is on its way (the writer signals when the saves
    // have landed, so the main thread never waits for the disk); a missing or unreadable file keeps the
    // placeholder (logged).
    void LoadimageFromPath();
    bool loading() const { return reading_ != 0; }

    // The picture `imgName` of the folder `DirName` at full size, named `imgName`; none when the folder or the file
    // is missing, a save of it is still on its way, or the file is no readable picture. Sets FilePath.
    std::shared_ptr<engine::Texture2D> IsImgExistInPersistantPath(const std::string& imgName);
    // The full path of `imgName`'s PNG in `dirName` under the data folder; empty for a name that is no plain file
    // name (a card's name never reaches outside its folder). Only the path: a save of it may still be on its way
    // (game::WhenWritten).
    static std::string PicturePath(const std::string& dirName, const std::string& imgName);
    // The picture in `bytes` shrunk to at most `width` pixels wide by box filtering; the reason when the bytes are no
    // readable picture. Safe on any thread.
    static engine::Result<engine::DecodedImage> DecodeShrunk(const std::vector<std::uint8_t>& bytes, int width);
    static std::shared_ptr<engine::Texture2D> ToTexture(const engine::DecodedImage& image, const std::string& name);

    void Awake() override;
    // Switching the loader off stops its read; coming into view again starts it anew.
    void OnDisable() override;

  private:
    engine::Routine Read(std::string path);
    void Show(std::shared_ptr<engine::Texture2D> texture);
    engine::RoutineId reading_ = 0;
};
