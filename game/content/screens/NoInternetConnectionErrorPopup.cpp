#include "game/content/screens/NoInternetConnectionErrorPopup.h"

#include "engine/platform/Preferences.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/screens/DownloadingLanguage.h"
#include "game/content/screens/ScreenActions.h"

void NoInternetConnectionErrorPopup::Awake() {
    RegisterMessage("onBackClick", [this] { onBackClick(); });
}

void NoInternetConnectionErrorPopup::OnClose(engine::GameObject* button) {
    if (!ScreenActions::GateOpen())
        return;
    ScreenActions::CloseGate(0.5f);
    ScreenActions::Bounce(button);
    ScreenActions::Click();
    Invoke("onBackClick", 0.4f);
}

void NoInternetConnectionErrorPopup::onBackClick() {
    ScreenActions::Back();
}

void NoInternetConnectionErrorPopup::OnDisable() {
    if (LocaleManager* locales = LocaleManager::Existing())
        locales->ChangeLocale(engine::PlayerPrefs::GetString("GameLanguageAfterDownload"));
    if (ScreenActions::Top() == "DownloadingLanguage")
        if (DownloadingLanguage* download = DownloadingLanguage::Instance.get())
            download->OnInternetClose();
    if (ScreenActions::Top() == "MainScreen")
        if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get())
            flow->SetPrefsForSelectLanguageFlow();
}
