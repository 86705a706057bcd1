#include "game/flow/chooser/DownloadImageBundlePopUp.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/BundleImageHandler.h"
#include "game/flow/SelectPicturePopup.h"

using game::MyAssetBundleStatusName;
using game::ScreenPress;

namespace {
constexpr const char* kLabel = "DownloadImageBundlePopUp";

void ShowTextId(engine::Text* text, const std::string& id) {
    if (!text)
        return;
    if (auto* locale = text->GetComponent<LocaleText_uGUI>()) {
        locale->txtID = id;
        locale->SetEnabled(false);  // re-applied in the language in force
        locale->SetEnabled(true);
    }
}
}  // namespace

void DownloadImageBundlePopUp::OnEnable() {
    failed_ = false;
    engine::Ref<DownloadImageBundlePopUp> self = this;
    progress_ = engine::Subscription(AssetBundleDownloader::AssetDownloadProgress,
                                     [self](const std::shared_ptr<AssetInfo>& info) {
                                         if (DownloadImageBundlePopUp* popup = self.get())
                                             popup->AssetDownloadProgress(info);
                                     });
    arrived_ =
        engine::Subscription(BundleImageHandler::OnDownloadImageBundle, [self](const std::shared_ptr<AssetInfo>& info) {
            if (DownloadImageBundlePopUp* popup = self.get())
                popup->AdjustUIOnBundleDownload(info);
        });
    finished_ = engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                     [self](const std::shared_ptr<AssetInfo>& info) {
                                         if (DownloadImageBundlePopUp* popup = self.get())
                                             popup->OnPackRequestFinished(info);
                                     });
}

void DownloadImageBundlePopUp::OnDisable() {
    progress_ = {};
    arrived_ = {};
    finished_ = {};
}

void DownloadImageBundlePopUp::AssetDownloadProgress(const std::shared_ptr<AssetInfo>& info) {
    if (!info || info->Category() != AssetCategory::NewModesImages || failed_)
        return;
    if (engine::Text* figure = progress.get())
        figure->SetText(std::to_string(static_cast<int>(info->Progress)) + "%");
}

void DownloadImageBundlePopUp::AdjustUIOnBundleDownload(const std::shared_ptr<AssetInfo>& info) {
    if (!info)
        return;
    engine::Log::Info(kLabel, "Bundle:", info->Name);
    if (!info->Name.empty())
        ScreenPress::Back();
}

void DownloadImageBundlePopUp::OnPackRequestFinished(const std::shared_ptr<AssetInfo>& info) {
    if (!info || info->Category() != AssetCategory::NewModesImages || info->Status == MyAssetBundleStatus::Downloaded)
        return;
    engine::Log::Warning(kLabel, "picture pack", info->Name, "failed:", MyAssetBundleStatusName(info->Status));
    failed_ = true;
    if (engine::Text* figure = progress.get())
        figure->SetText("");
    ShowTextId(message.get(), "txt_ConnectionError");
}

void DownloadImageBundlePopUp::close(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    ScreenPress::Back();
}

void DownloadImageBundlePopUp::OtherMode(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    SelectPicturePopup::currentDownload.clear();
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    ScreenPress::Back();
    ScreenPress::Back();
}
