// The one service through which the game shares and prints: a file, subject, title and text handed to the share
// sheet, and a picture resampled to 370 × 285 and handed to the printer.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class NativeShareController : public engine::Component {
  public:
    // Where a share request comes from; passed through, not acted on.
    enum class nativeSharePlace {
        settingScreen = 0,
        quickFacts = 1,
        ourMission = 2,
        whyItsFree = 3,
        addEditUser = 4,
        kidsEducation = 5,
        ourStoryShare = 6,
        other = 7,
    };

    static inline engine::Ref<NativeShareController> Instance;
    // The store picture, the share picture when nothing else is loaded.
    static constexpr const char* kStorePictureArt = "Art/Store/StorePicture";
    static constexpr int kStorePictureWidth = 1024, kStorePictureHeight = 500;
    static constexpr int kPrintWidth = 370, kPrintHeight = 285;

    std::string nativeShareButtonName;  // the sharing app chosen on a share popup before the gate opened
    std::string Message;
    std::string Subject;
    std::shared_ptr<engine::Texture2D> our_StoreImageText;  // made from the store art when first needed
    std::shared_ptr<engine::Sprite> imageShareSprite;       // goes before every other share picture
    std::shared_ptr<engine::Texture2D> shareImage;          // what the share picture was last made from
    std::string CapturedImage_Path;                         // the file handed to the printer

    // Shares `ApplicationName` (the pressed share button's name, or "General": the sheet is the same).
    void onNativeShare(const std::string& ApplicationName, nativeSharePlace screenName, const std::string& filePath,
                       bool IsfromArtGallery);
    void onNativeShareWithImage(const std::string& filePath, bool IsArtGalleryImageShare);
    // Prints the picture at `filePath` (the share picture when empty); returns at once.
    void PrintButtonClicked(const std::string& orientation, const std::string& screenType, const std::string& filePath);

    // Writes the share picture into the temporary folder and gives its path (written or not).
    std::string StoreImageAndReturnFilePath(const std::string& fileName);
    // The picture in a PNG or JPG file; none (logged with the path) when it is missing or unreadable.
    static std::shared_ptr<engine::Texture2D> LoadImageFromFilePath(const std::string& filePath);
    // Resamples bilinearly at each target pixel's lower-left corner, in the source's pixel format.
    static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D& source, int targetWidth,
                                                           int targetHeight);
    void clearShareImage();
    void clearPrintImage();

    // The story text with "30" turned into "14" where it stands as a number of its own ("300", "2030" stay).
    static std::string ReplaceStandaloneThirty(const std::string& text);

    void Awake() override;

  private:
    engine::Routine ShareWithImage(std::string filePath, bool fromGallery);
    const std::shared_ptr<engine::Texture2D>& StorePicture();
};
