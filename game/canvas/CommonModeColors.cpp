// The colour side of the tool panel: colour, pattern, sticker and glow-colour presses, the paint textures loaded
// by name, the touch particles' colours and frames, a row's default paint and the crayon-row animation.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/ArtService.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/panel/ChangeBrushOnClick.h"
#include "game/canvas/panel/ChangeColorOnClick.h"
#include "game/canvas/panel/ColorNames.h"
#include "game/canvas/panel/ToolNames.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/input/InputController.h"

using game::ChildrenOf;

using engine::GameObject;
using engine::Ref;
namespace tween = engine::tween;
namespace tools = game::toolnames;

namespace {

engine::ParticleSystem* SystemOf(GameObject* particle) {
    return particle ? particle->GetComponent<engine::ParticleSystem>() : nullptr;
}

engine::RectTransform* BodyOf(GameObject& button) {
    engine::Transform* body = button.transform().childCount() > 0 ? button.transform().GetChild(0) : nullptr;
    return body ? body->asRect() : nullptr;
}

bool Near(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

}  // namespace

void CommonMode::OnButtonClicked(GameObject* PressedButton) {
    if (!PressedButton)
        return;
    if (IshelpPendig)
        CheckForHelp(PressedButton);
    if (!GateOpen()) {
        if (!isallowclick || Is123Mode)
            return;
    } else {
        CloseGate(0.1f);
    }
    if (Is123Mode) {
        NumberPenPressed(*PressedButton);
        return;
    }
    if (!IsGlowMode)
        StartCoroutine(MoveColorPanelAnimation(PressedButton));
    if (AudioManager* audio = AudioManager::Instance.get(); !audio || audio->isSoundEnabled())
        PlaySound(ButtonTapSound);
    if (auto* holder = PressedButton->GetComponent<ChangeColorOnClick>())
        changeColorOnClick = holder;  // a button without a holder keeps the previous one's colour

    const std::string row = CurrentRowName();
    if (row == tools::kWater)
        SetBrush(IsTapToFillMode ? BucketBrush : InkBrush);
    else
        SetBrush(AllowOutsideLines() ? BrushWithoutRegion : brush);
    RecomputeInput(false);

    const std::string& name = PressedButton->name();
    if (CurrentSelectedMode && row != tools::kWater && row != tools::kSticker) {
        LoadPatternFromResources(name);
    } else if (row == tools::kSticker) {
        StickerPress(*PressedButton);
    } else if (ChangeColorOnClick* holder = changeColorOnClick.get()) {
        if (holder->texture) {
            SetPaint(holder->color, nullptr);
            if (Mat)
                Mat->SetMainTexture(holder->texture);
        } else {
            SetPaint(holder->color, nullptr);
        }
    }
    if (row != tools::kSticker)
        lastPaintButton_ = PressedButton;

    if (IsGlowMode) {
        if (Arrow) {
            Arrow->SetActive(true);
            Arrow->transform().SetParent(&PressedButton->transform(), false);
            Arrow->transform().SetLocalPosition({0, 0, 0});
            Arrow->transform().SetLocalScale({1, 1, 1});
        }
        engine::Transform& t = PressedButton->transform();
        tween::Scale(t, 0.85f, 0.1f).OnComplete([ref = Ref<GameObject>(PressedButton)] {
            if (GameObject* b = ref.get())
                tween::Scale(b->transform(), 1.3f, 0.15f).OnComplete([ref] {
                    if (GameObject* again = ref.get())
                        tween::Scale(again->transform(), 1.15f, 0.07f);
                });
        });
        if (GameObject* previous = PreviousButton.get(); previous && previous != PressedButton)
            tween::Scale(previous->transform(), 1, 0.3f);
        PreviousButton = PressedButton;
    } else if (IsFillColorMode) {
        RecomputeInput(false);
    }

    GameObject* particle = Canvas ? Canvas->SelectedParticle.get() : nullptr;
    if (IsGlowMode) {
        if (!particle) {
            if (GlowmodeParticle && Canvas)
                Canvas->SelectedParticle = &MakeParticleCopy(*GlowmodeParticle);  // its frame comes with the next press
        } else {
            SetParticleColor(game::colornames::CheckColorValue1(name));
        }
    } else if (row == tools::kCrayon) {
        if (engine::ParticleSystem* system = SystemOf(particle); system && changeColorOnClick)
            system->main.startColor = game::colornames::CheckColorCode(name);
    } else if (IsBlankSheetMode && changeColorOnClick && particle) {
        SetParticleColor(game::colornames::CheckColorValue1(name));
    }
    DisableEraserParticle();
}

void CommonMode::LoadPatternFromResources(const std::string& PatternName) {
    std::string path;
    if (ModeName() == "WaterWow")
        path = "1_1";
    else if (CurrentRowName() == tools::kPattern)
        path = "Texture/Pattern/" + CurrentRowName() + "/" + PatternName + "-1";
    else
        path = "Texture/Pattern/" + CurrentRowName() + "/" + PatternName + "-pet";
    std::shared_ptr<engine::Texture> texture;
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) {
        auto rendered = runtime->Service<engine::ArtService>().Render(path, 144, 144);
        if (rendered) {
            (*rendered)->SetWrapMode(engine::TextureWrapMode::Repeat);
            texture = *rendered;
        } else {
            engine::Log::Error("CommonMode", "no paint texture " + path + ": painting white");
        }
    }
    SetPaint({1, 1, 1, 1}, std::move(texture));
}

void CommonMode::SetParticleColor(float ColorValue) {
    engine::ParticleSystem* system = SystemOf(Canvas ? Canvas->SelectedParticle.get() : nullptr);
    if (!system)
        return;
    const float divisor = CurrentRowName() == tools::kWater ? 5.5f : 2.6f;
    system->textureSheetAnimation.frameOverTime = engine::AnimationCurve::Constant(0, 1, ColorValue * 0.1f / divisor);
}

void CommonMode::SetParticleDefaultColor() {
    const std::string row = CurrentRowName();
    if (row == tools::kWater) {
        SetParticleColor(42.1f);
        return;
    }
    if (engine::ParticleSystem* system = SystemOf(Canvas ? Canvas->SelectedParticle.get() : nullptr))
        system->main.startColor = row == tools::kGlitter
                                      ? engine::Color{1, 1, 1, 1}
                                      : engine::Color{0xB3 / 255.0f, 0xE6 / 255.0f, 0xB5 / 255.0f, 1};
}

void CommonMode::SetPatternDefaultColor(int index) {
    const std::string row = CurrentRowName();
    if (!CurrentSelectedMode || row == tools::kSticker) {
        if (IsGlowMode && GlowmodeParticle && Canvas && !FindParticleCopy(*GlowmodeParticle)) {
            Canvas->SelectedParticle = &MakeParticleCopy(*GlowmodeParticle);
            SetParticleColor(6.99f);
        } else if (!Is123Mode && Canvas && !Canvas->SelectedParticle && GlowmodeParticle) {
            Canvas->SelectedParticle = FindParticleCopy(*GlowmodeParticle);
        }
    } else if (GameObject* button = RowButton(index)) {
        lastPaintButton_ = button;
        if (row == tools::kWater) {
            auto* holder = button->GetComponent<ChangeColorOnClick>();
            SetPaint(holder ? holder->color : engine::Color{1, 1, 1, 1}, nullptr);
        } else {
            LoadPatternFromResources(button->name());
        }
        GameObject* particle = Canvas ? Canvas->SelectedParticle.get() : nullptr;
        if (!IsBlankSheetMode) {
            if (particle)
                particle->SetActive(false);
            if (Canvas)
                Canvas->SelectedParticle = nullptr;
        } else if (Canvas) {
            GameObject* toolButton = ToolButton(row);
            auto* holder = toolButton ? toolButton->GetComponent<ChangeBrushOnClick>() : nullptr;
            GameObject* copy = holder && holder->Particle ? FindParticleCopy(*holder->Particle) : nullptr;
            if (holder && holder->Particle && !copy) {
                Canvas->SelectedParticle = &MakeParticleCopy(*holder->Particle);
                if (engine::ParticleSystem* system = SystemOf(Canvas->SelectedParticle.get()))
                    system->main.startColor = game::colornames::CheckColorCode(button->name());
            } else if (copy && !particle) {
                Canvas->SelectedParticle = copy;
                SetParticleDefaultColor();
            } else {
                if (particle)
                    particle->SetActive(false);
                Canvas->SelectedParticle = nullptr;
            }
        }
    }
    if (Top_ColorBox && Top_ColorBox->transform().childCount() > 1)
        ModePreviousButton = &Top_ColorBox->transform().GetChild(1)->gameObject();
    if (Canvas && Canvas->LineConfig) {
        const bool helpDone = !IshelpPendig && engine::PlayerPrefs::GetInt(game::prefs::kIsModeHelpFinish, 0) == 1 &&
                              engine::PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish, 0) == 1;
        Canvas->LineConfig->settings->Scale = (IsBlankSheetMode && !helpDone) ? 0.7f : 1;
    }
}

void CommonMode::RestoreRowBrushAndPaint() {
    const std::string row = CurrentRowName();
    if (row == tools::kSticker) {
        SetBrush(StampBrush);
        if (GameObject* sticker = PreviousButton.get())
            SetPaint({1, 1, 1, 1}, StickerTexture(*sticker));
        return;
    }
    if (row == tools::kWater)
        SetBrush(IsTapToFillMode ? BucketBrush : InkBrush);
    else
        SetBrush(AllowOutsideLines() ? BrushWithoutRegion : brush);
    GameObject* button = lastPaintButton_.get();
    if (!button)
        return;
    if (row == tools::kWater || !CurrentSelectedMode) {
        auto* holder = button->GetComponent<ChangeColorOnClick>();
        SetPaint(holder ? holder->color : engine::Color{1, 1, 1, 1}, nullptr);
    } else {
        LoadPatternFromResources(button->name());
    }
}

engine::Routine CommonMode::MoveColorPanelAnimation(Ref<GameObject> PressButton) {
    co_await engine::NextFrame{};
    GameObject* pressed = PressButton.get();
    engine::Transform* rowTransform = pressed ? pressed->transform().parent() : nullptr;
    if (!rowTransform)
        co_return;
    const bool water = rowTransform->gameObject().name() == tools::kWater;
    if (rowTransform->gameObject().name() == tools::kSticker)
        co_return;
    LastIndex = rowTransform->childCount() - 1;
    const int p = pressed->transform().GetSiblingIndex();
    PressedIndex = p;
    const float up = water ? 40 : 80, down = water ? 20 : 40, out = water ? -24 : -21;
    std::vector<Ref<GameObject>> buttons = ChildrenOf(rowTransform->gameObject());
    MyObj = buttons;
    std::vector<int> order(buttons.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    if (p == 0)
        std::reverse(order.begin(), order.end());
    const float d = 0.25f;
    const int last = LastIndex, previousIndex = PreIndex;
    for (int c : order) {
        if (p == 0 || p == last)
            co_await engine::WaitForSeconds(0.001f);
        GameObject* button = buttons[c].get();
        engine::RectTransform* r = button ? BodyOf(*button) : nullptr;
        if (!r)
            continue;
        const engine::Vector2 at = r->anchoredPosition();
        if (c == p) {
            auto t = tween::AnchorPos(*r, {out, down}, d);
            if (p == 0 || p == last)
                t.SetDelay(0.1f);
        } else if (c < p && !Near(at, {0, up})) {
            if (p == last) {
                co_await engine::WaitForSeconds(0.001f);
                if (!buttons[c])
                    continue;
                if (std::abs(at.x - out) < 1e-5f || previousIndex != 0) {
                    tween::AnchorPos(*r, {0, up}, d);
                } else {
                    Ref<GameObject> ref = buttons[c];
                    tween::AnchorPos(*r, {-25, 0}, d / 2).SetEase(engine::Ease::OutCubic).OnComplete([ref, up, d] {
                        if (GameObject* b = ref.get())
                            if (engine::RectTransform* body = BodyOf(*b))
                                tween::AnchorPos(*body, {0, up}, d / 2);
                    });
                }
            } else {
                tween::AnchorPos(*r, {0, up}, d / 2);
            }
        } else if (c > p && !Near(at, {0, 0})) {
            if (p == 0) {
                co_await engine::WaitForSeconds(0.001f);
                if (!buttons[c])
                    continue;
                if (std::abs(at.x - out) >= 1e-5f && previousIndex == last) {
                    Ref<GameObject> ref = buttons[c];
                    tween::AnchorPos(*r, {-25, up}, d / 2).SetEase(engine::Ease::OutCubic).OnComplete([ref, d] {
                        if (GameObject* b = ref.get())
                            if (engine::RectTransform* body = BodyOf(*b))
                                tween::AnchorPos(*body, {0, 0}, d / 2);
                    });
                } else {
                    tween::AnchorPos(*r, {0, 0}, d);
                }
            } else {
                tween::AnchorPos(*r, {0, 0}, d);
            }
        }
    }
    PreIndex = p;
}
