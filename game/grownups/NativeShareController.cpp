/*
 * Shares and prints pictures through the platform's outward services. A share picks its texts and
 * a file, the given one, the downloaded story video or a picture written to the temporary folder,
 * and hands them over from a coroutine. A print reads its picture back from a file, resamples it
 * to the print size and writes a second file for the printer. The sprite and texture to be shared
 * are held in fields that act as input to the next share or print and are released a little after
 * it. Failures are logged and end the step; none is reported to the caller.
 */
#include "game/grownups/NativeShareController.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/OutwardServices.h"
#include "engine/render/ArtService.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureSampler.h"
#include "game/content/locales/LocaleManager.h"
#include "game/grownups/GrownUpsLinks.h"
#include "game/grownups/OurStoryDownloadController.h"

using game::GrownUpsLinks;

namespace fs = std::filesystem;

namespace {

// Without a locale manager the text is empty, so a share or print goes on with blank texts.
std::string Text(const std::string& id) {
    LocaleManager* locales = LocaleManager::Existing();
    return locales ? locales->GetTextFromID(id) : "";
}

// Falls back to "EN", which makes a share without a loaded locale follow the English branches
// below.
std::string LanguageCode() {
    LocaleManager* locales = LocaleManager::Existing();
    return locales && locales->currentLocale ? locales->currentLocale->languageLocale : "EN";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A file that is not there counts as success. The error_code forms keep file system errors from
// being thrown; they end up in the log.
void RemoveIfThere(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(file, ec) && !fs::remove(file, ec))
        engine::Log::Error("NativeShareController", "cannot delete", file.string() + ":", ec.message());
}

}  // namespace

void NativeShareController::Awake() {
    // The first controller to wake stays the shared one; later ones do not replace it.
    if (!Instance)
        Instance = this;
}

// Changes "30" to "14" only where it is a whole number: "30 videos" becomes "14 videos", while
// "130", "300" and "3030" stay as they are. Working byte by byte is fine for UTF-8, since no byte
// of a multi-byte character looks like an ASCII digit.
std::string NativeShareController::ReplaceStandaloneThirty(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character compare sees just one character, so it cannot match and nothing is
        // read past the end.
        const bool thirty = text.compare(i, 2, "30") == 0;
        const bool before = i > 0 && IsDigit(text[i - 1]);
        const bool after = i + 2 < text.size() && IsDigit(text[i + 2]);
        if (thirty && !before && !after) {
            out += "14";
            // Skips the "0" as well; the loop's own step passes the "3".
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void NativeShareController::onNativeShare(const std::string& ApplicationName, nativeSharePlace screenName,
                                          const std::string& filePath, bool IsfromArtGallery) {
    // The application name and the screen are used only for this log line; the share itself
    // depends on the file and the gallery flag.
    engine::Log::Info("NativeShareController", "share", ApplicationName, "from", static_cast<int>(screenName),
                      filePath.empty() ? "without a file" : filePath, IsfromArtGallery ? "(gallery)" : "");
    StartCoroutine(ShareWithImage(filePath, IsfromArtGallery));
}

void NativeShareController::onNativeShareWithImage(const std::string& filePath, bool IsArtGalleryImageShare) {
    StartCoroutine(ShareWithImage(filePath, IsArtGalleryImageShare));
}

// The path is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine NativeShareController::ShareWithImage(std::string filePath, bool fromGallery) {
    const std::string title = Text("txt_gamename");
    if (fromGallery) {
        Message = Text("txtPassionProjectNormalShare");
        Subject = Text("txt_FBShareTextTitle");
    } else {
        Message = Text("txtOurStory_message");
        // The number is replaced only outside English, the language in which the downloaded video
        // can be attached below.
        if (LanguageCode() != "EN")
            Message = ReplaceStandaloneThirty(Message);
        Subject = Text("txtOurStory_subject");
    }

    std::string file;
    const OurStoryDownloadController* videos = OurStoryDownloadController::Instance.get();
    std::error_code ec;
    // The story video goes out only for an English share from outside the gallery with no file
    // given, and only if it is on disk. Otherwise a given path wins, and with none a picture is
    // written from the fields.
    if (!fromGallery && filePath.empty() && LanguageCode() == "EN" && videos && !videos->videopath.empty() &&
        fs::exists(videos->videopath, ec))
        file = videos->videopath;
    else if (!filePath.empty())
        file = filePath;
    else
        file = StoreImageAndReturnFilePath("");
    Message += " " + GrownUpsLinks::AppPageURL;

    co_await engine::WaitForEndOfFrame();
    // Checked here because StoreImageAndReturnFilePath returns its path even when writing failed,
    // and a path given by the caller has not been checked at all.
    if (fs::exists(file, ec)) {
        engine::ShareRequest request{file, Subject, title, Message};
        if (auto shared = engine::OutwardServices::Instance().Share(request); !shared)
            engine::Log::Error("NativeShareController", "share of", file, "failed:", shared.error());
    } else {
        engine::Log::Error("NativeShareController", "nothing to share: no file at", file);
    }
    // The picture is held for another second after the share call and then let go, so the next
    // share does not pick it up again.
    co_await engine::WaitForSeconds(1.0f);
    imageShareSprite.reset();
    shareImage.reset();
}

// Rendered at the first need and then kept. If there is no runtime or the rendering fails, the
// pointer stays null and the next call tries again, so callers must test it.
const std::shared_ptr<engine::Texture2D>& NativeShareController::StorePicture() {
    if (!our_StoreImageText)
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
            if (auto rendered = runtime->Service<engine::ArtService>().Render(kStorePictureArt, kStorePictureWidth,
                                                                              kStorePictureHeight))
                our_StoreImageText = *rendered;
    return our_StoreImageText;
}

// Writes the picture as a PNG in the temporary folder and returns the path whatever happens, so
// callers have to find out for themselves whether the file is there.
std::string NativeShareController::StoreImageAndReturnFilePath(const std::string& fileName) {
    std::string name = fileName;
    if (name.empty())
        name = imageShareSprite && !imageShareSprite->name().empty() ? imageShareSprite->name() : "shareImage";
    // A name, never a path: whatever it says, the file stays in the temporary folder.
    if (const std::string plain = fs::path(name).filename().string(); plain.empty() || plain == "." || plain == "..") {
        engine::Log::Warning("NativeShareController", "not a file name:", name, "- using shareImage");
        name = "shareImage";
    } else {
        // Only the last part of a path is kept: "a/b" becomes "b". A name ending in a slash has no
        // last part and takes the branch above.
        name = plain;
    }
    const fs::path path = engine::Application::temporaryCachePath() / (name + ".png");
    // The old file goes first. If a later step fails, the path then leads to no file, rather than
    // to the picture of an earlier share under the same name.
    RemoveIfThere(path);

    // The sprite's texture comes first, then a texture left in shareImage, then the rendered store
    // picture. The choice is stored in shareImage, so until it is cleared further calls without a
    // sprite use the same picture.
    std::shared_ptr<engine::Texture2D> source;
    if (imageShareSprite && imageShareSprite->texture())
        source = shareImage = imageShareSprite->texture();
    else if (shareImage)
        source = shareImage;
    else if (StorePicture())
        source = shareImage = our_StoreImageText;
    if (!source) {
        engine::Log::Error("NativeShareController", "no share picture to write to", path.string());
        return path.string();
    }
    // The pixels go through a fresh ARGB32 texture, so that the encoder gets the same format
    // whatever the source uses.
    engine::Texture2D copy(source->width(), source->height(), engine::TextureFormat::ARGB32, false);
    if (engine::Status s = copy.SetPixels32(source->GetPixels32()); !s) {
        engine::Log::Error("NativeShareController", "cannot copy the share picture:", s.error());
        return path.string();
    }
    auto png = copy.EncodeToPNG();
    if (!png) {
        engine::Log::Error("NativeShareController", "cannot encode the share picture:", png.error());
        return path.string();
    }
    if (engine::Status s = engine::WriteFileAtomic(path, *png); !s)
        engine::Log::Error("NativeShareController", "cannot write", path.string() + ":", s.error());
    return path.string();
}

std::shared_ptr<engine::Texture2D> NativeShareController::LoadImageFromFilePath(const std::string& filePath) {
    auto bytes = engine::ReadFileBytes(filePath);
    if (!bytes) {
        engine::Log::Error("NativeShareController", "no picture file at", filePath);
        return nullptr;
    }
    // The size here is only a start; LoadImage fills the texture from the file's contents.
    auto picture = engine::Texture2D::Create(2, 2);
    if (engine::Status s = picture->LoadImage(*bytes); !s) {
        engine::Log::Error("NativeShareController", "cannot read the picture", filePath + ":", s.error());
        return nullptr;
    }
    return picture;
}

namespace {

// Where one target column (or row) reads the source: the two texels either side of the sample point, wrapped as
// the source wraps, and the weight of the second in 1/256.
struct Tap {
    int a, b;
    int weight;
};

// Works out the reads for one axis. For 4 target pixels from 8 texels, pixel 1 lies at 1 / 4 * 8 -
// 0.5 = 1.5, so it reads texels 1 and 2 with weight 128. Pixel 0 lies at -0.5 and reads texels -1
// and 0, the first of which the sampler wraps into range.
std::vector<Tap> Taps(int target, int sourceSize, const engine::TextureSampler& sampler, bool columns) {
    std::vector<Tap> taps(static_cast<std::size_t>(target));
    for (int i = 0; i < target; ++i) {
        // At the pixel's lower-left corner (i / target), shifted by half a texel to the texel centres.
        const float at = static_cast<float>(i) / static_cast<float>(target) * static_cast<float>(sourceSize) - 0.5f;
        // Floor, not a plain cast: -0.5 must give -1 with weight 128, where cutting towards zero
        // would give 0 and a negative weight.
        const int first = static_cast<int>(std::floor(at));
        // Rounding can give a full 256, which Mix handles: the first texel then counts for
        // nothing.
        const int weight = static_cast<int>(std::lround((at - static_cast<float>(first)) * 256.0f));
        taps[static_cast<std::size_t>(i)] = columns ? Tap{sampler.WrapX(first), sampler.WrapX(first + 1), weight}
                                                    : Tap{sampler.WrapY(first), sampler.WrapY(first + 1), weight};
    }
    return taps;
}

// (p * (256 - weight) + q * weight + 128) >> 8 for each channel, two channels a multiply: a 16-bit lane holds at
// most 255 * 256 + 128.
[[gnu::always_inline]] inline engine::Color32 Mix(engine::Color32 p, engine::Color32 q, int weight) {
    // The colours are treated as plain 32-bit words. The order of the channels inside does not
    // matter, since all four get the same arithmetic. For channel values 10 and 20 at weight 128
    // the result is (1280 + 2560 + 128) >> 8 = 15.
    const auto a = std::bit_cast<std::uint32_t>(p), b = std::bit_cast<std::uint32_t>(q);
    const auto w = static_cast<std::uint32_t>(weight), keep = 256 - w;
    const std::uint32_t evens = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
    // These channels are shifted down before the multiply, to leave room for the product. Its
    // upper byte then already sits where the channel belongs, so unlike the even ones they need no
    // shift back, only the mask.
    const std::uint32_t odds =
        (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u) & 0xFF00FF00u;
    return std::bit_cast<engine::Color32>(evens | odds);
}

}  // namespace

// Resamples to the exact target size, each axis on its own, so other proportions are stretched.
// The result is never null: for a size of zero or less it comes back without any picture drawn,
// and a failure to set the pixels is only logged.
std::shared_ptr<engine::Texture2D> NativeShareController::ScaleTexture(const engine::Texture2D& source, int targetWidth,
                                                                       int targetHeight) {
    auto scaled = std::make_shared<engine::Texture2D>(targetWidth, targetHeight, source.format());
    // Must come before the taps are built: a negative target would turn into a huge vector size,
    // and an empty source has no texels to read.
    if (source.width() <= 0 || source.height() <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return scaled;
    // The bilinear read of GetPixelBilinear at (x / W, y / H), with the taps worked out once per column and row.
    const engine::TextureSampler sampler = engine::TextureSampler::For(&source);
    const std::vector<Tap> columns = Taps(targetWidth, source.width(), sampler, true);
    const std::vector<Tap> rows = Taps(targetHeight, source.height(), sampler, false);
    const engine::PixelBuffer& texels = source.pixelData();
    // Texels lie row after row. The cast makes the product a size_t, so it cannot overflow an int
    // in a large picture.
    const auto at = [&](int x, int y) { return texels[static_cast<std::size_t>(y) * source.width() + x]; };
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
    std::size_t i = 0;
    // Rows are the outer loop because the target is filled in the same row-by-row order. Each
    // pixel takes three mixes: along the lower row, along the upper row, then between the two.
    for (const Tap& row : rows)
        for (const Tap& column : columns) {
            const engine::Color32 below = Mix(at(column.a, row.a), at(column.b, row.a), column.weight);
            const engine::Color32 above = Mix(at(column.a, row.b), at(column.b, row.b), column.weight);
            pixels[i++] = Mix(below, above, row.weight);
        }
    if (engine::Status s = scaled->SetPixels32(pixels); !s)
        engine::Log::Error("NativeShareController", "cannot resample:", s.error());
    scaled->Apply();
    return scaled;
}

void NativeShareController::PrintButtonClicked(const std::string& orientation, const std::string& screenType,
                                               const std::string& filePath) {
    // If no picture could be written, the path still comes back, the load below fails and the
    // print stops there.
    const std::string file = filePath.empty() ? StoreImageAndReturnFilePath("") : filePath;
    std::shared_ptr<engine::Texture2D> picture = LoadImageFromFilePath(file);
    if (!picture) {
        engine::Log::Error("NativeShareController", "nothing printed: cannot read", file);
        return;
    }
    auto scaled = ScaleTexture(*picture, kPrintWidth, kPrintHeight);
    auto png = scaled->EncodeToPNG();
    if (!png) {
        engine::Log::Error("NativeShareController", "cannot encode the print picture:", png.error());
        return;
    }
    const fs::path printFile = engine::Application::persistentDataPath() / "print.png";
    if (engine::Status s = engine::WriteFileAtomic(printFile, *png); !s) {
        engine::Log::Error("NativeShareController", "cannot write", printFile.string() + ":", s.error());
        return;
    }
    // Set only once the file has been written, so that clearPrintImage has the right file to
    // delete.
    CapturedImage_Path = printFile.string();
    const std::string jobName = Text("txt_gamename") + " " + screenType;
    std::string lowered = orientation;
    // The detour through unsigned char is needed because tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The printer's copy is taken before Print returns, so the clean-up below loses nothing.
    if (auto printed = engine::OutwardServices::Instance().Print({printFile, jobName, lowered}); !printed)
        engine::Log::Error("NativeShareController", "print of", CapturedImage_Path, "failed:", printed.error());
    // Both clean-ups are scheduled even when the print was refused, so the file and the picture do
    // not linger after a failure.
    Invoke("clearShareImage", 2.0f, [this] { clearShareImage(); });
    Invoke("clearPrintImage", 2.0f, [this] { clearPrintImage(); });
}

// Leaves our_StoreImageText alone, so the store picture need not be rendered again for the next
// share or print.
void NativeShareController::clearShareImage() {
    imageShareSprite.reset();
    shareImage.reset();
}

// An empty path means that nothing has been printed yet. The path is kept after the deletion, and
// a second call does no harm because a missing file is ignored.
void NativeShareController::clearPrintImage() {
    if (!CapturedImage_Path.empty())
        RemoveIfThere(CapturedImage_Path);
}
