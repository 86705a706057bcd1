// The canvas's water-reveal side: the line art and the colour image of a picture, the water brush and its particle,
// the first-use help and the mascot's entrance, the reveal test after each stroke, the completion effect, and
// clearing a picture's saved images.
#include <filesystem>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/pool/EffectPool.h"
#include "engine/render/ArtService.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/brush/BrushLoader.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/pinselo/OutlineLayerController.h"
#include "game/canvas/water/RevealCount.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/documents/XMLParser.h"
#include "game/core/effects/ParticleSpawner.h"
#include "game/core/input/InputController.h"
#include "game/flow/BundleImageHandler.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kLog = "WaterWow";

// Up to six digits keeps std::stoi within the range of int and free of exceptions: "12" gives 12,
// while "1234567" and "cat1" are refused before the conversion. Leading zeros pass, so "007" is
// tested as 7, and "0" fails the lower bound. A name that fails is loaded by LoadWaterWowImages as
// a built-in picture.
bool IsPackWaterPicture(const std::string& name) {
    if (name.empty() || name.size() > 6 || name.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int id = std::stoi(name);
    return id >= 1 && id <= BundleImageHandler::imagesInBundleWaterWow;
}

// Returns null when no runtime is current or when the art can't be rendered, and the caller treats
// both as a missing image.
std::shared_ptr<engine::Texture2D> BuiltIn(const std::string& path) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime)
        return nullptr;
    auto rendered = runtime->Service<engine::ArtService>().Render(path, CanvasController::OutlineWidth,
                                                                  CanvasController::OutlineHeight);
    if (!rendered)
        return nullptr;  // the art service has logged why
    // The cached texture is shared; the canvas names its textures, so it gets a copy of its own.
    auto copy =
        std::make_shared<engine::Texture2D>((*rendered)->width(), (*rendered)->height(), engine::TextureFormat::RGBA32);
    copy->mutablePixelData() = (*rendered)->pixelData();
    copy->Apply();
    return copy;
}

// Gives null for a missing asset and for one that doesn't decode; only the second is logged here,
// since LoadWaterWowImages reports the picture as a whole.
std::shared_ptr<engine::Texture2D> FromBundle(const engine::Bundle& bundle, const std::string& asset) {
    auto bytes = bundle.LoadBytes(asset);
    if (!bytes)
        return nullptr;
    // The real size is known only once the bytes are decoded, so the texture starts at one pixel.
    auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32);
    if (engine::Status decoded = texture->LoadImage(*bytes); !decoded) {
        engine::Log::Error(kLog, "asset", asset, "does not decode:", decoded.error());
        return nullptr;
    }
    return texture;
}

// The pointer leads into the controller's own list, and DeleteImageFromPath erases and appends
// records there. Use it at once and look it up again after a wait instead of keeping it.
ImageData* RecordOf(const std::string& name) {
    GameUIController* controller = GameUIController::Instance.get();
    if (!controller)
        return nullptr;
    for (ImageData& record : controller->waterWowimageDataList)
        if (record.ImageName == name)
            return &record;
    return nullptr;
}

}  // namespace

// Picks the source by the picture's name, sets both textures, then hands over to
// SetPatternForWaterWow. A missing bundle leaves both images null and so ends in the same FailLoad
// as a missing asset.
engine::Routine CanvasController::LoadWaterWowImages() {
    const std::string name = SelectedImageName;
    std::shared_ptr<engine::Texture2D> lineArt, colour;
    if (IsPackWaterPicture(name)) {
        std::shared_ptr<const engine::Bundle> bundle =
            BundleImageHandler::ReturnBundleBasedOnNameImageName(name, "WaterWow");
        if (bundle) {
            const std::string& pack = bundle->name();
            // This one pack holds its assets under full paths with extensions, the others under
            // bare names. Picture "12" is read here as
            // "assets/assetbundle/imagesbundle_1/waterwow/12.png" and "12_1.jpg" beside it, but
            // from another pack as "12" and "12_1".
            if (pack == "imagesbundle_1") {
                const std::string stem = "assets/assetbundle/" + pack + "/waterwow/" + name;
                lineArt = FromBundle(*bundle, stem + ".png");
                colour = FromBundle(*bundle, stem + "_1.jpg");
            } else {
                lineArt = FromBundle(*bundle, name);
                colour = FromBundle(*bundle, name + "_1");
            }
        }
    } else {
        lineArt = BuiltIn("Texture/WaterWow/" + name);
        colour = BuiltIn("Texture/WaterWow/" + name + "_1");
    }
    // Both images or none: without the colour image the load would wait for ever, without the line art the
    // picture could be neither restored nor saved.
    if (!lineArt || !colour) {
        FailLoad("water picture " + name + " lacks its " + std::string(!lineArt ? "line art" : "colour image"));
        co_return;
    }
    // WaterRevealTest takes the picture's name from the line art to find its record, so this must
    // be the bare name without a suffix.
    lineArt->SetName(name);
    colour->SetName(name + "_1");
    OutlineTexture = lineArt;
    RegionTexture = colour;
    OutlineResult = PinseloPro::Vectrine::ImportResult::Done;
    // ShowImageRevealedParticle switches the outline layer off when a picture is finished, so the
    // next picture has to switch it on again.
    if (OutlineLayerController)
        OutlineLayerController->gameObject().SetActive(true);
    // Started last because the brush settings read RegionTexture, which has just been set.
    StartCoroutine(SetPatternForWaterWow());
}

engine::Routine CanvasController::SetPatternForWaterWow() {
    // 1. The water brush over the colour image, invisible until the first stroke (or the help) shows it.
    if (!patternbrush) {
        if (auto loaded = Pinselo::Tools::BrushLoader::Load("Water Reveal"))
            patternbrush = *loaded;
        else
            engine::Log::Error(kLog, "the water brush is missing:", loaded.error());
    }
    // The leading colons name the type, because inside this class plain LineConfig is the member
    // that refers to it.
    if (::LineConfig* config = LineConfig.get()) {
        auto& settings = *config->settings;
        settings.Color.SetColor({1, 1, 1, 1});
        // Set after the colour, which itself carries an alpha of one.
        settings.Color.SetAlpha(0);
        settings.Texture = RegionTexture;
        settings.Brush = patternbrush;
        settings.ModeType = "WaterWow";
    }
    // 2. The water particle beside the canvas, made once.
    engine::Transform* home = transform().parent();
    // Found by name under the canvas's parent, so the copy made for an earlier picture is used
    // again. The SetName below is what makes this search succeed next time.
    engine::Transform* particle = home ? home->Find("water_particle") : nullptr;
    if (!particle) {
        if (engine::GameObject* made = engine::TemplateRegistry::Instantiate("Prefabs/water_particle", home)) {
            made->SetName("water_particle");
            made->transform().SetLocalScale({30, 30, 30});
            made->transform().SetLocalPosition({0, 0, 0});
            particle = &made->transform();
        }
    }
    SelectedParticle = particle ? &particle->gameObject() : nullptr;

    GameUIController* controller = GameUIController::Instance.get();
    // An unset preference reads as 0, so the help runs until the value 1 has been stored. Help and
    // mascot entrance exclude each other: a first visit gets only the help.
    if (PlayerPrefs::GetInt(game::prefs::kWaterWowModeHelp, 0) == 0) {
        // 3. The first-use help: the hand paints the demonstration with the colour shown.
        co_await engine::WaitForSeconds(1);
        InputController::Instance()->DisableInput();
        if (engine::Animator* hand = controller ? controller->SpwanHelpContent(false) : nullptr) {
            hand->SetEnabled(true);
            engine::Transform* holder = hand->gameObject().transform().parent();
            if (engine::RectTransform* rect = holder ? holder->gameObject().rectTransform() : nullptr)
                rect->SetAnchoredPosition3D({0, -40, 0});
            if (hand->gameObject().activeInHierarchy())
                hand->SetTrigger("WaterWow_help");
        } else {
            InputController::Instance()->EnableInput();  // no hand: no help to wait for
        }
        // Fetched anew because the earlier pointer was taken before the wait of one second.
        if (::LineConfig* config = LineConfig.get()) {
            config->settings->Color.SetAlpha(1);
            config->settings->IsHelpDone = true;
        }
        co_await engine::WaitForSeconds(3);
        // Stored only after the three seconds, so a routine that ends before this point leaves the
        // help to be shown again. It is also stored when no hand could be made.
        PlayerPrefs::SetInt(game::prefs::kWaterWowModeHelp, 1);
    } else if (controller && controller->IsDirectFromMode && GamePlayUI::Instance) {
        // 4. The mascot's entrance when the mode was started straight from the menu.
        if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
            mascot->LionEntryAnimation();
        co_await engine::WaitForSeconds(2);
        // Looked up again, as the controller may have gone during the two seconds.
        if (GameUIController* again = GameUIController::Instance.get())
            again->IsDirectFromMode = false;
    }
    // 5. A revealed picture offers to start again.
    const ImageData* record = RecordOf(SelectedImageName);
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    engine::GameObject* close = gameplay ? gameplay->gameplayCloseTransform.get() : nullptr;
    if (record && record->isfullcompleted && close && close->transform().parent()) {
        // This path equals ClearCanavs::kTemplate, under which the popup's builder is registered.
        // The popup is placed beside the close panel under the same parent and rises from 100 to
        // 122 in 0.2 seconds.
        if (engine::GameObject* clear = engine::TemplateRegistry::Instantiate("Prefabs/UIScreens/ClearImageContent",
                                                                              close->transform().parent())) {
            clear->SetName("ClearImageContent");
            if (engine::RectTransform* rect = clear->rectTransform()) {
                rect->SetAnchoredPosition3D({0, 100, 0});
                engine::tween::AnchorPos3D(*rect, {0, 122, 0}, 0.2f);
            }
            clear->transform().SetLocalScale({1, 1, 1});
            clear->SetActive(true);
        }
    }
}

// Marks the canvas as having changes to save, except for a picture that is already complete, then
// measures the paint and passes the count to OnRevealCount. The flag is settled before the paint
// is checked, so it changes even when there is no paint texture.
void CanvasController::WaterRevealTest() {
    IsDoSaveChangesCalled = true;
    const std::string name = OutlineTexture ? OutlineTexture->name() : SelectedImageName;
    if (const ImageData* record = RecordOf(name); record && record->isfullcompleted)
        IsDoSaveChangesCalled = false;
    const std::shared_ptr<engine::RenderTexture> paint = PaintTexture();
    if (!paint)
        return;
    const int white = game::water::WhitePixelsAt128(*paint);
    engine::Log::Info(kLog, "count== " + std::to_string(white));
    OnRevealCount(white);
}

// The fewer white pixels remain, the more is revealed. A count of 9000 changes nothing, 6000 marks
// the picture as half revealed, 200 sets the brush alpha to one without finishing, and 120
// finishes the picture.
void CanvasController::OnRevealCount(int white) {
    if (white > 200) {
        if (white < 6001)
            IsHalfImageRevealed = true;
        return;
    }
    if (::LineConfig* config = LineConfig.get())
        config->settings->Color.SetAlpha(1);
    if (white > 120)
        return;
    IswaterWowModeimageCompleted = true;
    ShowImageRevealedParticle();
    // A finished picture no longer counts as half revealed, so the two flags don't stand together.
    IsHalfImageRevealed = false;
    // The colour image follows a tenth of a second after the effect has started and the outline
    // has been hidden.
    Invoke("RevealedImage", 0.1f, [this] { RevealedImage(); });
}

// Copies the whole colour image over the paint, which also fills the last spots the brush has
// missed: completion allows up to 120 white pixels. Does nothing if either texture has gone by the
// time the delayed call runs.
void CanvasController::RevealedImage() {
    const std::shared_ptr<engine::RenderTexture> paint = PaintTexture();
    if (paint && RegionTexture)
        engine::Graphics::Blit(*RegionTexture, paint.get());
}

void CanvasController::ShowImageRevealedParticle() {
    if (OutlineLayerController)
        OutlineLayerController->gameObject().SetActive(false);
    // The splash comes from a pool and may carry an earlier position and scale, so both are set
    // before it is switched on.
    if (engine::GameObject* splash = ParticleSpawner::Pool().Spawn("image_complete_water", transform().parent())) {
        splash->transform().SetLocalPosition({0, 0, 1});
        splash->transform().SetLocalScale({80, 80, 80});
        splash->SetActive(true);
    }
    AudioManager* audio = AudioManager::Instance.get();
    // Without an audio manager the sound counts as enabled.
    if (Imagecomplete_waterwow && (!audio || audio->isSoundEnabled()))
        if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
            music->PlayOtherClip(Imagecomplete_waterwow);
}

// Clears the paint, then deletes the picture's file from both folders. The record is renewed only
// after a file has really been deleted; with no file in either folder it stays as it was.
void CanvasController::DeleteImageFromPath() {
    ClearCanvs();
    GameUIController* controller = GameUIController::Instance.get();
    const std::string root = game::XMLParser::persistant_path();
    for (const char* folder : {"WaterWowCompleteMode", "WaterWowMode"}) {
        const std::filesystem::path file = std::filesystem::path(root) / folder / (SelectedImageName + ".png");
        // The overloads taking an error code report failure through it and don't throw.
        std::error_code error;
        if (!std::filesystem::exists(file, error))
            continue;
        if (!std::filesystem::remove(file, error)) {
            engine::Log::Error(kLog, "could not delete", file.string(), ":", error.message());
            // A file that can't be deleted keeps its record, and the loop still tries the other
            // folder.
            continue;
        }
        if (!controller)
            continue;
        // The old record goes before the new one is added, so the name stays unique even when both
        // folders held a file and this runs twice. The renewed record moves to the end of the
        // list.
        auto& list = controller->waterWowimageDataList;
        auto found = std::find_if(list.begin(), list.end(),
                                  [this](const ImageData& record) { return record.ImageName == SelectedImageName; });
        if (found != list.end())
            list.erase(found);
        list.emplace_back(SelectedImageName, false, false, 3, true, true);
    }
}
