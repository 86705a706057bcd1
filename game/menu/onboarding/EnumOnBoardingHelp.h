// The onboarding pages, in the order they are shown; a page object is found by the member's name.
#pragma once

#include <string>

enum class EnumOnBoardingHelp { OurImpactTab = 0, OurstoryTab = 1, ForParentsTab = 2 };

namespace game {
inline std::string PageName(EnumOnBoardingHelp page) {
    switch (page) {
        case EnumOnBoardingHelp::OurImpactTab:
            return "OurImpactTab";
        case EnumOnBoardingHelp::OurstoryTab:
            return "OurstoryTab";
        case EnumOnBoardingHelp::ForParentsTab:
            return "ForParentsTab";
    }
    return "OurImpactTab";
}
}  // namespace game
