/*
 * Turns presses on mode buttons and pencils into one set of fill settings: a fill type, a texture
 * path and a colour. OnModeClick sets the type and the pencil container, shows that container,
 * then selects a starting pencil through OnColorPencilClick, as if it had been pressed.
 * OnColorPencilClick derives the colour or texture path, and UpdateTextureData hands the whole set
 * to the view's input. Modes without a container and the eraser skip the pencil step and push the
 * settings themselves.
 */
#include "game/modes/colorpages/ColorPagesPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/modes/ZumpoWorkSheetInput.h"
#include "game/modes/colorpages/ColorPageTapData.h"

namespace {

// A null parent or an index out of range gives null, which both click handlers ignore.
engine::GameObject* Child(engine::GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->transform().childCount())
        return nullptr;
    return &parent->transform().GetChild(index)->gameObject();
}

// A pencil container's group: its parent's parent (the viewport's holder).
engine::GameObject* Group(const engine::Ref<engine::GameObject>& container) {
    // Null when the container is missing or has fewer than two ancestors; ShowContainer then skips
    // it.
    engine::GameObject* c = container.get();
    engine::Transform* viewport = c ? c->transform().parent() : nullptr;
    return viewport && viewport->parent() ? &viewport->parent()->gameObject() : nullptr;
}

}  // namespace

void ColorPagesPopUp::Awake() {
    Instance = this;
    Current = this;
}

void ColorPagesPopUp::OnDestroy() {
    // Instance and Current are checked separately, as another panel may have taken over either
    // one.
    if (Instance.get() == this)
        Instance = nullptr;
    if (Current.get() == this)
        Current = nullptr;
}

void ColorPagesPopUp::Start() {
    // The panel opens on its second mode button and that mode's starting pencil.
    OnModeClick(Child(TopColorBox.get(), 1));
}

void ColorPagesPopUp::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get(); music && clip)
        music->PlayOtherClip(clip);
}

void ColorPagesPopUp::OnModeClick(engine::GameObject* button) {
    if (!button || !AllowInput)
        return;
    // Blocks further mode presses for half a second. The callback holds a Ref because the panel
    // may be destroyed before it runs.
    AllowInput = false;
    Invoke("AllowModes", kModeBlockSeconds, [self = engine::Ref<ColorPagesPopUp>(this)] {
        if (ColorPagesPopUp* panel = self.get())
            panel->AllowInput = true;
    });
    // The old button shrinks before the new one grows, so pressing the same button twice leaves it
    // at 1.1 and not at 1.
    if (engine::GameObject* last = LastSelectedTopBox.get())
        last->transform().SetLocalScale({1, 1, 1});
    Play(SwapSound);
    if (engine::GameObject* highlight = selectedObj.get()) {
        // The highlight moves under the pressed button without keeping its world position, then is
        // centred there. It is switched on again because SelectEraser hides it.
        highlight->transform().SetParent(&button->transform(), false);
        highlight->transform().SetAsFirstSibling();
        highlight->rectTransform()->SetAnchoredPosition({0, 0});
        highlight->SetActive(true);
    }
    button->transform().SetLocalScale({1.1f, 1.1f, 1});
    LastSelectedTopBox = button;
    // Takes the previous container, so it must run before the branches below replace
    // CurrentSelectedMode.
    LastSelectedMode = CurrentSelectedMode;
    const std::string& name = button->name();
    // The button object's name selects the mode, so renaming it in the template changes what it
    // does. For the textured modes the name is also a folder in the texture path.
    if (name == "WaterColorMode") {
        currentFillType = FillType::_color;
        CurrentSelectedMode = WaterColorMode;
    } else if (name == "AutomaticColorMode") {
        currentFillType = FillType::Automatic;
        CurrentSelectedMode = nullptr;
    } else if (name == "CrayonColorMode") {
        currentFillType = FillType::_TextureCrayon;
        CurrentSelectedMode = CrayonColorMode;
        subModeName = name;
    } else if (name == "GlitterColorMode") {
        currentFillType = FillType::_TextureGlitter;
        CurrentSelectedMode = GlitterColorMode;
        subModeName = name;
    } else if (name == "PatternColorMode") {
        currentFillType = FillType::_TexturePattern;
        CurrentSelectedMode = PatternColorMode;
        subModeName = name;
    } else {
        subModeName = name;
    }
    ShowContainer();
    if (engine::GameObject* container = CurrentSelectedMode.get()) {
        // Indexes count from 0: the pattern mode starts on its second child, the others on their
        // eighteenth. A container with too few children gives null and no pencil is selected.
        const int start = container == PatternColorMode.get() ? 1 : 17;
        OnColorPencilClick(Child(container, start));
    } else {
        // Automatic mode has no container, so no pencil click follows to clear the texture and
        // push the new type.
        currentTexture.clear();
        UpdateTextureData();
    }
}

void ColorPagesPopUp::ShowContainer() {
    // Shows the group of the chosen container and hides the rest; in automatic mode
    // CurrentSelectedMode is null, so none is shown.
    for (const auto* container : {&CrayonColorMode, &WaterColorMode, &GlitterColorMode, &PatternColorMode})
        if (engine::GameObject* group = Group(*container))
            group->SetActive(container->get() == CurrentSelectedMode.get() && CurrentSelectedMode.get());
    if (engine::GameObject* arrow = Arrow.get()) {
        arrow->SetActive(CurrentSelectedMode.get() != nullptr);
        // The arrow keeps its own x and takes the button's y, so it slides along one line beside
        // the buttons.
        if (engine::GameObject* button = LastSelectedTopBox.get())
            if (auto* rect = arrow->rectTransform())
                rect->SetAnchoredPosition({rect->anchoredPosition().x, button->rectTransform()->anchoredPosition().y});
    }
}

void ColorPagesPopUp::OnColorPencilClick(engine::GameObject* pencil) {
    if (!pencil || currentFillType == FillType::Eraser)
        return;
    if (currentFillType == FillType::Automatic) {
        currentTexture.clear();
    } else if (currentFillType == FillType::_color) {
        // A pencil without ColorPageTapData leaves the previous colour in use.
        if (auto* tap = pencil->GetComponent<ColorPageTapData>())
            screenWriteColor = tap->screenWriteColor;
        currentTexture.clear();
    } else {
        // A pencil named "5" gives "Texture/Pattern/CrayonColorMode/5-pet" in crayon mode and
        // "Texture/Pattern/PatternColorMode/5-1" in pattern mode.
        const char* suffix = subModeName == "PatternColorMode" ? "-1" : "-pet";
        currentTexture = "Texture/Pattern/" + subModeName + "/" + pencil->name() + suffix;
    }
    if (engine::GameObject* last = selectedPencil.get())
        last->transform().SetLocalScale({1, 1, 1});
    pencil->transform().SetLocalScale({1.18f, 1.18f, 1});
    selectedPencil = pencil;
    Play(colorChange);
    UpdateTextureData();
}

void ColorPagesPopUp::SelectEraser() {
    // This type makes OnColorPencilClick return early; the mode, pencil and texture path stay as
    // they were.
    currentFillType = FillType::Eraser;
    if (engine::GameObject* highlight = selectedObj.get())
        highlight->SetActive(false);
    UpdateTextureData();
}

void ColorPagesPopUp::UpdateTextureData() {
    if (ZumpoWorkSheetInput* input = zumpoWorkSheetInput.get()) {
        // Converts channels from 0..255 to 0..1, so 51 becomes 0.2; the float divisor prevents
        // integer division, which would give 0 for anything below 255.
        const engine::Color32& c = screenWriteColor;
        input->UpdateTextureData(currentFillType, currentTexture,
                                 {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
    }
}
