// The tool panel's core: its life on the screen, the tool switch, the canvas it creates, Next, undo and clear.
#include "game/canvas/CommonMode.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/UndoManager.h"
#include "game/canvas/panel/ChangeBrushOnClick.h"
#include "game/canvas/panel/ChangeColorOnClick.h"
#include "game/canvas/panel/ToolNames.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/preferences/PreferenceKeys.h"

using game::ChildrenOf;

using engine::GameObject;
using engine::Ref;
namespace tween = engine::tween;
namespace tools = game::toolnames;

// --- small helpers ------------------------------------------------------------------------------------------------

std::vector<Ref<GameObject>> game::ChildrenOf(const GameObject& parent) {
    // Returns a snapshot of references, so a routine can wait between two children, as
    // ModePanelButtonAnimtion does, and find a destroyed one as null.
    std::vector<Ref<GameObject>> children;
    for (engine::Transform* child : parent.transform().children())
        children.emplace_back(&child->gameObject());
    return children;
}

// Empty without a controller, in which case OnEnable leaves every mode flag false.
std::string CommonMode::ModeName() const {
    GameUIController* controller = GameUIController::Instance.get();
    return controller ? controller->CurrentModeType : std::string();
}

// The stored preference counts only in the fill-colour mode; in other modes a value of 1 has no
// effect.
bool CommonMode::AllowOutsideLines() const {
    return IsFillColorMode && engine::PlayerPrefs::GetInt(game::prefs::kAllowpaintOutsideBorderLine, 0) == 1;
}

bool CommonMode::GateOpen() const {
    return InputController::canInput();
}

void CommonMode::CloseGate(float seconds) const {
    InputController::Instance()->DisableInputForDelay(seconds);
}

void CommonMode::ClickSound(bool swap) const {
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound(swap);
}

// Handles two layouts. The row named like its tool lies either directly in the tool's container
// (Content/tool/tool) or one holder deeper (Content/tool/holder/tool); the direct one wins. Null
// means that there is no such row.
GameObject* CommonMode::FindRow(const std::string& tool) const {
    if (!Content)
        return nullptr;
    engine::Transform* container = Content->transform().Find(tool);
    if (!container)
        return nullptr;
    if (engine::Transform* row = container->Find(tool))
        return &row->gameObject();
    for (engine::Transform* holder : container->children())
        if (engine::Transform* row = holder->Find(tool))
            return &row->gameObject();
    return nullptr;
}

GameObject* CommonMode::ToolButton(const std::string& tool) const {
    if (!Top_ColorBox)
        return nullptr;
    engine::Transform* button = Top_ColorBox->transform().Find(tool);
    return button ? &button->gameObject() : nullptr;
}

GameObject* CommonMode::RowButton(int index) const {
    GameObject* row = CurrentSelectedMode.get();
    // Valid indices run from 0 to childCount minus 1, so a row of 18 buttons accepts 0 to 17. A
    // bad index or a missing row is logged and gives null, which callers must expect.
    if (!row || index < 0 || index >= row->transform().childCount()) {
        engine::Log::Error("CommonMode", "the row " + (row ? row->name() : std::string("(none)")) + " has no button " +
                                             std::to_string(index));
        return nullptr;
    }
    return &row->transform().GetChild(index)->gameObject();
}

std::string CommonMode::CurrentRowName() const {
    return CurrentSelectedMode ? CurrentSelectedMode->name() : "";
}

// Particles live beside the canvas and not in the panel, so disabling the panel doesn't hide them
// and OnDisable has to do it.
engine::Transform* CommonMode::ParticleHome() const {
    return Canvas ? Canvas->gameObject().transform().parent() : nullptr;
}

// Copies are recognised by the template's name alone, so two templates with the same name would
// share one copy.
GameObject* CommonMode::FindParticleCopy(const GameObject& particleTemplate) const {
    engine::Transform* home = ParticleHome();
    engine::Transform* copy = home ? home->Find(particleTemplate.name()) : nullptr;
    return copy ? &copy->gameObject() : nullptr;
}

// Doesn't look for an existing copy: call FindParticleCopy first, or a second object of the same
// name appears. The copy comes back switched on.
GameObject& CommonMode::MakeParticleCopy(const GameObject& particleTemplate) {
    GameObject* copy = engine::Instantiate(particleTemplate, ParticleHome());
    copy->SetName(particleTemplate.name());
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale({70, 70, 70});
    copy->SetActive(true);
    return *copy;
}

// A null brush is passed on as it is, which happens when the pressed button carries no brush.
// Without a canvas or its line settings the choice is dropped.
void CommonMode::SetBrush(const BrushPtr& chosen) {
    if (Canvas && Canvas->LineConfig)
        Canvas->LineConfig->settings->Brush = chosen;
}

// Colour and texture are replaced together, so a null texture removes the one before it.
void CommonMode::SetPaint(engine::Color colour, std::shared_ptr<engine::Texture> texture) {
    if (!Canvas || !Canvas->LineConfig)
        return;
    Canvas->LineConfig->settings->Color.SetColor(colour);
    Canvas->LineConfig->settings->Texture = std::move(texture);
}

// Stickers take a margin of 0 with the bounds on. Other tools have the bounds off, with a margin
// of 0 in the tap-to-fill and number modes and 1000 elsewhere. It must run after each tool switch,
// since the result depends on the tool.
void CommonMode::RecomputeInput(bool stickers) {
    if (!Canvas)
        return;
    if (stickers) {
        Canvas->InputTresholdMargin = 0;
        Canvas->SetInputBounds(true);
        return;
    }
    Canvas->InputTresholdMargin = (IsTapToFillMode || Is123Mode) ? 0 : 1000;
    Canvas->SetInputBounds(false);
}

// --- life on the screen -----------------------------------------------------------------------------------------

void CommonMode::Awake() {
    Instance = this;
}

void CommonMode::OnEnable() {
    // The gameplay screen calls OnNextButtonClicked from its Next button; the panel holds no subscription of its own.
    IsTapToFillMode = IsGlowMode = IsFillColorMode = Is123Mode = IsBlankSheetMode = false;
    // The flags were all lowered first because the panel can be enabled again under another mode.
    // At most one is raised here; an unknown mode name raises none.
    const std::string mode = ModeName();
    if (mode == "TapToFill") {
        IsTapToFillMode = true;
        if (BrushSizeContent)
            BrushSizeContent->SetActive(false);
    } else if (mode == "FillColors") {
        IsFillColorMode = true;
    } else if (mode == "GlowMode") {
        IsGlowMode = true;
    } else if (mode == "BlankSheet") {
        IsBlankSheetMode = true;
    } else if (mode == "ColorsByNumbers") {
        Is123Mode = true;
    }
}

void CommonMode::Start() {
    StartCoroutine(StartSequence());
}

// Brings the panel up in order: help state, canvas, slide-in, default paint, help content, then
// the settings for the chosen row. It waits several times, so objects that may vanish are held as
// references and tested again.
engine::Routine CommonMode::StartSequence() {
    GameUIController* controller = GameUIController::Instance.get();
    if (GamePlayUI* screen = GamePlayUI::Instance.get())
        screen->EnableCloseButton();
    // A result of 0 means that help is still to be shown; the arrow and the highlight stay hidden
    // until a tool is chosen.
    if (controller && controller->CheckIsHelpAvailable("") == 0) {
        IshelpPendig = true;
        if (Arrow)
            Arrow->SetActive(false);
        if (Selected_Bg)
            Selected_Bg->SetActive(false);
        SetColorPanelForHelp();
    }
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    // The resting position of the tool column, which OnNextButtonClicked later leaves for 280 or
    // 770.
    const float slideIn = (IsGlowMode || Is123Mode) ? 0 : -100;
    Ref<GameObject> content = Content;
    auto slide = [content, slideIn](float delay) {
        if (GameObject* body = content.get(); body && body->rectTransform())
            tween::AnchorPosX(*body->rectTransform(), slideIn, 0.4f).SetDelay(delay);
    };
    // Coming from the picture screen, the canvas is made or found here and the column slides in
    // after half a second. Otherwise the controller's canvas is taken over as it is.
    if (controller && controller->IsFromSelectPictureScreen) {
        co_await EnablePinselo(0);
        slide(0.5f);
        StartCoroutine(SetSketpenData());
        if (Canvas && Canvas->LineConfig)
            Canvas->LineConfig->settings->IsAnyHelpPending = IshelpPendig;
        SetPatternDefaultColor(17);
        co_await engine::NextFrame{};
        // Lowered one frame later, so whatever else runs in this frame still sees where the player
        // came from.
        controller->IsFromSelectPictureScreen = false;
    } else {
        if (controller && controller->PinseloCanvas)
            Canvas = controller->PinseloCanvas;
        // The slide starts after 3.2 seconds and takes 0.4, so it ends at 3.6, before the wait of
        // 4 seconds below lets the help content appear.
        slide(3.2f);
        StartCoroutine(SetSketpenData());
        if (Canvas && Canvas->LineConfig)
            Canvas->LineConfig->settings->IsAnyHelpPending = IshelpPendig;
        SetPatternDefaultColor(17);
        co_await engine::WaitForSeconds(4);
    }
    if (Canvas)
        Canvas->SelectedNumber = 0;
    SpwanHelpContent();
    if (Canvas && Canvas->LineConfig) {
        auto& settings = *Canvas->LineConfig->settings;
        // Cleared first so that without a selected row the setting is empty and doesn't keep the
        // tool of an earlier screen.
        settings.SelectedMode.clear();
        settings.ModeType = ModeName();
        if (CurrentSelectedMode) {
            CurrentSelectedMode->SetActive(true);
            settings.SelectedMode = CurrentSelectedMode->name();
        }
    }
    co_await engine::WaitForSeconds(0.3f);
    if (controller && controller->CheckIsHelpAvailable("") != 0)
        SetDefaultAnimation();
}

// Makes sure that there is a canvas, gives it the starting brush and starts the loading of its
// textures. The loading routine runs on the canvas itself, not on the panel.
engine::Routine CommonMode::EnablePinselo(float Delay) {
    if (Delay > 0)
        co_await engine::WaitForSeconds(Delay);
    GameUIController* controller = GameUIController::Instance.get();
    // Must be read before EnsurePinselo, after which a canvas exists either way. Only a newly made
    // one gets its root scaled and remembered in Pinselo.
    const bool existed = controller && controller->PinseloCanvas;
    CanvasController* canvas = game::pinselo::EnsurePinselo();
    if (!canvas)
        co_return;  // logged by the template
    Canvas = canvas;
    if (!existed) {
        engine::Transform* root = canvas->gameObject().transform().parent();
        if (root) {
            root->SetLocalScale({1, 1, 1});
            Pinselo = &root->gameObject();
        }
    }
    // An existing canvas may have been hidden, so its parent is switched on before the loading
    // routine starts.
    if (engine::Transform* parent = canvas->gameObject().transform().parent())
        parent->gameObject().SetActive(true);
    SetBrush(AllowOutsideLines() ? BrushWithoutRegion : brush);
    canvas->StartCoroutine(canvas->SetTexturedata(""));
}

// Undoes what the panel has changed outside itself: canvas data, the particle, the glow material,
// brush sizes and the share content. Those objects can outlive the panel, and the next mode would
// otherwise inherit the changes.
void CommonMode::OnDisable() {
    DestroySizeHelpObject();  // the blob lives beside the canvas, not in the panel
    if (GamePlayUI* screen = GamePlayUI::Instance.get())
        screen->DisableLionCanvas(false, false, false);
    if (CanvasController* canvas = Canvas.get()) {
        canvas->regionDataList.clear();
        canvas->MyjsonFileDataList.clear();
        canvas->DestoryNumObjOnNextClick();
        if (canvas->LineConfig)
            canvas->LineConfig->settings->Scale = 1;
        if (GameObject* particle = canvas->SelectedParticle.get()) {
            // The copy is found by name and used again, so the start colour chosen on the blank
            // sheet is put back before it is hidden.
            if (IsBlankSheetMode)
                if (auto* system = particle->GetComponent<engine::ParticleSystem>())
                    system->main.startColor = {1 / 255.0f, 0x66 / 255.0f, 6 / 255.0f, 1};
            particle->SetActive(false);
        }
        canvas->SelectedParticle = nullptr;
    }
    if (IsGlowMode && Mat && Green)
        Mat->SetMainTexture(Green);
    resetBrushSize();
    if (GameObject* eraser = Eraserbutton.get()) {
        for (const char* child : {"Sticker_Shine", "Content"})
            if (engine::Transform* found = eraser->transform().Find(child))
                found->gameObject().SetActive(false);
    }
    // The brush is a shared object, so a size set while erasing would carry over into the next
    // use.
    if (EraserBrush)
        EraserBrush->BaseSize = {55, 55};
    if (GameUIController* controller = GameUIController::Instance.get(); controller && controller->GamePlayCanvas)
        if (engine::Transform* share = controller->GamePlayCanvas->transform().Find("GameplayShareContent"))
            share->gameObject().SetActive(false);
}

void CommonMode::OnNextButtonClicked() {
    GameObject* body = Content.get();
    if (!body || !body->rectTransform())
        return;
    Ref<GameObject> content = Content;
    tween::AnchorPosX(*body->rectTransform(), (IsGlowMode || Is123Mode) ? 280 : 770, 0.4f)
        .SetDelay(0.5f)
        .OnComplete([content] {
            if (GameObject* c = content.get())
                c->SetActive(false);
        });
}

// Steps the canvas's history back one stroke; a canvas without history (no picture loaded yet) has nothing to undo.
void CommonMode::UndoCanvasStroke() {
    if (CanvasController* canvas = Canvas.get(); canvas && canvas->UndoManager)
        canvas->UndoManager->Undo();
}

void CommonMode::OnUndoButtonPressed() {
    UndoCanvasStroke();
    // Read before DisableEraserParticle ends the erasing, since afterwards the flag can no longer
    // tell.
    const bool wasErasing = eraserButtonActive;
    DisableEraserParticle();
    // Leaving the eraser by undo must also leave its brush: the next stroke would otherwise erase unseen.
    if (wasErasing)
        RestoreRowBrushAndPaint();
}

void CommonMode::OnClearCanvasButtonPressed() {
    if (Canvas)
        Canvas->ClearCanvs();
}

void CommonMode::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    game::audio::PlayOneShot(audioSource.get(), clip);
}

// --- the tool switch --------------------------------------------------------------------------------------------

void CommonMode::OnModeButtonClicked(GameObject* PressedButton) {
    // A press does one of two things: the current tool again opens its size content, another tool
    // runs the whole switch. A finished mode help, IsModeHelpDone, lets the press through a closed
    // gate and runs the switch even for the current tool.
    if (!PressedButton)
        return;
    AnswerToolHint(*PressedButton);
    CheckForHelp(PressedButton);
    const std::string tool = PressedButton->name();
    const bool allowed = GateOpen() || IsModeHelpDone;
    const bool sameTool = CurrentSelectedMode && CurrentSelectedMode->name() == tool;
    if (allowed && (sameTool || IsModeHelpDone)) {
        // A second press on the sticker tool does nothing here while its list is already open.
        const bool stickerListHidden = !StickerSizeContent || !StickerSizeContent->activeSelf();
        if (tool != tools::kSticker || stickerListHidden)
            StartCoroutine(EnableBrushSizeContent(PressedButton, tool, false));
    }
    // Needs a row that is already selected; before the first selection a press doesn't switch.
    if (allowed && CurrentSelectedMode && (!sameTool || IsModeHelpDone)) {
        IsModeHelpDone = false;
        if (engine::PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish, 0) == 1 || IsGlowMode || Is123Mode ||
            IsTapToFillMode)
            CloseGate(0.5f);
        ClickSound(true);
        StartCoroutine(EnableBrushSizeContent(PressedButton, tool, false));

        // Kept for ModePanelButtonAnimtion, which slides this row out and then clears the field.
        PreviousMode = CurrentSelectedMode;
        // For stickers the container under Content is itself the row, while the other tools have
        // theirs nested inside. If no row is found, the current one stays selected and the steps
        // below work with it.
        if (tool == tools::kSticker) {
            if (engine::Transform* stickers = Content ? Content->transform().Find(tools::kSticker) : nullptr)
                CurrentSelectedMode = &stickers->gameObject();
        } else if (GameObject* row = FindRow(tool)) {
            CurrentSelectedMode = row;
        }
        const std::string row = CurrentRowName();
        // Taken now: the row's default paint below points ModePreviousButton at the column's first tool, and the
        // tool left behind would keep its sparkle and its lift.
        const Ref<GameObject> leftTool = ModePreviousButton;

        auto* holder = PressedButton->GetComponent<ChangeBrushOnClick>();
        // The order decides: painting outside the lines overrides the button's own brush for every
        // tool but water, and water in the tap-to-fill mode gets the bucket. Otherwise the
        // button's brush is used.
        if (row != tools::kWater && AllowOutsideLines())
            SetBrush(BrushWithoutRegion);
        else if (IsTapToFillMode && row == tools::kWater)
            SetBrush(BucketBrush);
        else
            SetBrush(holder ? holder->Brush : nullptr);

        if (Arrow && Selected_Bg) {
            Arrow->SetActive(true);
            Selected_Bg->SetActive(true);
            if (GameObject* toolButton = ToolButton(row)) {
                Selected_Bg->transform().SetParent(&toolButton->transform(), false);
                Selected_Bg->transform().SetAsFirstSibling();
                Selected_Bg->transform().SetLocalPosition({0, 0, 0});
                Selected_Bg->transform().SetLocalScale({1, 1, 1});
            }
            int index = 0;
            if (Content)
                if (engine::Transform* container = Content->transform().Find(tool))
                    index = container->GetSiblingIndex();
            // Each place down the list is 80 units lower: the first container puts the arrow at
            // 320, the one with index 3 at 80.
            Arrow->transform().SetLocalPosition({1, 320.0f - 80.0f * index, 0});
        }

        if (row == tools::kSticker) {
            // A new sticker choice starts with the first sticker in white, so its picture isn't
            // tinted.
            if (StickerModeObj && StickerModeObj->transform().childCount() > 0)
                SetPaint({1, 1, 1, 1}, StickerTexture(StickerModeObj->transform().GetChild(0)->gameObject()));
        } else {
            SetPatternDefaultColor(row == tools::kPattern ? 1 : 17);
        }
        if (Canvas && Canvas->LineConfig)
            Canvas->LineConfig->settings->SelectedMode = row;

        tween::Scale(PressedButton->transform(), 1.2f, 0.2f);
        // Each button gets its sparkle once; later presses find it by name and only switch it on.
        engine::Transform* sparkle = PressedButton->transform().Find("ParticleModeSelect");
        if (!sparkle && ParticleModeSelect) {
            GameObject* copy = engine::Instantiate(*ParticleModeSelect, &PressedButton->transform());
            copy->SetName("ParticleModeSelect");
            copy->transform().SetLocalPosition({0, 3, 0});
            copy->transform().SetLocalScale({1, 1, 1});
            sparkle = &copy->transform();
        }
        if (sparkle)
            sparkle->gameObject().SetActive(true);

        if (!Is123Mode)
            SetDefaultAnimation();
        StartCoroutine(ModePanelButtonAnimtion());
        Ref<GameObject> shown = CurrentSelectedMode;
        // The row is shown 0.4 seconds after the press. The callback keeps the row chosen by this
        // press and skips it if it has been destroyed.
        Invoke("ActiveStickerMode", 0.4f, [shown] {
            if (GameObject* current = shown.get())
                current->SetActive(true);
        });

        // Pressing the same button again must not take away the lift and sparkle it was just
        // given.
        if (GameObject* previous = leftTool.get(); previous && previous != PressedButton) {
            tween::Scale(previous->transform(), 1, 0.2f);
            if (engine::Transform* old = previous->transform().Find("ParticleModeSelect"))
                old->gameObject().SetActive(false);
        }
        ModePreviousButton = PressedButton;
        RecomputeInput(row == tools::kSticker);

        // Only the blank sheet has particles that follow the tool. A copy is made on first use and
        // kept switched off; a tool without a particle hides the current one and clears the
        // selection.
        if (IsBlankSheetMode && Canvas) {
            if (holder && holder->Particle) {
                GameObject* copy = FindParticleCopy(*holder->Particle);
                if (!copy) {
                    copy = &MakeParticleCopy(*holder->Particle);
                    copy->SetActive(false);
                }
                Canvas->SelectedParticle = copy;
                SetParticleDefaultColor();
            } else {
                if (GameObject* particle = Canvas->SelectedParticle.get())
                    particle->SetActive(false);
                Canvas->SelectedParticle = nullptr;
            }
        }
        if (row == tools::kSticker && StickerModeObj) {
            // The list becomes active at 0.4 seconds but stays transparent until
            // SetDefaultStickerParticle runs at 0.5.
            if (auto* group = StickerModeObj->GetComponent<engine::CanvasGroup>())
                group->SetAlpha(0);
            Invoke("SetDefaultStickerParticle", 0.5f, [self = Ref<CommonMode>(this)] {
                if (CommonMode* panel = self.get())
                    panel->SetDefaultStickerParticle();
            });
        }
    }
    // Runs for every press, even one that a closed gate has refused.
    DisableEraserParticle();
}

// Plays the opening animation on the row's default button, index 1 for patterns and 17 for the
// rest, the same ones that OnModeButtonClicked paints with. Stickers have no such button.
void CommonMode::SetDefaultAnimation() {
    GameObject* row = CurrentSelectedMode.get();
    if (!row || row->name() == tools::kSticker)
        return;
    const bool pattern = row->name() == tools::kPattern;
    engine::Transform* container = row->transform().parent();
    // True only for the deeper layout, where a holder stands between the row and the tool's
    // container. Such a row is moved to a fixed position, -1300 for patterns and -370 for others.
    if (container && container->parent() && Content && container->parent() != &Content->transform())
        if (engine::RectTransform* rect = row->rectTransform())
            rect->SetAnchoredPosition({143, pattern ? -1300.0f : -370.0f});
    const int index = pattern ? 1 : 17;
    // A row with too few buttons gets no animation: index 17 needs at least 18 of them.
    if (index < row->transform().childCount())
        StartCoroutine(MoveColorPanelAnimation(&row->transform().GetChild(index)->gameObject()));
    if ((IsTapToFillMode || IsFillColorMode || IsBlankSheetMode) &&
        engine::PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish, 0) == 1)
        resetBrushSize();
}

// Slides the old row's buttons out one by one, hides its container, then shows the new container
// and slides its buttons in. Both rows are held as references because either can be destroyed
// during the waits.
engine::Routine CommonMode::ModePanelButtonAnimtion() {
    float targetX = 115;
    Ref<GameObject> left = PreviousMode;
    // Cleared as soon as it is taken, so another run doesn't slide the same row out twice.
    PreviousMode = nullptr;
    Ref<GameObject> entering = CurrentSelectedMode;
    if (GameObject* old = left.get(); old && old != entering.get()) {
        engine::Transform* container = old->name() == tools::kSticker ? &old->transform() : old->transform().parent();
        // Climbs to the container directly under Content. For Content/tool/holder/tool it starts
        // at the holder and stops at the outer tool.
        while (container && Content && container->parent() && container->parent() != &Content->transform())
            container = container->parent();
        if (old->name() == tools::kSticker) {
            old->SetActive(false);
        } else {
            for (const Ref<GameObject>& button : ChildrenOf(*old)) {
                if (GameObject* b = button.get(); b && b->rectTransform())
                    tween::AnchorPosX(*b->rectTransform(), 270, 0.15f).SetDelay(0.01f);
                // The short wait staggers the buttons: with 18 of them the last starts at least
                // 0.17 seconds after the first.
                co_await engine::WaitForSeconds(0.01f);
            }
            // The container stays on if the entering row lies inside it, or hiding the old row
            // would hide the new one too.
            if (container && !(entering && entering->transform().IsChildOf(*container)))
                container->gameObject().SetActive(false);
        }
    }
    GameObject* now = entering.get();
    if (!now)
        co_return;
    if (now->name() == tools::kWater)
        targetX = 130;
    // The sticker list has no buttons to slide in; the delayed call in OnModeButtonClicked shows
    // it.
    if (now->name() == tools::kSticker)
        co_return;
    engine::Transform* container = now->transform().parent();
    while (container && Content && container->parent() && container->parent() != &Content->transform())
        container = container->parent();
    // Switched on before the slide, since the container may still be off from when its row last
    // left.
    if (container)
        container->gameObject().SetActive(true);
    for (const Ref<GameObject>& button : ChildrenOf(*now)) {
        if (GameObject* b = button.get(); b && b->rectTransform())
            tween::AnchorPosX(*b->rectTransform(), targetX, 0.15f).SetDelay(0.01f);
        co_await engine::WaitForSeconds(0.01f);
    }
}
