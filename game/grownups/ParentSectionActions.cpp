// What the grown-ups gate does once passed, for each pending action the opener wrote into the central controller.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/flow/ArtGalleryDisplayImgae.h"
#include "game/flow/BundleImageHandler.h"
#include "game/flow/gameplaysharecontent.h"
#include "game/grownups/GateMenuSeam.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/grownups/ParentSectionScript.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/ShopPopUp.h"

using game::GateMenuSeam;

namespace {

using Pending = GameUIController::NEXTOPEN_PARENTSHARESCREEN;

// A screen that cannot be spawned is logged and otherwise ignored; without a stack nothing is
// opened and nothing is logged.
void OpenScreen(const char* name) {
    if (StackManager* stack = StackManager::Instance.get())
        if (!stack->SpawnUIScreen(name, false, true))
            engine::Log::Warning("ParentSectionScript", "the gate's target", name, "is not there; nothing opens");
}

// A second back press right after the gate's own: the popup that asked for the gate goes too.
void CloseOneMore() {
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
}

// The main menu's hook takes the link when one is set. Otherwise the link opens 0.5 s later, and
// the lambda holds its own copy of the URL because the caller's string may be gone by then.
void OpenShopLink(const std::string& url) {
    if (GateMenuSeam::OpenShop) {
        GateMenuSeam::OpenShop(url);
        return;
    }
    // Without the main menu the link still opens after the press settles.
    if (GameUIController* central = GameUIController::Instance.get())
        central->Invoke("OpenShop", 0.5f, [url] { ShopController::OpenExternalURL(url); });
}

}  // namespace

// OnAnswerCorrect() calls this after it has sent the gate's own back press, so the branches below
// act on the screens that lay under the gate. Every target is looked up through its Instance, and
// a branch whose target is absent skips that step.
void ParentSectionScript::RunPendingAction() {
    GameUIController* central = GameUIController::Instance.get();
    if (!central)
        return;
    // Read once into a local: several branches write the field again, and the choice made here
    // must not shift under them.
    const Pending pending = central->NextOpen_ParentShareScreen;
    switch (pending) {
        case Pending::SettingScreen:
        case Pending::otherScreen:
        case Pending::MoreApps:
        case Pending::OurStory:
        case Pending::ShopScreen:
        case Pending::Home:
        case Pending::ZumpoAndFrineds:
            OpenScreen("Setting_Panel");
            break;
        case Pending::NativeShare:
            // The popup that asked for the share is closed before the share starts. The button
            // name used below was stored in the share service by that popup before the gate
            // opened.
            CloseOneMore();
            if (NativeShareController* share = NativeShareController::Instance.get())
                share->onNativeShare(share->nativeShareButtonName, NativeShareController::nativeSharePlace::ourMission,
                                     "", false);
            // The action is used up. With otherScreen left behind, a later pass for which no
            // opener wrote a new action leads to the settings panel instead of sharing again.
            central->NextOpen_ParentShareScreen = Pending::otherScreen;
            break;
        case Pending::WhyItsFree:
            // The menu's hook is preferred; without it the ForParents screen is opened directly.
            if (GateMenuSeam::UpdateResolution)
                GateMenuSeam::UpdateResolution();
            else
                OpenScreen("ForParents");
            central->NextOpen_ParentShareScreen = Pending::otherScreen;
            break;
        case Pending::OurStoryHelp:
            if (NativeShareController* share = NativeShareController::Instance.get())
                share->onNativeShareWithImage("", false);
            central->NextOpen_ParentShareScreen = Pending::otherScreen;
            break;
        case Pending::ShopScreen_Tshirt:
        case Pending::ShopStoreBook:
            // An empty address opens nothing. The pending action is left as it is in this branch.
            if (!central->ShopUrlToRedirect.empty())
                OpenShopLink(central->ShopUrlToRedirect);
            break;
        case Pending::SelectLangugage:
            OpenScreen("SelectLanguagePopup");
            InputController::Instance()->DisableInputForDelay(0.7f);
            break;
        case Pending::GamePlayShareContent_Delete:
        case Pending::GamePlayShareContent_Share:
        case Pending::GamePlayShareContent_Print:
            // Leaving() reads this flag: in keyboard mode during gameplay, while it is still
            // false, the share panel gets a delayed NewDisableContent() call.
            isMasswordMatch = true;
            if (gameplaysharecontent* panel = gameplaysharecontent::Instance.get()) {
                // The three actions share one case because they differ only in the panel method
                // that carries on after the gate.
                if (pending == Pending::GamePlayShareContent_Delete)
                    panel->OnDeleteButtonAfterPassword();
                else if (pending == Pending::GamePlayShareContent_Share)
                    panel->OnShareButtonAfterPassword();
                else
                    panel->OnPrintButtonAfterPassword();
            }
            break;
        case Pending::ArtGalleryDisplayImage_Share:
        case Pending::ArtGalleryDisplayImage_Print:
            isMasswordMatch = true;
            if (ArtGalleryDisplayImgae* viewer = ArtGalleryDisplayImgae::Instance.get()) {
                if (pending == Pending::ArtGalleryDisplayImage_Share)
                    viewer->OnShareButtonAfterPassword();
                else
                    viewer->OnPrintButtonAfterPassword();
            }
            break;
        case Pending::PlayStore:
            if (ShopPopUp* shop = ShopPopUp::Instance.get())
                shop->OpenApplication();
            break;
        case Pending::YoutubeRedirect:
            if (OurStoryDownloadController* videos = OurStoryDownloadController::Instance.get())
                videos->getYoutubeLink();
            break;
        case Pending::HomeYoutubeVedio:
            if (ShopPopUp* shop = ShopPopUp::Instance.get())
                shop->YoutubeVideoLink();
            break;
        case Pending::DownloadImageBundle_1:
        case Pending::DownloadImageBundle_2:
        case Pending::DownloadImageBundle_3:
        case Pending::DownloadImageBundle_4: {
            // The pack number comes from the distance to the first enumerator:
            // DownloadImageBundle_1 gives 0 + 1 = 1, DownloadImageBundle_3 gives 2 + 1 = 3, passed
            // on as "3". This needs the four enumerators to keep consecutive values in this order;
            // Leaving() tests the same range.
            const int pack = static_cast<int>(pending) - static_cast<int>(Pending::DownloadImageBundle_1) + 1;
            OpenScreen("DonwloadImageBundlePopUp");
            if (BundleImageHandler* packs = BundleImageHandler::Instance.get())
                packs->StartDownload(std::to_string(pack));
            break;
        }
        case Pending::WoodenToyStore:
            if (ShopPopUp* shop = ShopPopUp::Instance.get())
                shop->OpenExternalURL(ShopPopUp::WoodenToysURLLink(), true);
            break;
        case Pending::AboutUsReview:
            // The popup under the gate is closed first, so the rating request does not open over
            // it.
            CloseOneMore();
            if (StackManager* stack = StackManager::Instance.get())
                stack->OpenRateUS();
            break;
    }
}
