// The popup "Animatedgifs_Popup", opened from the Home tab: two links to the maker's animated pictures on the two
// sites that carry them, and the close cross. A link opens its page and closes the popup; the back key closes it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class AnimatedGifsPopupScript : public engine::Component {
  public:
    static constexpr const char* kScreenName = "Animatedgifs_Popup";

    std::string url;  // the address the last link chose

    // "Giphy" chooses the first site's page, any other link the second; offline, the connection popup opens.
    void OnLinkButtonClicked(engine::GameObject* button);
    void OnCloseButtonClicked(engine::GameObject* button);
};
