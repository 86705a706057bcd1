/*
 * Runs one round of the colour-rain game, from enabling the screen to handing over the finished
 * picture. Enabling asks for a picture and its region map under one name; an accepted picture
 * starts a short countdown in Update, which opens play if `picture` reports itself ready. A tap
 * then goes through FloodFillAtPixel: region lookup, sound and particle feedback, a splat painted
 * into `picture`, an upload of the changed box and a completion check. Completion only unlocks the
 * next button, whose press clears the drops, swaps the screens and clones the board.
 * `isGameStarted` and `IsLevelCompleted` decide what taps and presses do.
 */
#include "game/modes/ShapeColorManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/content/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "game/canvas/GamePlayUI.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/modes/colorrain/ColorRainAudio.h"
#include "game/modes/colorrain/ColorRainImages.h"
#include "game/modes/colorrain/ColorRainSpawner.h"

namespace ShapeColor {

namespace {
constexpr const char* kLabel = "ShapeColorManager";
// The close panel belongs to the gameplay screen under this one; it draws over this screen (and under the
// transition overlay) while the game is up.
constexpr int kCloseOverRainOrder = 20;
}  // namespace

void ShapeColorManager::Awake() {
    Instance = this;
    // A raw image already set in the template is kept; the lookup only fills an unset one.
    if (engine::GameObject* image = imageObject.get(); image && !imageRawImage)
        imageRawImage = image->GetComponent<engine::RawImage>();
}

void ShapeColorManager::OnEnable() {
    GameStart();
    if (GameUIController* controller = GameUIController::Instance.get())
        if (engine::GameObject* close = controller->gameplayCloseTransform_UI.get()) {
            // Being last puts the panel above its siblings, and the raised layer below lifts it
            // over this screen.
            close->transform().SetAsLastSibling();
            close->SetActive(true);
            // `emplace` drops a layer left from an earlier enable before making the new one, so at
            // most one is held.
            closeOverRain_.emplace(*close, kCloseOverRainOrder);
        }
}

// Taps that arrive after this are refused by FloodFillAtPixel, and the close panel loses its
// raised order.
void ShapeColorManager::OnDisable() {
    isGameStarted = false;
    closeOverRain_.reset();
}

void ShapeColorManager::OnDestroy() {
    closeOverRain_.reset();
    // Cleared only if it still points here: another manager that took over in its own Awake stays
    // registered.
    if (Instance.get() == this)
        Instance = nullptr;
}

// A bundle set on the component wins over the shared one. The result is a plain pointer that the
// caller does not own, and it is null when there is no bundle manager.
const engine::Bundle* ShapeColorManager::Bundle() const {
    if (bundle)
        return bundle.get();
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    if (!bundles) {
        engine::Log::Error(kLabel, "LoadImageFromBundle: AssetBundleManager.Instance is null.");
        return nullptr;
    }
    return bundles->GetAssetBundle(AssetBundleManager::ColorRainModeBundle).get();
}

void ShapeColorManager::GameStart() {
    StartLoadingNewImage();
}

// The flags and `picture` are reset before the loads are asked for, because the callbacks write
// into `picture`; a reset after them could wipe a result that had already arrived. The tap
// counters are not reset here and run on from picture to picture.
void ShapeColorManager::StartLoadingNewImage() {
    isGameStarted = false;
    IsLevelCompleted = false;
    hasReachedNinetyPercent = false;
    imageName = GetNextImageName();
    picture = ColorRainPicture();
    const engine::Bundle* source = Bundle();
    LoadImage::LoadImageFromBundle(source, imageName, [this](auto texture) { OnPictureLoaded(std::move(texture)); });
    LoadImage::LoadPNGFromBundle(source, imageName, [this](auto texture) { OnRegionMapLoaded(std::move(texture)); });
}

void ShapeColorManager::OnPictureLoaded(std::shared_ptr<engine::Texture2D> texture) {
    if (!texture)
        return;  // logged by the load; the game does not start
    // The picture must be accepted before it is shown. A refusal returns before the countdown is
    // set, so this load does not start play.
    if (engine::Status s = picture.SetPicture(texture->width(), texture->height(), texture->GetPixels32()); !s) {
        engine::Log::Error(kLabel, "picture", imageName, "refused:", s.error());
        return;
    }
    imageTexture = texture;
    if (engine::RawImage* image = imageRawImage.get())
        image->SetTexture(imageTexture);
    Play("Image Entry");
    // The countdown runs from the picture's arrival, not the map's; whether the map made it is
    // checked when the time is up. At 60 frames a second that is about 30 updates.
    startIn_ = 0.5f;
}

void ShapeColorManager::OnRegionMapLoaded(std::shared_ptr<engine::Texture2D> texture) {
    if (!texture)
        return;
    // The map is read as data and not shown: its colours tell the regions apart, and alpha 0 marks
    // a place that belongs to none.
    if (engine::Status s = picture.SetRegionMap(texture->width(), texture->height(), texture->GetPixels32()); !s) {
        // A map of another size would put every tap in the wrong region: the picture is not played.
        engine::Log::Error(kLabel, "region map", imageName + ".bytes", "refused:", s.error());
        return;
    }
    loadedPNGImage = texture;
}

void ShapeColorManager::Update() {
    if (startIn_ < 0)
        return;
    startIn_ -= engine::Time::unscaledDeltaTime();
    if (startIn_ <= 0) {
        // Without this a value of exactly 0 would pass the guard above again, and the start check
        // would run on later frames too.
        startIn_ = -1;
        isGameStarted = picture.Ready();
        if (!isGameStarted)
            engine::Log::Error(kLabel, "picture", imageName, "has no usable region map: the game does not start");
    }
}

// The size is zero until a picture is accepted, so a caller that divides by it must check first.
engine::Vector2 ShapeColorManager::GetImageSize() const {
    if (!picture.HasPicture())
        return {0, 0};
    return {float(picture.width()), float(picture.height())};
}

void ShapeColorManager::FloodFillAtPixel(PixelPoint pixel, const std::string& colorName) {
    if (!isGameStarted) {
        engine::Log::Warning(kLabel, "FloodFillAtPixel: isGameStarted is false");
        return;
    }
    if (!picture.Ready()) {
        engine::Log::Warning(kLabel, "FloodFillAtPixel failed: texture not ready.");
        return;
    }
    if (!picture.Inside(pixel)) {
        engine::Log::Info(kLabel, "FloodFillAtPixel out of bounds: (" + std::to_string(pixel.x) + ", " +
                                      std::to_string(pixel.y) + ")");
        return;
    }
    // The region is looked up at the centre given by TapCentre and the splat is placed there too,
    // while the particle effect uses the tapped pixel itself.
    const PixelPoint centre = picture.TapCentre(pixel);
    debugColor = picture.Region(centre);
    if (debugColor.a == 0) {
        OnWrongClickedArea();
        return;
    }
    // The tap counts and gets its feedback before any paint, so with no splat shapes it still
    // cheers but neither paints nor checks completion.
    OnCorrectTap(pixel, colorName);
    if (fillShapeSprites.empty())
        return;
    const SplatShape& shape = fillShapeSprites[size_t(engine::Random::Range(0, int(fillShapeSprites.size())))];
    const PixelBox box = picture.ApplyShapeSplat(centre, debugColor, currentSelectedColor, shape);
    // The box's maximum edges are inclusive, hence the + 1 in the sizes: minX 10 and maxX 14 give
    // a width of 5.
    if (!box.empty() && imageTexture) {
        // Only the splat's box goes back into the shown texture.
        const int w = box.maxX - box.minX + 1, h = box.maxY - box.minY + 1;
        std::vector<engine::Color32> rows(size_t(w) * size_t(h));
        // Packs the box's rows tightly. In a picture 100 wide with minX 10 and minY 3, row y = 2
        // is read from index 10 + 100 * 5 = 510 and, at a box width of 5, written at 10.
        for (int y = 0; y < h; ++y)
            std::copy_n(picture.colors().begin() + (box.minX + picture.width() * (box.minY + y)), w,
                        rows.begin() + w * y);
        if (engine::Status s = imageTexture->SetPixels32(box.minX, box.minY, w, h, rows); !s)
            engine::Log::Error(kLabel, "the splat did not reach the picture:", s.error());
        imageTexture->Apply(false);
    }
    CheckFillCompletion();
}

void ShapeColorManager::OnCorrectTap(PixelPoint tapped, const std::string& colorName) {
    ++correctTaps_;
    // The effect is found by name, so "Red" looks for a child "Red_Color_Particle"; a colour
    // without one is skipped. Picture pixels are used directly as anchored units.
    if (engine::GameObject* parent = CorrectParticleParent.get())
        if (engine::Transform* effect = parent->transform().Find(colorName + "_Color_Particle"))
            if (effect->gameObject().rectTransform())
                effect->gameObject().rectTransform()->SetAnchoredPosition({float(tapped.x), float(tapped.y)});
    // An empty answer means that this tap gets no cheer, and `lastVoice_` keeps the earlier one.
    if (std::string cheer = voices_.OnCorrectTap(); !cheer.empty()) {
        lastVoice_ = cheer;
        if (cheer == TapVoices::kSuperb)
            PlayVoiceLine(cheer);  // a line of the current language's voice pack
        else
            Play(cheer);
    }
    AudioPlayer* audio = gameObject().GetComponent<AudioPlayer>();
    // The rotation is made at the first correct tap that has clips and then kept, so its sequence
    // carries on from tap to tap.
    if (audio && !audio->SplashaudioClips.empty()) {
        if (!splashes_)
            splashes_ = std::make_unique<ClipRotation>(audio->SplashaudioClips);
        Play(splashes_->Next());
    }
}

void ShapeColorManager::OnWrongClickedArea() {
    ++wrongTaps_;
    if (std::string line = voices_.OnWrongTap(); !line.empty()) {
        lastVoice_ = line;
        Play(line);
    }
}

// Plays through an audio source of its own instead of the AudioPlayer, so it checks the sound
// setting itself. The source is added on first use and reused afterwards.
void ShapeColorManager::PlayVoiceLine(const std::string& title) {
    if (AudioManager* sound = AudioManager::Instance.get(); sound && !sound->SoundStatus)
        return;
    auto clip = AssetBundleManager::LoadAudioFromAssetBundle(title);
    if (!clip) {
        engine::Log::Warning(kLabel, "no voice line", title, "in the current language's pack");
        return;
    }
    engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
    if (!source)
        source = &gameObject().AddComponent<engine::AudioSource>();
    source->PlayOneShot(clip);
}

void ShapeColorManager::Play(const std::string& clip) {
    if (AudioPlayer* audio = gameObject().GetComponent<AudioPlayer>())
        audio->PlayAudio(clip);
}

// The flag makes completion fire once per picture, although painting may go on afterwards;
// StartLoadingNewImage clears it. A picture with no fillable pixels is never judged complete.
void ShapeColorManager::CheckFillCompletion() {
    if (hasReachedNinetyPercent || picture.totalFillablePixels() == 0)
        return;
    if (picture.Reached(imageName)) {
        hasReachedNinetyPercent = true;
        OnImageCompleted();
    }
}

void ShapeColorManager::OnImageCompleted() {
    // From here on a press of the next button finishes the level instead of leaving the mode.
    IsLevelCompleted = true;
    Play("Image Done_end");
    OnNextButtonEnable();
}

void ShapeColorManager::OnNextButtonEnable() {
    if (engine::GameObject* next = nextButtonTransform.get()) {
        next->transform().SetLocalScale({1, 1, 1});
        next->SetActive(true);
    }
}

void ShapeColorManager::OnNextButtonPress() {
    GameUIController* controller = GameUIController::Instance.get();
    StackManager* stack = StackManager::Instance.get();
    if (!IsLevelCompleted) {
        // Before the picture is finished the button leaves the mode.
        if (controller)
            controller->IsSliderCall = true;
        if (stack)
            stack->OnBackButtonPressed(true);
        return;
    }
    // Play stops before the screens change, so a late tap cannot paint into the finished picture.
    isGameStarted = false;
    closeOverRain_.reset();  // the level-complete screen has the close panel in its usual place
    if (ColorRainSpawner* spawner = gameObject().GetComponentInChildren<ColorRainSpawner>(true))
        spawner->StopSpawningAndClearDrops();
    if (stack) {
        stack->PopScreeen();
        stack->SpawnUIScreen("LevelComplete", false, true);
    }
    cloneBoardForSaptureScreen();
    if (controller)
        controller->StartCoroutine(controller->EnableGameplayClose());
}

// The copy gets the board's parent and a fixed layout of its own, so the original board is left as
// it is. If there is no board or the copy fails, `CapturedBoard` keeps its earlier value.
void ShapeColorManager::cloneBoardForSaptureScreen() {
    engine::GameObject* board = PrimaryBoard.get();
    if (!board)
        return;
    engine::GameObject* made = engine::Instantiate(*board, board->transform().parent());
    if (!made)
        return;
    engine::GameObject& clone = *made;
    clone.SetName("CloneBoard");
    for (const char* name : {"ImageSecondary", "Image"})
        if (engine::Transform* child = clone.transform().Find(name); child && child->gameObject().rectTransform())
            child->gameObject().rectTransform()->SetSizeDelta({838, 616});
    if (engine::Transform* frame = clone.transform().Find("Board"))
        frame->gameObject().SetActive(false);
    if (engine::RectTransform* rect = clone.rectTransform()) {
        rect->SetAnchoredPosition({-30, 0});
        rect->SetLocalScale({1, 1, 1});
    }
    // The level-complete screen hands the copy to the capture camera, which draws and saves the picture without
    // its frame.
    CapturedBoard = &clone;
}

bool ShapeColorManager::OnBackButton() {
    if (!InputController::canInput())
        return false;
    GameUIController* controller = GameUIController::Instance.get();
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    // The next button sets this flag before it asks the stack to go back; it takes the place of
    // the second press, so no exit toast is needed.
    bool fromSlider = controller && controller->IsSliderCall;
    // The gameplay screen is asked first and the controller only in its absence; with neither, the
    // toast counts as not shown.
    bool toastShown = gameplay ? gameplay->isExitToastShown() : controller && controller->isExitToastShown();
    if (!toastShown && !fromSlider) {
        if (gameplay)
            gameplay->ShowExitToast();
        else if (controller)
            controller->ShowExitToast();
        return false;
    }
    // Input is closed before the closing coroutine starts, so another back press during that
    // second stops at the gate above.
    InputController::Instance()->DisableInputForDelay(1.0f);
    if (controller)
        controller->StartCoroutine(controller->CloseColorRainMode());
    return true;
}

}  // namespace ShapeColor
