/*
 * Builds a sample screen as a tree of UI objects and registers the builder under a template path,
 * through which the screen can then be created. BuildSampleScreen assembles the tree with the
 * small Add helpers and puts the SampleScreen component on last. Awake finds the widgets by their
 * paths in that tree, so a name changed in the builder must be changed there too. From then on
 * events drive the screen: Play raises a counter, and Music fills or empties the hold ring.
 */
#include "tests/engine/ui/SampleScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIPlacement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace sample {

namespace {

const Color kSky{0.62f, 0.84f, 0.96f, 1};
// The alpha below 1 lets the sky show through the panels.
const Color kPanel{1, 1, 1, 0.85f};
const Color kButton{0.99f, 0.73f, 0.20f, 1};
const Color kInk{0.16f, 0.20f, 0.33f, 1};
const Color kLeaf{0.38f, 0.74f, 0.36f, 1};

// A white disc with soft edges, for the hold ring.
std::shared_ptr<Sprite> Disc(int size) {
    auto texture = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances are measured from pixel centres, hence the added half, which keeps the
            // ring symmetrical. At size 140, columns 69 and 70 both lie half a pixel from the
            // middle.
            float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            // Each factor is a ramp one pixel wide, the first for the outer edge and the second
            // for the inner. At size 140 the radii are 70 and about 46.7: d = 60 gives 1, d = 69.6
            // gives 0.4 and d = 40 gives 0.
            float a = Clamp01(size / 2.0f - d) * Clamp01(d - size / 3.0f);  // a ring a sixth of the size thick
            texture->SetPixel(x, y, {1, 1, 1, a});
        }
    return Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f});
}

Image& AddImage(GameObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

Text& AddLabel(GameObject& parent, const std::string& text, float size,
               TextAnchor alignment = TextAnchor::MiddleCenter) {
    // The label stretches over its parent, so the alignment works within the parent's whole box.
    GameObject& label = AddUIObject(parent, "Label", Placement::Stretch());
    Text& t = label.AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(size);
    t.SetColor(kInk);
    t.SetAlignment(alignment);
    // The label covers the whole widget; it must not take presses meant for the button beneath it.
    t.SetRaycastTarget(false);
    return t;
}

Button& AddButton(GameObject& parent, const std::string& name, const std::string& text) {
    // The centre placement is only a start, since the row's layout group arranges the buttons. The
    // width matters: three times 200 plus two gaps of 40 fill the row's 680 units.
    GameObject& object = AddUIObject(parent, name, Placement::Centre({200, 70}));
    Button& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&AddImage(object, kButton));
    AddLabel(object, text, 30);
    return button;
}

// The screen, top to bottom: a title, a row of three buttons, a music toggle with a volume slider, a hold
// ring, and a short scrolling list.
GameObject& BuildSampleScreen(Transform* parent) {
    GameObject& screen = GameObject::CreateUI("SampleScreen", parent);
    Place(screen, Placement::Stretch());
    AddImage(screen, kSky);

    GameObject& title = AddUIObject(screen, "Title", Placement::Top(30, {800, 90}));
    Text& titleText = AddLabel(title, "Pick a <b>picture</b>", 56);
    titleText.SetColor(Color::white());
    // The outline belongs on the label object, beside the Text it acts on, and not on the Title
    // object around it.
    Outline& outline = titleText.gameObject().AddComponent<Outline>();
    outline.SetEffectColor(kInk);
    outline.SetEffectDistance({2, -2});

    GameObject& buttons = AddUIObject(screen, "Buttons", Placement::Top(150, {680, 80}));
    HorizontalLayoutGroup& row = buttons.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(40);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    AddButton(buttons, "Play", "Play");
    AddButton(buttons, "Gallery", "Gallery");
    AddButton(buttons, "Shop", "Shop");

    GameObject& settings = AddUIObject(screen, "Settings", Placement::Centre({520, 120}, {-260, -90}));
    AddImage(settings, kPanel);
    GameObject& music = AddUIObject(settings, "Music", Placement::TopLeft({20, 20}, {80, 80}));
    Image& box = AddImage(music, Color::white());
    GameObject& check = AddUIObject(music, "Checkmark", Placement::Centre({50, 50}));
    Toggle& toggle = music.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetGraphic(&AddImage(check, kLeaf));
    // With no fade, the checkmark shows at full strength as soon as the toggle is on.
    toggle.SetToggleTransition(Toggle::ToggleTransition::None);
    // The starting state is set silently and has to agree with the hold ring, which starts filled
    // below.
    toggle.SetIsOnWithoutNotify(true);
    GameObject& volume = AddUIObject(settings, "Volume", Placement::Centre({360, 30}, {60, 0}));
    AddImage(volume, {0.85f, 0.85f, 0.85f, 1});
    GameObject& fillArea = AddUIObject(volume, "Fill Area", Placement::Stretch());
    GameObject& fill = AddUIObject(fillArea, "Fill", Placement::Stretch());
    AddImage(fill, kLeaf);
    Slider& slider = volume.AddComponent<Slider>();
    // The slider moves the anchors of this rect within Fill Area, so the coloured bar follows the
    // value.
    slider.SetFillRect(fill.rectTransform());
    slider.SetValueWithoutNotify(0.7f);

    // The ring has two layers of the same shape: a pale full ring, and above it a coloured one
    // that is drawn only in part.
    GameObject& ring = AddUIObject(screen, "HoldRing", Placement::Centre({140, 140}, {100, -90}));
    AddImage(ring, {1, 1, 1, 0.6f}).SetSprite(Disc(140));
    GameObject& ringFill = AddUIObject(ring, "Fill", Placement::Stretch());
    Image& holdRing = AddImage(ringFill, {0.93f, 0.33f, 0.45f, 1});
    holdRing.SetSprite(Disc(140));
    holdRing.SetType(Image::Type::Filled);
    holdRing.SetFillMethod(Image::FillMethod::Radial360);
    // The origin is passed as a plain int, so the enum has to be the one that belongs to the fill
    // method.
    holdRing.SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    // 0.6 of a full turn is 216 degrees. Awake uses the same number when Music is switched on
    // again, so change both together.
    holdRing.SetFillAmount(0.6f);

    GameObject& list = AddUIObject(screen, "List", Placement::Centre({300, 240}, {330, -110}));
    AddImage(list, kPanel);
    // The mask cuts off the items that stick out of the 240-unit window while the list scrolls.
    list.AddComponent<RectMask2D>();
    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& content = AddUIObject(list, "Content", Placement::Top(0, {300, 0}));
    // The anchors span the parent's top edge, so a width delta of 0 below means as wide as the
    // list.
    content.rectTransform()->SetAnchors({0, 1}, {1, 1});
    // The height is worked out by hand: five items of 60, four gaps of 10 and 10 of padding at
    // each end make 360. Adding an animal means raising it by 70.
    content.rectTransform()->SetSizeDelta({0, 360});
    VerticalLayoutGroup& column = content.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({10, 10, 10, 10});
    column.SetSpacing(10);
    column.SetChildForceExpandHeight(false);
    column.SetChildControlHeight(false);
    const char* animals[] = {"Fox", "Owl", "Hedgehog", "Whale", "Bee"};
    for (const char* animal : animals) {
        GameObject& item = AddUIObject(content, animal, Placement::Centre({280, 60}));
        AddImage(item, {1, 0.95f, 0.85f, 1});
        // Raising the left offset indents the text by 20 units from the item's edge.
        AddLabel(item, animal, 28, TextAnchor::MiddleLeft).rectTransform()->SetOffsetMin({20, 0});
    }
    scroll.SetContent(content.rectTransform());

    // The component goes on last because its Awake looks up the children, which must exist by
    // then.
    screen.AddComponent<SampleScreen>();
    return screen;
}

// This object's constructor runs during static initialisation, so the path is registered before
// the tests start. The path is a compile-time constant and is ready whatever the order of
// start-up.
const TemplateRegistrar kRegistrar(kSampleScreenPath, &BuildSampleScreen);

}  // namespace

void SampleScreen::Awake() {
    playButton = transform().Find("Buttons/Play")->gameObject().GetComponent<Button>();
    musicToggle = transform().Find("Settings/Music")->gameObject().GetComponent<Toggle>();
    // This is the coloured upper layer, not the pale ring that is its parent.
    holdRing = transform().Find("HoldRing/Fill")->gameObject().GetComponent<Image>();
    // The Text sits on the child that AddLabel creates, hence the extra "Label" step.
    title = transform().Find("Title/Label")->gameObject().GetComponent<Text>();
    playButton->onClick.AddListener([this] { ++plays; });
    musicToggle->onValueChanged.AddListener([this](bool on) { holdRing->SetFillAmount(on ? 0.6f : 0); });
}

}  // namespace sample
