/*
 * Mirrors a particle system into a pool of child UI images. LateUpdate calls Refresh, which pairs
 * particle i with image i, lets ImageAt grow the pool and switches off the images left over.
 * Images are hidden but not destroyed here, so the pool keeps the size of the busiest frame.
 */
#include "game/garden/effects/ParticleImages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace game::garden {

// Creates images up to the index asked for. Raycasts are off so that a particle does not swallow
// taps meant for the toy below.
engine::Image& ParticleImages::ImageAt(size_t index) {
    while (images_.size() <= index) {
        engine::GameObject& dot = engine::GameObject::CreateUI("Particle", &transform());
        auto* rect = dot.rectTransform();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        auto& image = dot.AddComponent<engine::Image>();
        image.SetRaycastTarget(false);
        image.SetPreserveAspect(true);
        images_.push_back(&image);
    }
    return *images_[index];
}

void ParticleImages::LateUpdate() {
    Refresh();
}

void ParticleImages::Refresh() {
    auto* system = gameObject().GetComponent<engine::ParticleSystem>();
    // Without a system the list is empty, and the last loop hides every picture.
    const auto& particles = system ? system->particles() : std::vector<engine::Particle>{};
    for (size_t i = 0; i < particles.size(); ++i) {
        const engine::Particle& p = particles[i];
        engine::Image& image = ImageAt(i);
        engine::GameObject& dot = image.gameObject();
        if (!arts.empty()) {
            // Frames wrap around: with 3 arts, frame 4 shows arts[1].
            const std::string& art = arts[static_cast<size_t>(p.frame) % arts.size()];
            if (image.art() != art)
                image.SetArt(art);
        }
        auto* rect = dot.rectTransform();
        rect->SetAnchoredPosition({p.position.x, p.position.y});
        rect->SetSizeDelta({artSize, artSize});
        // A particle of size 16 with art of 32 gets scale 0.5; a zero artSize gives 1 instead of a
        // division by zero.
        const float scale = artSize > 0 ? p.size / artSize : 1;
        dot.transform().SetLocalScale({scale, scale, 1});
        dot.transform().SetLocalEulerAngles({0, 0, p.rotation});
        image.SetColor(p.color);
        if (!dot.activeSelf())
            dot.SetActive(true);
    }
    for (size_t i = particles.size(); i < images_.size(); ++i)
        if (images_[i]->gameObject().activeSelf())
            images_[i]->gameObject().SetActive(false);
    shown_ = static_cast<int>(particles.size());
}

// Refresh stops while the component is disabled, so the pictures would otherwise freeze on screen.
void ParticleImages::OnDisable() {
    for (engine::Image* image : images_)
        image->gameObject().SetActive(false);
    shown_ = 0;
}

}  // namespace game::garden
