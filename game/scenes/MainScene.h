// Builds the main scene: the UI canvas with the placed screens, the controller objects (inactive until the
// start-up sequencer switches them on, in order) and the sequencer itself.
#pragma once

namespace game {

void BuildMainScene();
void BuildStartupScene();

}  // namespace game
