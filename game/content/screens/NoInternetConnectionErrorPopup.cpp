/*
 * Closes the no-connection popup after a short delay; its disabling, however caused, then restores
 * the stored language and moves on the screen underneath.
 */
#include "game/content/screens/NoInternetConnectionErrorPopup.h"

#include "engine/platform/Preferences.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/screens/DownloadingLanguage.h"
#include "game/core/ui/ScreenPress.h"

using game::ScreenPress;

// OnClose reaches this by name through Invoke, so the two strings must match.
void NoInternetConnectionErrorPopup::Awake() {
    RegisterMessage("onBackClick", [this] { onBackClick(); });
}

void NoInternetConnectionErrorPopup::OnClose(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    Invoke("onBackClick", 0.4f);
}

void NoInternetConnectionErrorPopup::onBackClick() {
    ScreenPress::Back();
}

// The order matters: the top screen is read again after OnInternetClose, which pops the download
// popup. If that uncovers "MainScreen", the second check continues the language flow in the same
// pass.
void NoInternetConnectionErrorPopup::OnDisable() {
    if (LocaleManager* locales = LocaleManager::Existing())
        locales->ChangeLocale(engine::PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload));
    if (ScreenPress::Top() == "DownloadingLanguage")
        if (DownloadingLanguage* download = DownloadingLanguage::Instance.get())
            download->OnInternetClose();
    if (ScreenPress::Top() == "MainScreen")
        if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get())
            flow->SetPrefsForSelectLanguageFlow();
}
