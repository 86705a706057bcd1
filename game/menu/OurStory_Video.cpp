#include "game/menu/OurStory_Video.h"

#include "engine/platform/Log.h"

void OurStory_Video::onClickAnyPlace(engine::GameObject* tapped) {
    // The player's pause and resume controls come with the story pages; until then the tap is only noted.
    engine::Log::Info("OurStory_Video", "tap anywhere on", tapped ? tapped->name() : std::string("nothing"));
}
