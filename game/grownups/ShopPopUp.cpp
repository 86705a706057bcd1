#include "game/grownups/ShopPopUp.h"

#include "engine/platform/Log.h"
#include "game/grownups/ShopController.h"

void ShopPopUp::OpenApplication() {
    engine::Log::Info("ShopPopUp", "open the app page", ApplicationURL);
    if (!ApplicationURL.empty())
        ShopController::OpenExternalURL(ApplicationURL);
}

void ShopPopUp::YoutubeVideoLink() {
    engine::Log::Info("ShopPopUp", "open the video", YoutubeVideoURL);
    if (!YoutubeVideoURL.empty())
        ShopController::OpenExternalURL(YoutubeVideoURL);
}

void ShopPopUp::OpenExternalURL(const std::string& url, bool isBack) {
    engine::Log::Info("ShopPopUp", "open", url, isBack ? "(back)" : "");
    if (!url.empty())
        ShopController::OpenExternalURL(url);
}
