// Which source of the music controller a one-shot clip plays on.
#pragma once

enum class SoundType : int {
    music = 0,         // the music source
    sfx = 1,           // effects
    motivational = 2,  // praise lines
    vocal = 3,         // spoken instructions
    none = 4,          // the music source too
};
