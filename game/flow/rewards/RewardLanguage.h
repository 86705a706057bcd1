// The interface language code the reward cycle chooses its celebration by ("EN" when no language is loaded).
#pragma once

#include <string>

namespace game::rewards {
std::string CurrentLanguageCode();
}
