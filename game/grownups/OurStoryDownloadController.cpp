#include "game/grownups/OurStoryDownloadController.h"

#include "game/grownups/GrownUpsLinks.h"
#include "game/grownups/ShopController.h"

void OurStoryDownloadController::getYoutubeLink() {
    youTubeURL = GrownUpsLinks::VideoChannelURL;
    Invoke("openLink", 0.4f, [this] { ShopController::OpenExternalURL(youTubeURL); });
}
