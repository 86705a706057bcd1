/*
 * Turns touches and pointer events into camera moves and part fills on the page held by
 * WorksheetSVGImporter. Update measures two-finger distance and feeds Pinch, while the click, drag
 * and scroll handlers lead to TapAtLocal, Pan and ScrollZoom. The pinch state kept by Update stops
 * the same gesture from also panning or filling. Each path that moves the camera finishes with
 * ApplyCamera, which brings the view in line with it. UpdateTextureData stores the settings that a
 * later tap reads, and taps are refused until Opening sets AllowTap.
 */
#include "game/modes/ZumpoWorkSheetInput.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/flow/reveal/RevealOpener.h"
#include "game/modes/PreferenceKeys.h"
#include "game/modes/WorksheetSVGImporter.h"

using game::WorksheetCamera;
using game::WorksheetTexel;

namespace {

// Lengths up to 1e-5 give the zero vector, which avoids dividing by zero and makes an empty scroll
// or drag count as no direction.
engine::Vector2 Normalised(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length <= 1e-5f ? engine::Vector2{0, 0} : engine::Vector2{v.x / length, v.y / length};
}

// Compares squared distance with a squared limit, so points closer than 1e-5 count as equal
// without a square root.
bool Near(engine::Vector2 a, engine::Vector2 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) < 1e-10f;
}

// The opening: taps wait for the loading overlay to leave (or to be hidden), then the pinch hint may show.
engine::Routine Opening(engine::Ref<ZumpoWorkSheetInput> self) {
    co_await engine::WaitForSeconds(1.0f);
    float waited = 0;
    while (!GameUIController::ColorPagesLoadingCompleted) {
        // Looked up again on each round, because the controller or its overlay can go away while
        // the routine is suspended.
        const GameUIController* controller = GameUIController::Instance.get();
        const engine::GameObject* overlay = controller ? controller->Rainbow_Animation.get() : nullptr;
        if (!overlay || !overlay->activeInHierarchy() || waited > ZumpoWorkSheetInput::kLoadingCeiling)
            break;  // the overlay went without its end event: the page must not stay dead
        co_await engine::WaitForSeconds(0.1f);
        waited += 0.1f;
    }
    // The component may have been destroyed during the waits, so the Ref is resolved again before
    // any member is touched.
    ZumpoWorkSheetInput* input = self.get();
    if (!input)
        co_return;
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
        music->startGamePlayMusic();
    input->AllowTap = true;
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsPinchHelp, 0) != 0)
        co_return;
    co_await engine::WaitForSeconds(2.0f);
    // Both the component and the preference are checked a second time: a pinch or scroll within
    // these two seconds has already ended the hint, and it must not come up afterwards.
    if (ZumpoWorkSheetInput* again = self.get())
        if (engine::GameObject* hint = again->PinchHelp.get())
            if (engine::PlayerPrefs::GetInt(game::prefs::kIsPinchHelp, 0) == 0)
                hint->SetActive(true);
}

}  // namespace

void ZumpoWorkSheetInput::Start() {
    engine::Input::SetMultiTouchEnabled(true);
    StartCoroutine(Opening(this));
    StartCoroutine(SpawnColorPopUp());
}

// Uses only the controller and no member of this component after the wait, so it needs no check
// that the component is still alive.
engine::Routine ZumpoWorkSheetInput::SpawnColorPopUp() {
    co_await engine::WaitForEndOfFrame();
    const GameUIController* controller = GameUIController::Instance.get();
    if (controller)
        (void)game::reveal::OpenOnColourPages(controller->CurrentModeType);  // not due: nothing opens
}

void ZumpoWorkSheetInput::Update() {
    isPinching = false;
    // Counts updates since two fingers were last down. The first update after a pinch makes it 1,
    // and OnPointerClick refuses clicks while it is below 10; the initial 1000 lets the very first
    // tap through.
    ++framesSincePinch_;
    if (engine::Input::touchCount() < 2)
        return;
    framesSincePinch_ = 0;
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    isPinching = true;
    auto distance = [](engine::Vector2 p, engine::Vector2 q) {
        return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
    };
    const float current = distance(a.position, b.position);
    // Subtracting each finger's movement gives its previous position, so the old finger distance
    // needs no storage between updates.
    const engine::Vector2 pa{a.position.x - a.deltaPosition.x, a.position.y - a.deltaPosition.y};
    const engine::Vector2 pb{b.position.x - b.deltaPosition.x, b.position.y - b.deltaPosition.y};
    Pinch(distance(pa, pb), current);
}

// Changes of up to 30 pixels are ignored as jitter: 200 to 230 does nothing, 200 to 235 zooms in,
// 235 to 200 zooms out.
void ZumpoWorkSheetInput::Pinch(float previous, float current) {
    if (std::abs(current - previous) <= kPinchThreshold)
        return;
    EndPinchHelp();
    WorksheetSVGImporter* page = WorksheetSVGImporter::Instance.get();
    if (!page)
        return;
    if (current - previous > kPinchThreshold)
        page->cam.ZoomIn();
    else
        page->cam.ZoomOut();
    page->ApplyCamera();
}

// Stores the preference as well as hiding the hint, so Opening does not show it on later pages.
// Callers run it before looking for the page, so the gesture counts even when none is there.
void ZumpoWorkSheetInput::EndPinchHelp() {
    if (engine::GameObject* hint = PinchHelp.get())
        hint->SetActive(false);
    engine::PlayerPrefs::SetInt(game::prefs::kIsPinchHelp, 1);
}

void ZumpoWorkSheetInput::UpdateTextureData(FillType fillType, const std::string& texture, engine::Color color) {
    currentFillType = fillType;
    screenWriteColor = color;
    // An empty path clears the texture and a repeated one keeps it; neither starts a routine or
    // touches grid_.
    if (texture.empty() || texture == currentTexture) {
        currentTexture = texture.empty() ? currentTexture : texture;
        if (texture.empty())
            currentTexture.clear();
        return;
    }
    currentTexture = texture;
    // The grid is taken at the end of the frame: a tap in this frame still paints with the previous one.
    engine::Ref<ZumpoWorkSheetInput> self = this;
    // The Ref and path are passed as parameters because a coroutine copies those into its own
    // frame, whereas captures would die with this temporary lambda.
    StartCoroutine([](engine::Ref<ZumpoWorkSheetInput> input, std::string path) -> engine::Routine {
        co_await engine::WaitForEndOfFrame{};
        if (ZumpoWorkSheetInput* alive = input.get())
            alive->grid_ = WorksheetSVGImporter::PatternFor(path);
    }(self, texture));
}

void ZumpoWorkSheetInput::PerformZoom() {
    WorksheetSVGImporter* page = WorksheetSVGImporter::Instance.get();
    if (!page)
        return;
    if (page->cam.zoomed())
        page->cam.ZoomOut();
    else
        page->cam.ZoomIn();
    page->ApplyCamera();
}

void ZumpoWorkSheetInput::ScrollZoom(engine::Vector2 value) {
    EndPinchHelp();
    WorksheetSVGImporter* page = WorksheetSVGImporter::Instance.get();
    if (!page)
        return;
    // Only the direction counts, not the strength: (0, 3) becomes (0, 1) and zooms in, while a
    // diagonal (1, 1) becomes about (0.71, 0.71) and matches neither case.
    const engine::Vector2 direction = Normalised(value);
    if (Near(direction, {0, 1}))
        page->cam.ZoomIn();
    else if (Near(direction, {0, -1}))
        page->cam.ZoomOut();
    page->ApplyCamera();
}

bool ZumpoWorkSheetInput::TapAtLocal(engine::Vector2 local) {
    if (!AllowTap)
        return false;
    // Accepts x from -445 to 445 and y from -296 to 296, edges included.
    if (std::abs(local.x) > WorksheetCamera::kViewWidth / 2 || std::abs(local.y) > WorksheetCamera::kViewHeight / 2)
        return false;
    WorksheetSVGImporter* page = WorksheetSVGImporter::Instance.get();
    if (!page)
        return false;
    if (engine::GameObject* effect = TouchParticle.get()) {
        if (auto* rect = effect->rectTransform()) {
            // Scales view units to the rectangle's real size: with a width of 445, local x 200
            // puts the effect at 100.
            const engine::Rect r = rectTransform()->rect();
            rect->SetAnchoredPosition(
                {local.x * r.width / WorksheetCamera::kViewWidth, local.y * r.height / WorksheetCamera::kViewHeight});
        }
        // Switching off and on gives a fresh activation even when the effect of the previous tap
        // is still showing.
        effect->SetActive(false);
        effect->SetActive(true);
        engine::Ref<engine::GameObject> shown = effect;
        Invoke("HideTapEffect", 0.45f, [shown] {
            if (engine::GameObject* e = shown.get())
                e->SetActive(false);
        });
    }
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get(); music && ColorFill)
        music->PlayOtherClip(ColorFill);
    // The camera maps the point to a page texel, so the same view point hits different parts as
    // the view is zoomed or panned. The colour read there tells Fill which part was tapped.
    const WorksheetTexel texel = page->cam.TexelAt(local);
    screenReadColor = page->page.HitColour(texel.x, texel.y);
    // The texture name is what follows the last slash: "Texture/Pattern/PatternColorMode/3-1"
    // gives "3-1". Without a slash, npos + 1 wraps to 0 and the whole string is used.
    page->Fill(screenReadColor, currentFillType, grid_, screenWriteColor,
               currentTexture.substr(currentTexture.rfind('/') + 1));
    return true;
}

void ZumpoWorkSheetInput::Pan(engine::Vector2 direction) {
    WorksheetSVGImporter* page = WorksheetSVGImporter::Instance.get();
    if (!page || !page->cam.zoomed())
        return;
    // Each drag event moves the camera by a fixed step whatever its length: a delta of (3, 4)
    // becomes (0.6, 0.8), and at speed -17 the camera gets (-10.2, -13.6).
    const engine::Vector2 d = Normalised(direction);
    page->cam.Pan({d.x * speedOfMove, d.y * speedOfMove});
    page->ApplyCamera();
}

bool ZumpoWorkSheetInput::ToLocal(engine::Vector2 screen, engine::Vector2& local) const {
    const engine::RectTransform* rect = rectTransform();
    if (!rect)
        return false;
    engine::Vector2 point;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, nullptr, point))
        return false;
    // Subtracting the rectangle's centre makes the result independent of the pivot: with x 0 and
    // width 400, point 300 lies 100 right of centre and becomes 100 * 890 / 400 = 222.5. An empty
    // rectangle is refused before the division.
    const engine::Rect r = rect->rect();
    if (r.width <= 0 || r.height <= 0)
        return false;
    // Into view units, origin at the view's centre.
    local = {(point.x - (r.x + r.width / 2)) * WorksheetCamera::kViewWidth / r.width,
             (point.y - (r.y + r.height / 2)) * WorksheetCamera::kViewHeight / r.height};
    return true;
}

void ZumpoWorkSheetInput::OnPointerClick(engine::PointerEventData& eventData) {
    const engine::Vector2 moved{eventData.position.x - eventData.pressPosition.x,
                                eventData.position.y - eventData.pressPosition.y};
    // Slop is compared squared, against 576: a move of (14, 14) gives 392 and is still a tap, (20,
    // 20) gives 800 and is not.
    if (eventData.dragging || isPinching || framesSincePinch_ < 10 ||
        moved.x * moved.x + moved.y * moved.y > kTapSlop * kTapSlop)
        return;
    engine::Vector2 local;
    if (ToLocal(eventData.position, local))
        TapAtLocal(local);
}

void ZumpoWorkSheetInput::OnDrag(engine::PointerEventData& eventData) {
    if (isPinching)
        return;
    Pan(eventData.delta);
}

void ZumpoWorkSheetInput::OnScroll(engine::PointerEventData& eventData) {
    ScrollZoom(eventData.scrollDelta);
}
