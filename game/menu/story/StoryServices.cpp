/*
 * Hands out the story pages' shared services, taking the live instance or creating an object to
 * carry a new one. No reference is cached, so each call looks again.
 */
#include "game/menu/story/StoryServices.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/grownups/review/NativeReview_Manager.h"

namespace game::storyservices {
namespace {
// Nothing here records the new component; later calls find it only through T::Instance.
template <class T>
T& FoundOrMade(const char* name) {
    if (T* found = T::Instance.get())
        return *found;
    return engine::GameObject::Create(name).AddComponent<T>();
}
}  // namespace

NativeShareController& Share() {
    return FoundOrMade<NativeShareController>("NativeShareController");
}
NativeReview_Manager& Review() {
    return FoundOrMade<NativeReview_Manager>("NativeReview_Manager");
}
OurStoryDownloadController& Video() {
    return FoundOrMade<OurStoryDownloadController>("OurStoryDownloadController");
}
}  // namespace game::storyservices
