/*
 * Builds a board of sprite cells from a picture, gives each distinct colour a number, and keeps
 * track of the selected colour. CreatePixelMap fills the colour list and the groups of cells by
 * number; CreateColorSwatches reads that list, so it has to run afterwards. Selecting a swatch
 * darkens the unfilled cells of its group, and the completion test walks the same group. No flag
 * says that a cell is filled: that is read back from the colour of its background.
 */
#include "game/modes/pixel/Game.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/modes/pixel/ColorSwatch.h"
#include "game/modes/pixel/PixelColours.h"

using game::PixelPicture;

engine::Color Pixel::LiftedGrey(engine::Color c) {
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    const float g = l + 0.85f * (1 - l);
    return {g, g, g, 1};
}

void Pixel::Awake() {
    if (engine::Transform* border = transform().Find("Border"))
        Border = border->gameObject().GetComponent<engine::SpriteRenderer>();
    if (engine::Transform* background = transform().Find("Background"))
        Background = background->gameObject().GetComponent<engine::SpriteRenderer>();
}

void Pixel::SetData(engine::Color c, int id) {
    color = c;
    colorID = id;
    if (engine::SpriteRenderer* border = Border.get())
        border->SetColor({0.95f, 0.95f, 0.95f, 1});
    if (engine::SpriteRenderer* background = Background.get())
        background->SetColor(LiftedGrey(c));
}

// The test for a filled cell comes first because the background's colour is the record of the
// fill; painting a filled cell grey would make it count as unfilled.
void Pixel::SetSelected(bool selected) {
    if (IsFilledIn())
        return;
    if (engine::SpriteRenderer* background = Background.get())
        background->SetColor(selected ? engine::Color{0.5f, 0.5f, 0.5f, 1} : LiftedGrey(color));
}

bool Pixel::IsFilledIn() const {
    const engine::SpriteRenderer* background = Background.get();
    return background && game::pixelcolours::Same(background->color(), color);
}

void Game::CreatePixelMap(const PixelPicture& source) {
    Colors.clear();
    PixelGroups.clear();
    int next = 1;
    for (int x = 0; x < source.width; ++x)
        for (int y = 0; y < source.height; ++y) {
            const engine::Color c = source.GetPixel(x, y);
            if (c.a == 0)
                continue;
            int id = 0;
            for (const auto& entry : Colors)
                if (game::pixelcolours::Same(entry.colour, c))
                    id = entry.id;
            // Numbers start at 1, so 0 can stand for "not seen yet".
            if (id == 0) {
                id = next++;
                Colors.push_back({c, id});
            }
            engine::GameObject& cell =
                engine::GameObject::Create("Pixel_" + std::to_string(x) + "_" + std::to_string(y), &transform());
            // Both children must exist before the lookup by name in Pixel::Awake.
            for (const char* part : {"Border", "Background"})
                engine::GameObject::Create(part, &cell.transform()).AddComponent<engine::SpriteRenderer>();
            cell.transform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
            auto& pixel = cell.AddComponent<Pixel>();
            // Called by hand so that the renderers are known when SetData paints them; a further
            // call would just look them up again.
            pixel.Awake();
            pixel.SetData(c, id);
            PixelGroups[id].push_back(&pixel);
        }
}

void Game::CreateColorSwatches() {
    for (const auto& entry : Colors) {
        engine::GameObject* made = engine::TemplateRegistry::Instantiate("Prefabs/ColorSwatch", &transform());
        ColorSwatch* swatch = made ? made->GetComponent<ColorSwatch>() : nullptr;
        // Swatches made before the failure stay in the list; the remaining colours get none.
        if (!swatch) {
            engine::Log::Error("Game", "no swatch template");
            return;
        }
        made->transform().SetPosition({2.4f * entry.id, -3, 0});
        swatch->SetData(entry.id, entry.colour);
        swatches.push_back(swatch);
    }
}

// Null just clears the selection. Passing the current swatch again clears its marks and sets them
// anew.
void Game::SelectColorSwatch(ColorSwatch* swatch) {
    if (ColorSwatch* previous = selectedSwatch.get()) {
        previous->SetSelected(false);
        for (const auto& pixel : PixelGroups[previous->ID])
            if (pixel)
                pixel->SetSelected(false);
    }
    selectedSwatch = swatch;
    if (!swatch)
        return;
    swatch->SetSelected(true);
    for (const auto& pixel : PixelGroups[swatch->ID])
        if (pixel)
            pixel->SetSelected(true);
}

void Game::DeselectAllColorSwatches() {
    for (const auto& swatch : swatches)
        if (swatch && !swatch->isCompleted)
            swatch->SetSelected(false);
}

bool Game::CheckIfSelectedComplete() const {
    const ColorSwatch* swatch = selectedSwatch.get();
    if (!swatch || !swatch->isSelected)
        return true;
    // Uses find because operator[] would insert a missing group, which a const method cannot do; a
    // number without cells counts as complete.
    auto group = PixelGroups.find(swatch->ID);
    if (group == PixelGroups.end())
        return true;
    for (const auto& pixel : group->second)
        if (pixel && !pixel->IsFilledIn())
            return false;
    return true;
}

void Game::Update() {
    if (recorded_)
        return;
    // Set before the lookups, so a camera or screen that is absent on the first frame is not
    // searched for later.
    recorded_ = true;
    if (engine::Camera* camera = engine::Camera::main())
        mainCamera = &camera->gameObject();
    if (PixelManager* screen = PixelManager::instance.get())
        picture = screen->QuestionTexture;
}
