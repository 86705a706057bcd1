/*
 * Lets the player draw on a texture with pencils and wipe it with a duster, and keeps the picture
 * in a file. A pointer position becomes a texel, the brush is blended into the pixel buffer there
 * or along a line from the last position, and Upload copies the buffer to the texture. The duster
 * is the same brush, only wider and white. Painting changes the buffer alone, so each stroke must
 * end in an Upload to be seen and to be saved. The picture is loaded in Awake and saved on
 * clearing, disabling and destruction.
 */
#include "game/garden/board/TexturePainter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/input/InputController.h"
#include "game/garden/board/PreferenceKeys.h"

namespace game::garden {
namespace {

constexpr const char* kLabel = "DrawingBoard";
// Pencil strokes count only over an object of exactly this name, so renaming it in the scene stops
// the drawing.
constexpr const char* kSurface = "_texturePainter";
// Brush radii in texels: a radius of 5 spans 11 texels across, a radius of 25 spans 51.
constexpr int kPencilBrush = 5;
constexpr int kDusterBrush = 25;
// Anchored x of a pencil in the row and of the chosen one, 30 units further out, then the seconds
// of one slide.
constexpr float kRowX = 100, kOutX = 130, kSlide = 0.15f;
const engine::Color32 kWhite{255, 255, 255, 255};

}  // namespace

void TexturePainter::Awake() {
    // The authored place of the holder is noted before anything moves it;
    // ResetDusterDefaultPoisition returns the holder there.
    if (engine::RectTransform* holder = DusterrectTransform.get())
        DuterDefaultposition = {holder->anchoredPosition().x, holder->anchoredPosition().y, 0};
    rawImage = gameObject().GetComponent<engine::RawImage>();
    rectTransform = gameObject().rectTransform();
    if (engine::GameObject* rest = Duster.get(); rest && !DusterAnimtor.get())
        DusterAnimtor = rest->GetComponent<engine::Animator>();
    // The hint stays off until OnPointerUp turns it on. OnDusterPointerDown takes an enabled
    // animator to mean that the hint is showing.
    if (engine::Animator* hint = DusterAnimtor.get())
        hint->SetEnabled(false);
    UpdatePaintColor(currentColor);
    InitializeTexture();
    SetBrush(kPencilBrush);
}

std::filesystem::path TexturePainter::SavedTexturePath() const {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    // Without a running Runtime the path is the bare file name, relative to the working directory.
    return (runtime ? runtime->dataFolder() : std::filesystem::path{}) / savedTextureFilename;
}

// --- colour ----------------------------------------------------------------------------------------------------------

void TexturePainter::UpdatePaintColor(PaintColor newColor) {
    currentColor = newColor;
    auto it = PaintColorMap().find(newColor);
    if (it == PaintColorMap().end()) {
        engine::Log::Warning(kLabel, "Color", static_cast<int>(newColor), "not found in colorMap, defaulting to Red");
        paintColor32 = ToBytes(PaintColorMap().at(PaintColor::Red));
        return;
    }
    paintColor32 = ToBytes(it->second);
}

void TexturePainter::UpdateCustomColor(engine::Color customColor) {
    // currentColor is left alone, so after this call it need not name the colour being painted.
    paintColor32 = ToBytes(customColor);
}

engine::Color TexturePainter::GetCurrentColor() const {
    // Read back from the bytes, so a channel may differ slightly from the one set: 0.5 is stored
    // as 128 and returns as about 0.502.
    return {paintColor32.r / 255.0f, paintColor32.g / 255.0f, paintColor32.b / 255.0f, paintColor32.a / 255.0f};
}

// --- the buffer and the brush ----------------------------------------------------------------------------------------

void TexturePainter::InitializeTexture() {
    // A successful load fills both the texture and the buffer; a failed one touches neither, so a
    // white pair of the same size is made here.
    if (!LoadTexture()) {
        drawTexture = std::make_shared<engine::Texture2D>(textureWidth, textureHeight);
        pixels.assign(static_cast<size_t>(textureWidth) * static_cast<size_t>(textureHeight), kWhite);
        Upload();
    }
    if (engine::RawImage* image = rawImage.get())
        image->SetTexture(drawTexture);
}

void TexturePainter::Upload() {
    if (!drawTexture)
        return;
    // The whole buffer is sent, however few texels changed, which is why callers finish their
    // stamps first and upload once.
    if (engine::Status s = drawTexture->SetPixels32(pixels); !s)
        engine::Log::Error(kLabel, "upload:", s.error());
    drawTexture->Apply();
    ++uploads_;
}

void TexturePainter::SetBrush(int radius) {
    // The radius may already match before any pattern was built, hence the second test.
    if (brushSize == radius && !brushPattern.empty())
        return;
    brushSize = radius;
    PreCalculateBrushPattern();
}

// Lists the offsets of a disc with a strength for each. brushPattern and strength_ run in parallel
// and are read by the same index, so they must be filled together.
void TexturePainter::PreCalculateBrushPattern() {
    brushPattern.clear();
    brushIntensities.clear();
    strength_.clear();
    const int r = brushSize;
    const float h = brushHardness;
    const float rf = static_cast<float>(r);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            if (d > rf)
                continue;
            // Full strength out to hardness times radius, then a straight fall to 0 at the rim.
            // With radius 5 and hardness 0.5, distance 2.5 gives 1, distance 4 gives 1 - 1.5 / 2.5
            // = 0.4 and distance 5 gives 0. At hardness 1 the first branch takes the whole disc,
            // so the division by zero is not reached.
            const float intensity = d <= h * rf ? 1.0f : 1.0f - (d - h * rf) / ((1.0f - h) * rf);
            brushPattern.push_back({dx, dy});
            brushIntensities[{dx, dy}] = intensity;
            strength_.push_back(std::clamp(intensity, 0.0f, 1.0f));
        }
}

Texel TexturePainter::GetTexelPosition(engine::Vector2 p) const {
    const engine::Vector2 size = rectTransform ? rectTransform->rect().size() : engine::Vector2{1, 1};
    // Local positions are measured from the middle of the rectangle. On a 400 wide rectangle with
    // an 800 wide texture, -200 gives 0, 0 gives 400 and 200 gives 800, one past the last column;
    // PaintImmediate skips such texels.
    const float x = (p.x + size.x * 0.5f) / size.x * static_cast<float>(textureWidth);
    const float y = (p.y + size.y * 0.5f) / size.y * static_cast<float>(textureHeight);
    return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

void TexturePainter::PaintImmediate(Texel c) {
    auto blend = [](float t, std::uint8_t paint, std::uint8_t old) {
        const float o = static_cast<float>(old);
        // Moves the old value towards the paint by t and drops the fraction: paint 255 over 0 at
        // 0.5 gives 127. Stamps that overlap blend again, so the soft rim grows stronger along a
        // stroke.
        return static_cast<std::uint8_t>(t * (static_cast<float>(paint) - o) + o);
    };
    for (size_t i = 0; i < brushPattern.size(); ++i) {
        const int x = c.x + brushPattern[i].x, y = c.y + brushPattern[i].y;
        // Clips texel by texel, so a brush whose centre lies at or beyond the edge still paints
        // the part that is inside.
        if (x < 0 || y < 0 || x >= textureWidth || y >= textureHeight)
            continue;
        const float t = strength_[i];
        engine::Color32& px = pixels[static_cast<size_t>(x + textureWidth * y)];
        px = {blend(t, paintColor32.r, px.r), blend(t, paintColor32.g, px.g), blend(t, paintColor32.b, px.b),
              blend(t, paintColor32.a, px.a)};
    }
}

// Steps texel by texel with an integer error term (Bresenham) and stamps the brush at each, both
// ends included. From (0,0) to (3,1) it visits (0,0), (1,0), (2,1) and (3,1); equal ends give one
// stamp.
void TexturePainter::DrawLine(Texel a, Texel b) {
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx - dy;
    Texel at = a;
    for (;;) {
        PaintImmediate(at);
        if (at == b)
            break;
        // Taken once for both tests, so that the x step, which changes err, does not affect the
        // decision on y.
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            at.x += sx;
        }
        if (e2 < dx) {
            err += dx;
            at.y += sy;
        }
    }
    Upload();
}

// --- the pencil on the surface ---------------------------------------------------------------------------------------

bool TexturePainter::ToLocal(const engine::PointerEventData& e, engine::Vector2& local) const {
    return rectTransform &&
           engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform, e.position, nullptr, local);
}

bool TexturePainter::IsSurface(const engine::PointerEventData& e) const {
    engine::GameObject* under = e.pointerCurrentRaycast.gameObject.get();
    return under && under->name() == kSurface;
}

void TexturePainter::OnPointerDown(engine::PointerEventData& e) {
    engine::GameObject* under = e.pointerCurrentRaycast.gameObject.get();
    engine::Log::Debug(kLabel, "Onpointer Down:", under ? under->name() : std::string("is null"));
    if (!under || under->name() != kSurface)
        return;
    if (engine::Vector2 p; ToLocal(e, p)) {
        isDragging = true;
        lastPaintPosition = p;
        // Stamps at once, so that a tap without any drag leaves a dot.
        PaintImmediate(GetTexelPosition(p));
        Upload();
    }
    // Arms the stroke count; the first drag that follows uses it up.
    Dusterhelp = true;
}

void TexturePainter::OnDrag(engine::PointerEventData& e) {
    engine::Vector2 p;
    // Off the surface nothing is drawn and lastPaintPosition stays, so when the pointer returns
    // the line starts from the last painted point.
    if (!IsSurface(e) || !ToLocal(e, p) || !isDragging)
        return;
    const Texel end = GetTexelPosition(p), start = GetTexelPosition(lastPaintPosition);
    // A move within one texel leaves lastPaintPosition as it was, so slow movements add up instead
    // of being lost.
    if (end != start) {
        DrawLine(start, end);
        lastPaintPosition = p;
    }
    // Counts a stroke once, however many drag events it has; a tap adds nothing.
    if (Dusterhelp) {
        Dusterhelp = false;
        ++DusterHelpCounter;
    }
}

void TexturePainter::OnPointerUp(engine::PointerEventData&) {
    // The hint plays when the second dragged stroke ends. The count then restarts, so it returns
    // after two more strokes until a drag of the duster has set the preference.
    if (engine::PlayerPrefs::GetInt(game::prefs::kDusterHelp, 0) != 0 || DusterHelpCounter != 2)
        return;
    DusterHelpCounter = 0;
    if (engine::Animator* hint = DusterAnimtor.get()) {
        hint->SetEnabled(true);
        hint->Play("DusterHighlight", 0, 0);
    }
}

// --- the pencils -----------------------------------------------------------------------------------------------------

void TexturePainter::SlidePencil(engine::Transform* chosen) {
    auto* chosenRect = chosen ? chosen->gameObject().rectTransform() : nullptr;
    if (!chosenRect)
        return;
    // The slide ends after this call has returned, so the callbacks hold references and test them
    // again, in case the board or the pencil is gone by then.
    engine::Ref<engine::Transform> next = chosen;
    engine::Ref<TexturePainter> self = this;
    auto pullOut = [self, next] {
        TexturePainter* board = self.get();
        engine::Transform* pencil = next.get();
        if (!board || !pencil || !pencil->gameObject().rectTransform())
            return;
        engine::tween::AnchorPosX(*pencil->gameObject().rectTransform(), kOutX, kSlide).SetEase(engine::Ease::Linear);
    };
    engine::Transform* active = ActivePencil.get();
    if (active && active->gameObject().rectTransform()) {
        // The old pencil goes back first and the new one comes out on completion. ActivePencil
        // changes only then, so during the slide it still names the old pencil.
        engine::tween::AnchorPosX(*active->gameObject().rectTransform(), kRowX, kSlide)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, next, pullOut] {
                pullOut();
                if (TexturePainter* board = self.get())
                    board->ActivePencil = next;
            });
    } else {
        pullOut();
        ActivePencil = chosen;
    }
}

void TexturePainter::CycleToNextColor(engine::Transform* thistransfrom) {
    if (!thistransfrom)
        return;
    SetBrush(kPencilBrush);
    IsDusterMoving = false;
    // The two slides take 0.3 s together, so half a second without input covers them; a second
    // choice in between would still find the old ActivePencil.
    InputController::Instance()->DisableInputForDelay(0.5f);
    SlidePencil(thistransfrom);
    const PaintColor colour = SelctedColor(thistransfrom->gameObject().name());
    UpdatePaintColor(colour);
    // Remembered separately from currentColor, which the duster overwrites with white.
    OldColor = colour;
}

void TexturePainter::SetColorAfterClear(engine::Transform* thistransfrom) {
    engine::Log::Error(kLabel, "CalingSetColorAfterClear ");
    if (!thistransfrom)
        return;
    SetBrush(kPencilBrush);
    IsDusterMoving = false;
    InputController::Instance()->DisableInputForDelay(0.5f);
    SlidePencil(thistransfrom);
    // Takes OldColor, since by now currentColor is the duster's white.
    UpdatePaintColor(OldColor);
}

// --- the duster ------------------------------------------------------------------------------------------------------

void TexturePainter::PlaceDuster(engine::Vector2 screen) {
    engine::RectTransform* holder = DusterrectTransform.get();
    if (!holder || !rectTransform)
        return;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform, screen, nullptr, local))
        return;
    holder->SetAnchoredPosition({local.x + DusteroffSetPos.x, local.y + DusteroffSetPos.y});
    engine::Vector3 z = holder->localPosition();
    // Only x and y follow the pointer; the depth is held at 0 in the holder's parent.
    holder->SetLocalPosition({z.x, z.y, 0});
}

bool TexturePainter::IsPointerWithinParentBounds(engine::Vector2 world) const {
    const engine::RectTransform* area = parentRectTransform.get();
    // With no area assigned, every position counts as inside.
    if (!area)
        return true;
    engine::Vector3 corners[4];
    area->GetWorldCorners(corners);
    // Corner 0 serves as the lower limits and corner 2 as the upper ones, so the test holds for an
    // area that is not rotated. Positions on the border count as inside.
    return world.x >= corners[0].x && world.x <= corners[2].x && world.y >= corners[0].y && world.y <= corners[2].y;
}

void TexturePainter::OnDusterPointerDown(engine::PointerEventData& e) {
    engine::Log::Debug(kLabel, "OnDusetr ponterDown");
    if (engine::Animator* hint = DusterAnimtor.get(); hint && hint->enabled()) {
        // The hint may have left the duster moved, turned or scaled, so stopping it is followed by
        // a return to the neutral pose.
        hint->SetEnabled(false);
        if (engine::GameObject* rest = Duster.get()) {
            if (auto* rect = rest->rectTransform())
                rect->SetAnchoredPosition({0, 0});
            rest->transform().SetLocalEulerAngles({0, 0, 0});
            rest->transform().SetLocalScale({1, 1, 1});
        }
    }
    if (engine::GameObject* moving = DusterMoving.get())
        moving->SetActive(true);
    if (engine::GameObject* rest = Duster.get())
        rest->SetActive(false);
    SetBrush(kDusterBrush);
    // The pencil slides back into the row but remains ActivePencil, which is how the release knows
    // which one to pull out again.
    if (engine::Transform* active = ActivePencil.get(); active && active->gameObject().rectTransform())
        engine::tween::AnchorPosX(*active->gameObject().rectTransform(), kRowX, kSlide).SetEase(engine::Ease::Linear);
    PlaceDuster(e.position);
    // Brush and colour must both be set before the first stamp below, or it would paint with the
    // pencil's. OldColor is not touched here.
    UpdatePaintColor(PaintColor::White);
    IsDusterMoving = true;
    if (engine::Vector2 p; ToLocal(e, p)) {
        isDragging = true;
        lastPaintPosition = p;
        PaintImmediate(GetTexelPosition(p));
        Upload();
    }
}

void TexturePainter::OnDusterDrag(engine::PointerEventData& e) {
    // The hint is done for good once the duster has been dragged: stored once, not on every move.
    if (!dusterHelpStored_) {
        if (engine::PlayerPrefs::GetInt(game::prefs::kDusterHelp, 0) != 1)
            engine::PlayerPrefs::SetInt(game::prefs::kDusterHelp, 1);
        dusterHelpStored_ = true;
    }
    if (!IsDusterMoving)
        return;
    if (engine::GameObject* moving = DusterMoving.get(); moving && !moving->activeSelf())
        moving->SetActive(true);
    // Outside the area the duster stays where it last was and wipes nothing. The bounds decide
    // here, not the object under the pointer as in OnDrag.
    if (!IsPointerWithinParentBounds(e.position))
        return;
    PlaceDuster(e.position);
    engine::Vector2 p;
    if (!ToLocal(e, p))
        return;
    const Texel end = GetTexelPosition(p), start = GetTexelPosition(lastPaintPosition);
    if (end != start) {
        DrawLine(start, end);
        lastPaintPosition = p;
    }
}

void TexturePainter::OnDusterPointerUp(engine::PointerEventData&) {
    ResetDusterDefaultPoisition();
}

void TexturePainter::ResetDusterDefaultPoisition() {
    engine::Log::Debug(kLabel, "Caling ResetDusterDefaultPoisition");
    // Does nothing unless the duster is in use. Choosing a pencil clears the flag, so a release
    // that comes later does not change colour or brush again.
    if (!IsDusterMoving)
        return;
    if (engine::GameObject* rest = Duster.get()) {
        if (auto* rect = rest->rectTransform())
            rect->SetAnchoredPosition({0, 0});
        rest->transform().SetLocalEulerAngles({0, 0, 0});
        rest->transform().SetLocalScale({1, 1, 1});
    }
    IsDusterMoving = false;
    if (engine::GameObject* rest = Duster.get())
        rest->SetActive(true);
    if (engine::GameObject* moving = DusterMoving.get())
        moving->SetActive(false);
    if (engine::RectTransform* holder = DusterrectTransform.get())
        holder->SetAnchoredPosition({DuterDefaultposition.x, DuterDefaultposition.y});
    // Brings back the pencil's brush and OldColor and slides the pencil out again.
    if (engine::Transform* active = ActivePencil.get())
        SetColorAfterClear(active);
}

// --- the file --------------------------------------------------------------------------------------------------------

bool TexturePainter::LoadTexture() {
    const std::filesystem::path path = SavedTexturePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return false;
    auto bytes = engine::ReadFileBytes(path);
    if (!bytes) {
        engine::Log::Error(kLabel, "Failed to load texture: ", "cannot read", path.string());
        return false;
    }
    // Decoded into a local texture and checked there; the members change only after the last
    // check, so a bad file leaves the board as it was.
    auto texture = std::make_shared<engine::Texture2D>(textureWidth, textureHeight);
    if (engine::Status s = texture->LoadImage(*bytes); !s) {
        engine::Log::Error(kLabel, "Failed to load texture: ", s.error());
        return false;
    }
    // Only the size the board writes: another would index the buffer past its end.
    if (texture->width() != textureWidth || texture->height() != textureHeight) {
        engine::Log::Error(kLabel, "Failed to load texture: ", "the picture is", texture->width(), "x",
                           texture->height(), "and not", textureWidth, "x", textureHeight);
        return false;
    }
    drawTexture = texture;
    // The buffer is taken from the loaded texture, so the next strokes blend over the old drawing.
    pixels = drawTexture->GetPixels32();
    saver_.Remember(path, pixels);
    engine::Log::Info(kLabel, "Texture loaded successfully from: ", path.string());
    return true;
}

void TexturePainter::SaveTexture() {
    if (!drawTexture)
        return;
    // Saves what the texture holds, not the buffer, so only uploaded strokes reach the file.
    saver_.Save(SavedTexturePath(), textureWidth, textureHeight, drawTexture->GetPixels32());
}

void TexturePainter::ClearTexture() {
    std::fill(pixels.begin(), pixels.end(), kWhite);
    // Must come before the save, which reads the texture and would otherwise store the old
    // drawing.
    Upload();
    SaveTexture();
}

void TexturePainter::DeleteSavedTexture() {
    // A save still under way could write the file again after its removal, so it is waited for
    // first.
    saver_.Wait();
    const std::filesystem::path path = SavedTexturePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return;
    if (!std::filesystem::remove(path, ec) || ec) {
        engine::Log::Error(kLabel, "Failed to delete texture: ", ec.message());
        return;
    }
    // The saver is given an empty record, as the file it knew no longer exists. The drawing on the
    // board itself is not cleared.
    saver_.Remember({}, {});
    engine::Log::Info(kLabel, "Deleted saved texture at: ", path.string());
}

void TexturePainter::OnDisable() {
    SaveTexture();
}

void TexturePainter::OnDestroy() {
    SaveTexture();
    // Waits for the last save to finish before the board goes. With the texture released, a later
    // SaveTexture returns at once.
    saver_.Wait();
    drawTexture.reset();
}

// --- the duster's holder and the colour row --------------------------------------------------------------------------

void DusterHandle::OnPointerDown(engine::PointerEventData& e) {
    // The handle only passes its pointer events on; once the board is gone they are dropped.
    if (TexturePainter* board = painter.get())
        board->OnDusterPointerDown(e);
}

void DusterHandle::OnDrag(engine::PointerEventData& e) {
    if (TexturePainter* board = painter.get())
        board->OnDusterDrag(e);
}

void DusterHandle::OnPointerUp(engine::PointerEventData& e) {
    if (TexturePainter* board = painter.get())
        board->OnDusterPointerUp(e);
}

void ColorUIController::InitializeColorButtons() {
    TexturePainter* board = painter.get();
    if (colorButtons.empty() || !board)
        return;
    for (size_t i = 0; i < colorButtons.size(); ++i) {
        auto* button = colorButtons[i].get() ? colorButtons[i].get()->GetComponent<engine::Button>() : nullptr;
        if (!button)
            continue;
        engine::Ref<TexturePainter> target = board;
        // The place in the list is the colour value: button 0 paints red, 1 sky blue, 2 green. An
        // empty slot is skipped but keeps its number, and a button beyond 11 ends up red through
        // UpdatePaintColor.
        const auto value = static_cast<PaintColor>(i);
        button->onClick.AddListener([target, value] {
            if (TexturePainter* b = target.get())
                b->UpdatePaintColor(value);
        });
    }
}

engine::Color ColorUIController::GetColorForEnum(PaintColor paintColor) {
    const int v = static_cast<int>(paintColor);
    // Red itself (0) and values outside the enum give red; 1 to 11 all have a row in the map, so
    // at() below cannot throw.
    if (v < 1 || v > 11)
        return {1, 0, 0, 1};
    if (paintColor == PaintColor::Yellow)
        return {1, 235 / 255.0f, 4 / 255.0f, 1};
    return PaintColorMap().at(paintColor);
}

}  // namespace game::garden
