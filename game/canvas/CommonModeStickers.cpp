// The sticker row of the tool panel: the sticker press, the one shine that moves from sticker to sticker, the
// pulse of the chosen sticker and the row's default.
#include "engine/core/Runtime.h"
#include "engine/render/ArtService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/panel/ToolNames.h"

using engine::GameObject;
using engine::Ref;
namespace tween = engine::tween;
namespace tools = game::toolnames;

namespace {

GameObject* ImageOf(GameObject& sticker) {
    engine::Transform* image = sticker.transform().Find("Image");
    return image ? &image->gameObject() : nullptr;
}

// Asks the hierarchy where the shine is, so the answer follows the shine as it changes parent.
// Null gives false.
bool CarriesShine(GameObject* sticker) {
    return sticker && sticker->transform().Find("Image/Sticker_Shine");
}

}  // namespace

// Prefers the texture of a loaded sprite. Failing that, it renders the sticker's art at 256 by
// 256, and does so anew on each call. A null result means the sticker has no picture, no art or no
// running engine to draw it.
std::shared_ptr<engine::Texture> CommonMode::StickerTexture(GameObject& sticker) const {
    GameObject* image = ImageOf(sticker);
    auto* picture = image ? image->GetComponent<engine::Image>() : nullptr;
    if (!picture)
        return nullptr;
    if (picture->sprite() && picture->sprite()->texture())
        return picture->sprite()->texture();
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime || picture->art().empty())
        return nullptr;
    auto rendered = runtime->Service<engine::ArtService>().Render(picture->art(), 256, 256);
    return rendered ? std::shared_ptr<engine::Texture>(*rendered) : nullptr;  // the service logs a failure
}

// The old tween is stopped and the scale put back to 1 first. Otherwise a second press would pile
// one endless tween on another, and the swing would start from wherever the last had got to. A
// full beat, 1 to 1.15 and back, takes one second.
void CommonMode::StartPulse(GameObject& image) {
    tween::KillTarget(image.transform());
    image.transform().SetLocalScale({1, 1, 1});
    tween::Scale(image.transform(), 1.15f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
}

void CommonMode::StopPulse(GameObject& image) {
    tween::KillTarget(image.transform());
    image.transform().SetLocalScale({1, 1, 1});
}

// Puts the row in its starting place and makes "101" the chosen sticker. If the sticker row is not
// the current one, it stops after the placing and the old pulse, and no shine is made or moved.
void CommonMode::SetDefaultStickerParticle() {
    GameObject* row = StickerModeObj.get();
    if (!row)
        return;
    if (engine::RectTransform* rect = row->rectTransform())
        rect->SetAnchoredPosition3D({rect->anchoredPosition().x, 4550, rect->localPosition().z});
    else
        row->transform().SetLocalPosition(
            {row->transform().localPosition().x, 4550, row->transform().localPosition().z});
    if (auto* group = row->GetComponent<engine::CanvasGroup>())
        group->SetAlpha(1);
    // Must come before StartPulse below: the previous sticker may be "101" itself, and its new
    // pulse would be stopped at once.
    if (GameObject* previous = PreviousButton.get(); CarriesShine(previous))
        if (GameObject* image = ImageOf(*previous))
            StopPulse(*image);
    if (CurrentSelectedMode.get() != row)
        return;
    // The two names are close: Stickerparticle is the template, and Sticker_Particle is the single
    // copy that travels. The copy needs the name "Sticker_Shine", since CarriesShine searches for
    // it.
    if (!Sticker_Particle && Stickerparticle) {
        Sticker_Particle = engine::Instantiate(*Stickerparticle, &row->transform());
        Sticker_Particle->SetName("Sticker_Shine");
    }
    engine::Transform* chosen = row->transform().Find("101");
    if (!chosen)
        return;
    GameObject* image = ImageOf(chosen->gameObject());
    if (!image)
        return;
    StartPulse(*image);
    engine::Transform* other = row->transform().Find("31");
    // While "31" holds the shine it is left there, and PreviousButton keeps its value as well.
    if (!CarriesShine(other ? &other->gameObject() : nullptr) && Sticker_Particle) {
        Sticker_Particle->transform().SetParent(&image->transform(), false);
        Sticker_Particle->transform().SetLocalPosition({0, 0, 0});
        Sticker_Particle->transform().SetLocalScale({1, 1, 1});
        Sticker_Particle->SetActive(true);
        PreviousButton = &chosen->gameObject();
    }
}

// Loads the sticker as paint, opens its sizes, takes the stamp and moves the shine across. The
// pulse and shine steps are skipped for a sticker without an "Image" child.
void CommonMode::StickerPress(GameObject& pressed) {
    SetPaint({1, 1, 1, 1}, StickerTexture(pressed));
    StartCoroutine(EnableBrushSizeContent(&pressed, tools::kSticker, true));
    SetBrush(StampBrush);
    GameObject* image = ImageOf(pressed);
    if (image)
        StartPulse(*image);
    // The chosen sticker pressed again stops the pulse just started: it stays at scale 1 under its shine.
    if (GameObject* previous = PreviousButton.get(); CarriesShine(previous))
        if (GameObject* old = ImageOf(*previous))
            StopPulse(*old);
    // By now the old pulse has been stopped, which had to happen first because CarriesShine finds
    // the previous sticker by the shine that is moved here.
    if (image && !CarriesShine(&pressed)) {
        if (!Sticker_Particle && Stickerparticle) {
            Sticker_Particle = engine::Instantiate(*Stickerparticle, &image->transform());
            Sticker_Particle->SetName("Sticker_Shine");
        }
        if (GameObject* shine = Sticker_Particle.get()) {
            shine->transform().SetParent(&image->transform(), false);
            shine->transform().SetLocalPosition({0, 0, 0});
            shine->transform().SetLocalScale({1, 1, 1});
            shine->SetActive(true);
        }
    }
    if (Stickerparticle)
        Stickerparticle->SetActive(true);
    // Set after the old sticker has been dealt with, as the steps above still need the previous
    // value.
    PreviousButton = &pressed;
    // The press sets the painting reach again (the sticker bounds hold only until the first sticker).
    RecomputeInput(false);
}
