#include "game/flow/reveal/NewPatternsAndStickerPopup.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/canvas/CommonMode.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"

namespace {
constexpr const char* kLabel = "NewPatternsAndStickerPopup";
}  // namespace

void NewPatternsAndStickerPopup::OnEnable() {
    if (InputController* gate = InputController::Instance())
        gate->DisableInput();
}

void NewPatternsAndStickerPopup::Start() {
    StartCoroutine(Reveal());
}

void NewPatternsAndStickerPopup::OnDisable() {
    if (InputController* gate = InputController::Instance())
        gate->EnableInput();
    if (engine::GameObject* box = targetColorBoxParent.get())
        RemoveCanvas(*box);
}

void NewPatternsAndStickerPopup::OnDestroy() {
    if (engine::GameObject* shine = Sticker_Particle.get())
        engine::Destroy(shine);
}

void NewPatternsAndStickerPopup::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    // The sound switch holds for these clips too.
    if (AudioManager::Instance && !AudioManager::Instance->SoundStatus)
        return;
    engine::AudioSource* source = audioSource.get();
    if (!source || !clip)
        return;
    source->PlayOneShot(clip);
    ++soundsPlayed;
}

void NewPatternsAndStickerPopup::ApplyCanvas(engine::GameObject& object, int order) {
    if (!box_ || box_->object.get() != &object) {
        Saved saved;
        saved.object = &object;
        if (const auto* canvas = object.GetComponent<engine::Canvas>()) {
            saved.hadCanvas = true;
            saved.overrideSorting = canvas->overrideSorting();
            saved.layer = canvas->sortingLayerName();
            saved.order = canvas->sortingOrder();
        }
        if (&object == targetColorBoxParent.get())
            box_ = saved;
    }
    engine::Canvas& canvas = object.GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerName("UI");
    canvas.SetSortingOrder(order);
}

void NewPatternsAndStickerPopup::RemoveCanvas(engine::GameObject& object) {
    auto* canvas = object.GetComponent<engine::Canvas>();
    if (!canvas)
        return;
    if (box_ && box_->object.get() == &object) {
        if (box_->hadCanvas) {
            canvas->SetOverrideSorting(box_->overrideSorting);
            canvas->SetSortingLayerName(box_->layer);
            canvas->SetSortingOrder(box_->order);
        } else {
            engine::Destroy(canvas);
        }
        box_.reset();
        return;
    }
    engine::Destroy(canvas);
}

void NewPatternsAndStickerPopup::SetStickerParticle(engine::GameObject& target) {
    engine::GameObject* shine = Sticker_Particle.get();
    if (!shine)
        return;
    shine->transform().SetParent(&target.transform(), false);
    if (engine::RectTransform* rect = shine->rectTransform())
        rect->SetAnchoredPosition3D({0, 0, 0});
    shine->transform().SetLocalScale({1, 1, 1});
    shine->SetActive(false);
    shine->SetActive(true);
}

engine::Routine NewPatternsAndStickerPopup::Reveal() {
    if (!Sticker_Particle && Stickerparticle) {
        engine::GameObject* copy = engine::Instantiate(*Stickerparticle, &transform());
        copy->SetName("Sticker_Shine");
        copy->SetActive(false);
        Sticker_Particle = copy;
    }
    CommonMode* panel = CommonMode::Instance.get();
    engine::GameObject* patternButton = panel ? panel->ColorBox_BtnPattern.get() : nullptr;
    engine::GameObject* stickerButton = panel ? panel->ColorBox_BtnSticker.get() : nullptr;
    if (patternButton && patternButton->transform().parent() && patternButton->transform().parent()->parent())
        targetColorBoxParent = &patternButton->transform().parent()->parent()->gameObject();
    if (auto* dim = gameObject().GetComponent<engine::Image>())
        dim->SetColor({0, 0, 0, 0.7f});
    if (engine::GameObject* box = targetColorBoxParent.get())
        ApplyCanvas(*box, 10);
    co_await engine::WaitForSeconds(1);

    if (engine::GameObject* tag = newTag.get())
        engine::tween::Scale(tag->transform(), 1.32f, 0.5f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetTarget(tag->transform());
    co_await engine::WaitForSeconds(1);

    const bool painting = patternButton != nullptr;
    if (painting) {
        StartCoroutine(MoveColors(PatternsRow.get(), patternButton));
        co_await engine::WaitForSeconds(1.5f);
        if (stickerButton)
            StartCoroutine(MoveColors(StickersRow.get(), stickerButton));
    } else {
        engine::Log::Info(kLabel, "no tool panel: nothing flies");
    }
    co_await engine::WaitForSeconds(1.5f);

    if (engine::GameObject* dark = bgBlackImage.get())
        dark->SetActive(false);
    engine::Transform& own = transform();
    engine::tween::Scale(own, 1.2f, 0.15f).SetTarget(own);
    co_await engine::WaitForSeconds(0.15f);
    if (auto* dim = gameObject().GetComponent<engine::Image>())
        dim->SetColor({0, 0, 0, 0});
    engine::tween::Scale(own, 0.4f, 0.15f).SetTarget(own);
    co_await engine::WaitForSeconds(0.15f);
    engine::tween::Scale(own, 0.0f, 0.3f).SetTarget(own);
    co_await engine::WaitForSeconds(0.3f);
    if (engine::GameObject* box = targetColorBoxParent.get())
        RemoveCanvas(*box);
    CloseOwnScreen();
}

void NewPatternsAndStickerPopup::CloseOwnScreen() {
    if (closed)
        return;
    closed = true;
    StackManager* stack = StackManager::Instance.get();
    // Only the popup's own screen closes: one pushed over it stays.
    if (stack && stack->PeekScreen() == &gameObject()) {
        stack->OnBackButtonPressed(true);
        return;
    }
    engine::Log::Warning(kLabel, "another screen is over the popup; the popup closes on its own");
    if (stack) {
        auto& screens = stack->GameWindowStack;
        std::erase_if(screens, [this](const engine::Ref<engine::GameObject>& s) { return s.get() == &gameObject(); });
    }
    engine::Destroy(&gameObject());
}

engine::Routine NewPatternsAndStickerPopup::MoveColors(engine::GameObject* row, engine::GameObject* target) {
    if (!row || !target)
        co_return;
    const std::string rowName = row->name();
    std::vector<engine::Ref<engine::GameObject>> items;
    for (int i = row->transform().childCount() - 1; i >= 0; --i)
        items.emplace_back(&row->transform().GetChild(i)->gameObject());
    engine::Ref<NewPatternsAndStickerPopup> self = this;
    engine::Ref<engine::GameObject> aim = target;
    bool first = true;
    // Launches keep to their 0.07 s beat from the row's start, whatever the frame length.
    const double start = engine::Time::timeAsDouble();
    int launch = 0;
    auto nextBeat = [start, &launch] {
        ++launch;
        const double due = start + kItemGap * launch - 1e-4;
        return engine::WaitUntil([due] { return engine::Time::timeAsDouble() >= due; });
    };
    for (const auto& held : items) {
        engine::GameObject* item = held.get();
        if (!item)
            continue;
        engine::RectTransform* rect = item->rectTransform();
        auto* image = item->GetComponent<engine::Image>();
        if (!rect) {
            co_await nextBeat();
            continue;
        }
        ++itemsLaunched;
        const engine::Vector2 p = rect->anchoredPosition();
        const bool firstItem = first;
        first = false;
        auto fly = [self, held, aim](engine::Ease ease) {
            NewPatternsAndStickerPopup* popup = self.get();
            engine::GameObject* it = held.get();
            engine::GameObject* to = aim.get();
            if (!popup || !it || !to)
                return;
            popup->ApplyCanvas(*it, 11);
            if (auto* img = it->GetComponent<engine::Image>())
                img->SetMaskable(false);
            engine::tween::Move(it->transform(), to->transform().position(), kFlightSeconds)
                .SetEase(ease)
                .SetTarget(it->transform());
        };
        if (rowName == "PatternsRow") {
            engine::tween::AnchorPosX(*rect, p.x + 30, 0.02f).SetTarget(*rect).OnComplete([self, firstItem] {
                if (NewPatternsAndStickerPopup* popup = self.get(); popup && firstItem)
                    popup->PlaySound(popup->ColorSound);
            });
            if (image)
                image->SetMaskable(true);
            engine::tween::AnchorPosY(*rect, p.y + 200, 0.02f).SetTarget(*rect).OnComplete([fly] {
                fly(engine::Ease::OutQuad);
            });
        } else if (rowName == "StickerRow") {
            if (image)
                image->SetMaskable(false);
            engine::tween::AnchorPosX(*rect, p.x + 100, 0.02f).SetTarget(*rect).OnComplete([self, firstItem, aim] {
                NewPatternsAndStickerPopup* popup = self.get();
                if (!popup || !firstItem)
                    return;
                if (engine::GameObject* to = aim.get())
                    popup->SetStickerParticle(*to);
                popup->PlaySound(popup->StickerSound);
            });
            engine::tween::AnchorPosY(*rect, p.y + 120, 0.04f)
                .SetEase(engine::Ease::OutCirc)
                .SetTarget(*rect)
                .OnComplete([fly] { fly(engine::Ease::OutCirc); });
        }
        co_await nextBeat();
    }
}
