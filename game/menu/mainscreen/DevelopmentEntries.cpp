#include "game/menu/mainscreen/DevelopmentEntries.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/ui/ScreenKit.h"
#include "game/core/ui/ScreenPress.h"
#include "game/menu/CharacterIntroController.h"
#include "game/menu/MainScreen.h"

using game::ScreenPress;

namespace game::mainscreen {
namespace {

struct DevelopmentEntry {
    const char* name;     // the button's name, as roads press it
    const char* caption;  // shown as is: development builds are not translated
    std::function<void(MainScreen&)> open;
};

// Runs the handler the screen's own subsystem registered under `name`; a missing one is logged.
void Press(const std::string& name, MainScreen& menu) {
    if (const auto* handler = engine::BundleTemplateRegistry::Instance().FindHandler(name))
        (*handler)(menu.gameObject());
    else
        engine::Log::Warning("MainScreen", "no handler", name, "for the development entry");
}

// One of the menu's other characters says hello now (none is in the intro data).
void ShowCharacter(const std::string& name) {
    if (CharacterIntroController* intros = CharacterIntroController::Instance.get())
        (void)intros->ShowCharacterNow(name);  // refused while another intro plays, and logged
}

// A reveal card over the menu, where it has no panel to fly into (the painting and colour-pages panels are its
// real hosts).
void Reveal(const std::string& screen) {
    if (!ScreenPress::Open(screen))
        engine::Log::Warning("MainScreen", "no reveal", screen);
}

// A few of each record for the current child, so that the collection screens have something to show.
void StoreSampleCollection() {
    MultiUserController* profiles = MultiUserController::Instance.get();
    if (!profiles) {
        engine::Log::Warning("MainScreen", "no child profiles for the sample collection");
        return;
    }
    for (const char* toy : {"26", "3", "41", "12"})
        profiles->OnWriteGiftData(toy);
    for (int sticker = 1; sticker <= 17; ++sticker)
        profiles->OnWriteStickersData(std::to_string(sticker * 4 - 3), "Slot-" + std::to_string(sticker % 30 + 1));
    int place = 0;
    for (const char* stamp : {"19", "5", "27"})
        profiles->OnWriteStampData(stamp, "Place-" + std::to_string(++place));
}

// One line an entry.
std::vector<DevelopmentEntry> Entries() {
    return {
        {"btnStory", "Story", [](MainScreen&) { ScreenPress::Open("OnBoardingStoryPopup"); }},
        {"btnZumpoFriends", "Friends", [](MainScreen& menu) { menu.OnNewZumpoAndFriendsButtonClicked(); }},
        {"DummyZumpoRoomButton", "Older room", [](MainScreen& menu) { Press("DummyZumpoRoomButton", menu); }},
        {"btnCatIntro", "Cat says hello", [](MainScreen&) { ShowCharacter("Cat"); }},
        {"btnBearIntro", "Bear says hello", [](MainScreen&) { ShowCharacter("Bear"); }},
        {"btnNewColorsAndSticker", "New colours+stickers", [](MainScreen&) { Reveal("NewColorsAndStickerPopup"); }},
        {"btnNewColors", "New colours", [](MainScreen&) { Reveal("NewColorsPopup"); }},
        {"btnNewPatterns", "New patterns", [](MainScreen&) { Reveal("NewColorsPopup_OnlyPattern"); }},
        {"btnNewRows", "New rows", [](MainScreen&) { Reveal("NewColorsPopup_OnlyPattern_New"); }},
        {"btnProfiles", "Child profiles", [](MainScreen&) { ScreenPress::Open("AddEditUser"); }},
        // Nothing in the game opens the translation report yet.
        {"btnReportTranslation", "Report translation",
         [](MainScreen&) { ScreenPress::Open("ReportTranslationError"); }},
        {"btnSampleCollection", "Sample collection", [](MainScreen&) { StoreSampleCollection(); }},
        // The older collection screen, which the collection viewer replaced.
        {"btnShowcase", "Showcase", [](MainScreen&) { ScreenPress::Open("Showcase"); }},
    };
}

}  // namespace

void AddDevelopmentEntries(engine::GameObject& safeArea, MainScreen& menu) {
    const engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime || !runtime->options().developmentBuild)
        return;
    std::vector<DevelopmentEntry> entries = Entries();
    if (entries.empty())
        return;
    // Down the left edge under the room button, ending above the settings button, eleven rows to a column (as low
    // as a caption can be); more go into a column beside it, from the top.
    constexpr float kWidth = 210, kColumn = 400, kGap = 4, kTop = 140, kColumnGap = 8;
    constexpr std::size_t kRows = 11;
    constexpr float rowHeight = kColumn / static_cast<float>(kRows) - kGap;
    const std::size_t columns = (entries.size() + kRows - 1) / kRows;
    const float width = static_cast<float>(columns) * (kWidth + kColumnGap) - kColumnGap;
    engine::GameObject& column = engine::AddUIObject(
        safeArea, "DevelopmentEntries",
        {{0, 1}, {0, 1}, {0, 1}, {16, -kTop}, {width, std::min(entries.size(), kRows) * (rowHeight + kGap)}});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        engine::Placement at{{0, 1},
                             {0, 1},
                             {0, 1},
                             {static_cast<float>(i / kRows) * (kWidth + kColumnGap),
                              -(rowHeight + kGap) * static_cast<float>(i % kRows)},
                             {kWidth, rowHeight}};
        engine::Button& button = game::screenkit::TextButton(column, entries[i].name, at, entries[i].caption, "",
                                                             game::screenkit::Look::Secondary);
        button.onClick.AddListener([&menu, open = entries[i].open] { open(menu); });
    }
}

}  // namespace game::mainscreen
