// The number pens of the colour-by-numbers panel: the column built from the picture's number records, the pen
// press with the label pulse, a pen calling attention after a wrong tap, and a finished pen sliding out while the
// column closes the gap.
#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/numbers/NumberLabels.h"
#include "game/canvas/panel/ChangeColorOnClick.h"
#include "game/core/animation/DotweenObjectKill.h"

using engine::GameObject;
using engine::Ref;
namespace tween = engine::tween;

namespace {

constexpr float kPenRestX = 50, kPenChosenX = 25;

engine::Text* PenLabel(GameObject& pen) {
    engine::Transform* label = pen.transform().Find("Image/Text");
    return label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
}

int PenNumber(GameObject& pen) {
    engine::Text* label = PenLabel(pen);
    if (!label)
        return 0;
    const std::string& text = label->text();
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 6)
        return 0;
    return std::stoi(text);
}

std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

void SlideX(GameObject& object, float x, float seconds, engine::Ease ease = engine::Ease::OutQuad) {
    if (engine::RectTransform* rect = object.rectTransform()) {
        DotweenObjectKill::On(object);
        tween::AnchorPosX(*rect, x, seconds).SetEase(ease);
    }
}

}  // namespace

engine::Routine CommonMode::SetSketpenData() {
    if (!Is123Mode)
        co_return;
    CanvasController* canvas = Canvas.get();
    GameObject* column = ContentObj.get();
    if (!canvas || !column) {
        engine::Log::Error("CommonMode", "the number pens have no canvas or no column");
        co_return;
    }
    if (engine::GridLayoutGroup* grid = gridLayoutGroup.get())
        grid->SetEnabled(true);
    auto prefix = [](const JsonFileData& record) { return record.SwapId.substr(0, record.SwapId.find('_')); };
    std::stable_sort(canvas->MyjsonFileDataList.begin(), canvas->MyjsonFileDataList.end(),
                     [&](const JsonFileData& a, const JsonFileData& b) { return prefix(a) < prefix(b); });
    for (const JsonFileData& record : canvas->MyjsonFileDataList) {
        const size_t cut = record.SwapId.find('_');
        const std::optional<int> number = WholeNumber(record.SwapId.substr(0, cut));
        const std::optional<int> colour =
            cut == std::string::npos ? std::nullopt : WholeNumber(record.SwapId.substr(cut + 1));
        if (!number || !colour) {
            engine::Log::Warning("CommonMode", "area \"" + record.SwapId + "\" names no pen; skipped");
            continue;
        }
        if (engine::Transform* pen = column->transform().Find(std::to_string(*colour))) {
            if (engine::Text* label = PenLabel(pen->gameObject()))
                label->SetText(std::to_string(*number));
            pen->SetSiblingIndex(std::max(0, *number - 1));
            pen->gameObject().SetActive(true);
        }
        auto& inUse = canvas->NumberToDisplayList;
        if (std::find(inUse.begin(), inUse.end(), *colour) == inUse.end())
            inUse.push_back(*colour);
    }
    co_await engine::WaitForSeconds(0.2f);
    if (!Canvas || !ContentObj)
        co_return;
    const auto& inUse = Canvas->NumberToDisplayList;
    for (int k = 1; k <= 13; ++k) {
        if (std::find(inUse.begin(), inUse.end(), k) != inUse.end())
            continue;
        if (engine::Transform* pen = ContentObj->transform().Find(std::to_string(k)))
            engine::DestroyImmediate(&pen->gameObject());
        if (engine::GridLayoutGroup* grid = gridLayoutGroup.get()) {
            engine::Vector2 cell = grid->cellSize(), spacing = grid->spacing();
            if (inUse.size() >= 6) {
                cell.y += 5;
                spacing.y += 2;
            } else {
                cell.y = 60;
                spacing.y += 3;
            }
            grid->SetCellSize(cell);
            grid->SetSpacing(spacing);
        }
    }
    Canvas->FadeInOfNumbers();
}

void CommonMode::NumberPenPressed(GameObject& pen) {
    if (auto* holder = pen.GetComponent<ChangeColorOnClick>()) {
        engine::Color colour = holder->color;
        colour.a = 1;
        SetPaint(colour, nullptr);
    }
    SetBrush(BucketBrush ? BucketBrush : brush);
    RecomputeInput(false);
    if (Canvas)
        Canvas->SelectedNumber = PenNumber(pen);
    if (engine::GridLayoutGroup* grid = gridLayoutGroup.get())
        grid->SetEnabled(false);
    if (std::abs(pen.transform().localScale().x - 1) < 1e-4f) {
        if (auto* animator = pen.GetComponent<engine::Animator>())
            animator->SetEnabled(false);
        DotweenObjectKill::On(pen);
        tween::Scale(pen.transform(), 1.2f, 0.2f);
        SlideX(pen, kPenChosenX, 0.2f);
        if (GameObject* previous = PreviousButton.get(); previous && previous != &pen) {
            DotweenObjectKill::On(*previous);
            tween::Scale(previous->transform(), 1, 0.2f);
            SlideX(*previous, kPenRestX, 0.2f);
        }
        PreviousButton = &pen;
    }
    ShowClickedNumnberAnimation();
}

void CommonMode::ShowClickedNumnberAnimation() {
    GameObject* parent = Canvas ? Canvas->MyObj.get() : nullptr;
    if (!parent)
        return;
    for (GameObject* label : game::numberlabels::Labels(*parent)) {
        tween::KillTarget(label->transform());
        const std::optional<int> shown = game::numberlabels::NumberShown(*label);
        if (shown && *shown == Canvas->SelectedNumber) {
            DotweenObjectKill::On(*label);
            tween::Scale(label->transform(), 110, 0.5f)
                .SetEase(engine::Ease::InOutQuad)
                .SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            label->transform().SetLocalScale({90, 90, 90});
        }
    }
}

GameObject* CommonMode::GetPressedObj(int i) const {
    GameObject* column = ContentObj.get();
    if (!column)
        return nullptr;
    for (int c = 0; c < column->transform().childCount(); ++c) {
        GameObject& pen = column->transform().GetChild(c)->gameObject();
        if (PenNumber(pen) == i)
            return &pen;
    }
    return nullptr;
}

void CommonMode::DisplayNumberAnimation(int DisplayNumber) {
    if (!GateOpen())
        return;
    CloseGate(0.5f);
    if (engine::GridLayoutGroup* grid = gridLayoutGroup.get())
        grid->SetEnabled(false);
    GameObject* pen = GetPressedObj(DisplayNumber);
    if (!pen)
        return;
    auto* animator = pen->GetComponent<engine::Animator>();
    if (!animator)
        animator = &pen->AddComponent<engine::Animator>();
    animator->SetController(ColorByNumber);
    animator->SetEnabled(true);
    if (pen->activeInHierarchy()) {
        if (ColorByNumber)
            animator->SetTrigger("Start");
        // The wiggle the child sees.
        DotweenObjectKill::On(*pen);
        tween::PunchRotation(pen->transform(), {0, 0, 18}, 0.6f, 8);
    }
}

void CommonMode::RemovedSketchPen(int i) {
    if (engine::GridLayoutGroup* grid = gridLayoutGroup.get())
        grid->SetEnabled(false);
    GameObject* pen = GetPressedObj(i);
    GameObject* column = ContentObj.get();
    if (!pen || !column)
        return;
    Ref<CommonMode> self = this;
    Ref<GameObject> finished = pen;
    if (engine::RectTransform* rect = pen->rectTransform()) {
        DotweenObjectKill::On(*pen);
        tween::AnchorPosX(*rect, 250, 0.8f).SetEase(engine::Ease::InBack).OnComplete([self, finished] {
            CommonMode* panel = self.get();
            GameObject* p = finished.get();
            if (!panel || !p)
                return;
            p->SetActive(false);
            if (engine::GridLayoutGroup* grid = panel->gridLayoutGroup.get())
                grid->SetSpacing({0, grid->spacing().y});
            panel->StartCoroutine(panel->ReArrangeObj(finished));
        });
    }
    if (column->transform().childCount() < 2)
        if (GameObject* body = Content.get())
            if (engine::RectTransform* rect = body->rectTransform())
                tween::AnchorPosX(*rect, 300, 0.5f).SetDelay(1);
}

engine::Routine CommonMode::ReArrangeObj(Ref<GameObject> pen) {
    IsDestroy = false;
    co_await engine::WaitForEndOfFrame{};
    GameObject* column = ContentObj.get();
    GameObject* finished = pen.get();
    if (!column || !finished)
        co_return;
    engine::GridLayoutGroup* grid = gridLayoutGroup.get();
    const float a = grid ? (grid->spacing().y + grid->cellSize().y) / 2 : 0;
    bool after = false;
    for (int c = 0; c < column->transform().childCount(); ++c) {
        GameObject& each = column->transform().GetChild(c)->gameObject();
        if (&each == finished)
            after = true;
        if (engine::RectTransform* rect = each.rectTransform()) {
            DotweenObjectKill::On(each);
            tween::AnchorPosY(*rect, rect->anchoredPosition().y + (after ? a : -a), 0.2f);
        }
    }
    engine::Destroy(finished);
}

void CommonMode::CallDistroyAnimation() {
    GameObject* layer = Canvas ? Canvas->MyCanvas.get() : nullptr;
    if (!layer)
        return;
    for (GameObject* child : game::numberlabels::Labels(*layer)) {
        if (IsFillColorMode)
            engine::Destroy(child);
        else
            game::numberlabels::FadeTo(*child, 0, 0.1f, 0);
    }
}
