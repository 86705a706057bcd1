/*
 * Drives a page of app buttons that share one large banner area and one download-or-play button.
 * The name of the selected button's object is the key for everything else: it finds the banner
 * child, answers the install check and names the app to open. Start must have run before OnEnable
 * does its work, so the first showing is postponed by a zero-delay call. Selecting an app swaps
 * labels and banners, moves the selection frame, rewrites the caption and replays the fade. Pages
 * also enter a list shared by the whole program, which LivePages prunes and hands out.
 */
#include "game/grownups/apps/SpotAds_Screen.h"

#include <algorithm>

#include "engine/assets/BundleArt.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ArtPixels.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/RtlText.h"
#include "game/content/screens/LanguageText.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/apps/SpotAdsController.h"

using game::LanguageText;
using game::RtlLines;
using game::RtlText;
using game::ScreenPress;

namespace {

// OnDestroy does not take a page out of this list; its reference reads null afterwards and
// LivePages drops it on the next call.
std::vector<engine::Ref<SpotAds_Screen>>& Pages() {
    static std::vector<engine::Ref<SpotAds_Screen>> pages;
    return pages;
}

AssetBundleManager* Bundles() {
    return AssetBundleManager::Instance.get();
}

// Also false while there is no bundle manager, so callers need no null check of their own before
// using Bundles().
bool BannersRegistered() {
    AssetBundleManager* bundles = Bundles();
    return bundles && bundles->isBundleContains(AssetBundleManager::assetNameMoreAppsBanner);
}

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Scale(engine::GameObject* object, float s) {
    if (object)
        object->transform().SetLocalScale({s, s, 1});
}

}  // namespace

// Returns raw pointers for immediate use: prunes the dead references first, then copies the rest
// into a separate vector, so the caller can loop while the shared list changes.
std::vector<SpotAds_Screen*> SpotAds_Screen::LivePages() {
    std::vector<SpotAds_Screen*> live;
    auto& pages = Pages();
    pages.erase(std::remove_if(pages.begin(), pages.end(), [](const auto& ref) { return !ref.get(); }), pages.end());
    for (const auto& ref : pages)
        live.push_back(ref.get());
    return live;
}

// The path may step down several levels with slashes. A null parent gives null, which lets callers
// pass the result of one lookup straight into the next or into Show.
engine::GameObject* SpotAds_Screen::Child(engine::GameObject* parent, const std::string& path) const {
    if (!parent)
        return nullptr;
    engine::Transform* found = parent->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

void SpotAds_Screen::Awake() {
    Pages().push_back(this);
}

// Another page may have started later and taken Instance over; only the page that still holds it
// clears it.
void SpotAds_Screen::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

// Sets the flag OnEnable waits for, and puts the banner area at 0.7 and the button at 0, the same
// sizes from which the first FadeIn grows them.
void SpotAds_Screen::Start() {
    started_ = true;
    Scale(BigBaneerPanel.get(), 0.7f);
    Scale(btnDownload.get(), 0);
    Instance = this;
    SetBannerImages();
}

// May be called repeatedly, and each call settles both states in full: without the bundle the
// "NoInternet" child shows and the button hides, with it the reverse. Every banner child then gets
// its picture again.
void SpotAds_Screen::SetBannerImages() {
    engine::GameObject* area = BigBaneerPanel.get();
    if (!area)
        return;
    if (!BannersRegistered()) {
        Show(Child(area, "NoInternet"), true);
        Show(btnDownload.get(), false);
        return;
    }
    Show(Child(area, "NoInternet"), false);
    Show(btnDownload.get(), true);
    AssetBundleManager* bundles = Bundles();
    // The bundle's SVG banners are drawn by the art service once it knows the bundle.
    if (std::shared_ptr<const engine::Bundle> bundle =
            bundles->GetAssetBundle(AssetBundleManager::assetNameMoreAppsBanner))
        engine::BundleArt::Instance().Add(bundle);
    std::vector<engine::ArtRequest> drawings;
    engine::Transform& t = area->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& banner = t.GetChild(i)->gameObject();
        const std::string& name = banner.name();
        // These three children share the banner area but belong to no app, so they must keep their
        // own pictures.
        if (name == "imgAds" || name == "btnPlay" || name == "NoInternet")
            continue;
        auto* image = banner.GetComponent<engine::Image>();
        if (!image)
            continue;
        // The child's name is the picture's key in the bundle. When the bundle gives no sprite,
        // the lower-cased name is set as an art name for the art service to draw.
        if (std::shared_ptr<engine::Sprite> picture = bundles->GetAssetBundleImageForBanner(name))
            image->SetSprite(picture);
        else
            image->SetArt(engine::ToLowerAscii(name));
        image->SetColor(engine::Color::white());
        // Only images with an art name need drawing ahead, and only while the page is visible. The
        // size is the image's rectangle turned into pixels, and an area without width or height is
        // left out.
        if (!image->art().empty() && gameObject().activeInHierarchy()) {
            const auto [w, h] = engine::ArtPixelSize(image->GetPixelAdjustedRect().size(), engine::ArtScale(*image));
            if (w > 0 && h > 0)
                drawings.push_back({image->art(), w, h});
        }
    }
    // A banner drawn when its app is first pressed would hold that frame up for several milliseconds: the
    // workers draw them all ahead, while the page shows.
    if (!drawings.empty())
        engine::Runtime::Current().Service<engine::ArtService>().Prefetch(std::move(drawings));
}

void SpotAds_Screen::OnEnable() {
    // If the page is hidden before the postponed call comes, OnDisable cancels it, and the next
    // showing begins here again.
    if (!started_) {
        // The first showing waits for the start, which sets the page up.
        Invoke("FirstShow", 0, [this] { OnEnable(); });
        return;
    }
    SetBannerImages();
    if (CanvasBigBaneerPanel)
        CanvasBigBaneerPanel->SetAlpha(0);
    FadeIn(0.7f);
    ManagePosition();
    engine::GameObject* panel = appButtonPanel.get();
    // The default button may sit inside a holder of the same name, so for a key "abc" the path
    // "abc/abc" is tried before "abc". If neither exists, onGameClick gets null and logs it.
    onGameClick(Child(panel, defaultApp + "/" + defaultApp) ? Child(panel, defaultApp + "/" + defaultApp)
                                                            : Child(panel, defaultApp));
    // onGameClick returns early when the default app is already selected, so the caption is
    // refreshed here as well; the app may have been installed or removed since the page last
    // showed.
    if (engine::GameObject* current = CurrentActiveGame.get())
        BottomButtonActive(current->name());
}

// Cancelling without a name also drops an OpenApplication still waiting, so an app does not open
// after its page was hidden. The alpha and scales are reset so that the next showing starts from
// an invisible banner.
void SpotAds_Screen::OnDisable() {
    CancelInvoke();
    if (CanvasBigBaneerPanel)
        CanvasBigBaneerPanel->SetAlpha(0);
    Scale(BigBaneerPanel.get(), 0.9f);
    Scale(btnDownload.get(), 0);
}

// Runs three animations side by side. The banner grows from fromScale to full size and its group
// turns opaque, both in 0.3 s; the button grows from 0 to 1.1 in 0.3 s and settles at 1.0 after
// another 0.15 s.
void SpotAds_Screen::FadeIn(float fromScale) {
    engine::GameObject* area = BigBaneerPanel.get();
    engine::GameObject* button = btnDownload.get();
    if (area) {
        // A quick second selection can arrive while the last growth is still running; without
        // this, two tweens would set the same scale.
        engine::tween::KillTarget(area->transform());
        Scale(area, fromScale);
        engine::tween::Scale(area->transform(), 1.0f, 0.3f);
    }
    if (engine::CanvasGroup* group = CanvasBigBaneerPanel.get()) {
        group->SetAlpha(0);
        // The tween can outlive the page, so its callback holds a reference it can test instead of
        // a raw pointer.
        engine::Ref<engine::CanvasGroup> ref = group;
        engine::tween::Value(0, 1, 0.3f, [ref](float a) {
            if (engine::CanvasGroup* g = ref.get())
                g->SetAlpha(a);
        }).SetTarget(*group);
    }
    if (button) {
        engine::tween::KillTarget(button->transform());
        Scale(button, 0);
        auto grow = engine::tween::NewSequence();
        grow.Append(engine::tween::Scale(button->transform(), 1.1f, 0.3f))
            .Append(engine::tween::Scale(button->transform(), 1.0f, 0.15f));
    }
}

// Moves the title further down on taller screens: y is -10 by default, -28 on Tall and -70 on
// ExtraTall. Without a resolution detector the default stands.
void SpotAds_Screen::ManagePosition() {
    engine::GameObject* title = Child(&gameObject(), "txt_Title");
    if (!title || !title->rectTransform())
        return;
    float y = -10;
    if (ResolutionDetector* screen = ResolutionDetector::Instance.get()) {
        if (screen->screenType == ScreenType::ExtraTall)
            y = -70;
        else if (screen->screenType == ScreenType::Tall)
            y = -28;
    }
    title->rectTransform()->SetAnchoredPosition({0, y});
}

void SpotAds_Screen::onGameClick(engine::GameObject* app) {
    if (!BannersRegistered())
        if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get())
            panel->RequestForDownloadBannerBundle();
    if (!app) {
        engine::Log::Error("SpotAds_Screen", "no app button to select");
        return;
    }
    // Pressing the selected app again changes nothing and does not replay the fade.
    if (app == CurrentActiveGame.get())
        return;
    engine::GameObject* area = BigBaneerPanel.get();
    // The previous selection has to be undone before CurrentActiveGame is overwritten below, since
    // that reference is the only record of which label and banner are on.
    if (engine::GameObject* previous = CurrentActiveGame.get()) {
        Show(Child(previous, "name-Selected"), false);
        Show(Child(previous, "name"), true);
        Show(Child(area, previous->name()), false);
    }
    Show(Child(app, "name-Selected"), true);
    Show(Child(app, "name"), false);
    if (engine::GameObject* banner = Child(area, app->name()))
        banner->SetActive(true);
    else
        engine::Log::Error("SpotAds_Screen", "no banner for", app->name());
    if (engine::GameObject* frame = selectedImage.get())
        if (engine::GameObject* icon = Child(app, "icon")) {
            // One frame serves all the buttons and moves from icon to icon. The local scale and
            // position are reset after the move so that it sits on the new icon whatever offset it
            // had before.
            frame->transform().SetParent(&icon->transform(), false);
            frame->transform().SetLocalScale({1, 1, 1});
            frame->transform().SetLocalPosition({0, 0, 0});
            frame->SetActive(true);
        }
    CurrentActiveGame = app;
    BottomButtonActive(app->name());
    FadeIn(0.9f);
}

void SpotAds_Screen::BottomButtonActive(const std::string& gameName) {
    engine::GameObject* caption = Child(btnDownload.get(), "Text");
    auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr;
    if (!text)
        return;
    // Without the controller the app counts as not installed, and the button offers the download.
    SpotAdsController* apps = SpotAdsController::Instance.get();
    const bool installed = apps && apps->isApplicationInstall(gameName);
    LocaleManager* locales = LocaleManager::Existing();
    if (locales)
        locales->ChangeFontForText(text, false, false);
    const std::string& id = installed ? PlayNowTxtID : DownloadNowTxtID;
    // A missing locale manager and an empty translation both end in the English caption.
    TextValue = locales ? locales->GetTextFromID(id) : std::string();
    if (TextValue.empty())
        TextValue = installed ? "Play now" : "Download";
    const std::string code = LanguageText::InterfaceCode();
    // Cancelled for every language: a call left from a moment ago carries the old code "IW" and
    // would redraw a caption that has since been set in another language.
    CancelInvoke("delayLoadIW");
    if (code == "IW") {
        engine::Ref<engine::Text> ref = text;
        // TextValue is read when the call runs, not when it is queued, while the text component is
        // held by reference in case it is gone by then.
        Invoke("delayLoadIW", 0.1f, [this, ref, code] {
            if (engine::Text* t = ref.get())
                RtlText::Show(*t, TextValue, code, RtlLines::OneRun);
        });
    } else {
        RtlText::Show(*text, TextValue, code, RtlLines::OneRun);
    }
}

void SpotAds_Screen::OnTeamButtonClick(engine::GameObject* button) {
    if (!ScreenPress::Take(button, 0.5f))
        return;
    if (!ScreenPress::Open("SpotAdsQXR"))
        engine::Log::Error("SpotAds_Screen", "the team popup could not be opened");
}

void SpotAds_Screen::onDownloadOrPlayButtonClick(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    engine::Log::Error("SpotAds_Screen", "Clicked for down: " + (button ? button->name() : std::string()));
    Setting_Panel_New* panel = Setting_Panel_New::Instance.get();
    if (panel)
        panel->BtnClickRingParticle();
    // The 0.5 s lock outlasts the 0.4 s wait before OpenApplication, so a second press cannot
    // queue a second launch.
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (panel)
        panel->onButtonClickSoundForSetting();
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(button, 0);
    Invoke("OpenApplication", 0.4f, [this] { OpenApplication(); });
}

// Reads the selection at launch time, not at the press. With nothing selected, an empty name goes
// to the controller.
void SpotAds_Screen::OpenApplication() {
    engine::GameObject* current = CurrentActiveGame.get();
    const std::string name = current ? current->name() : std::string();
    engine::Log::Error("SpotAds_Screen", "Current Active: " + name);
    if (SpotAdsController* apps = SpotAdsController::Instance.get())
        apps->OpenApplicationInDevice(name);
}
