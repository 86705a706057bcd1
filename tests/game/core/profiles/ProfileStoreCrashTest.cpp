// Adding, renaming and deleting a child cut short at every save they make: a crash at each atomic write of each
// file in turn (the folder copied as the crash leaves it), then a start on that copy. Every child listed afterwards
// has its document, the current child is listed, and no child's data is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/platform/FileSystem.h"
#include "game/core/profiles/ChildDocument.h"
#include "game/core/profiles/ProfileStoreTestSupport.h"

using game::ChildDocument;

namespace {

using namespace testsupport;
using engine::AtomicWriteFault;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

struct Scenario {
    const char* name;
    const char* current;  // the current child before the change
    std::function<void(MultiUserController&)> change;
    std::set<std::string> mayVanish;  // children whose data the change removes on purpose
};

// Each child's document carries a sticker named after the child, so its data can be found under any name.
std::string MarkedChild(const std::string& child) {
    return ChildXml({{"isMusicEnabled", "1"}}, "<Sticker StickerName=\"" + child + "\" StickerParentName=\"slot\"/>");
}

std::string MarkerOf(const engine::XmlDocument& doc) {
    return doc.Root().child("StickersData").child("Sticker").attribute("StickerName").value();
}

// The checks on a folder after a start: listed children with documents, the current child listed, every child's
// data still there (under its old or new name), no temporary file left.
void ExpectNothingLost(MultiUserController& store, const fs::path& folder, const Scenario& scenario) {
    const std::vector<std::string> listed = StoredNames();
    EXPECT_FALSE(listed.empty());
    std::set<std::string> markers;
    for (const std::string& child : listed) {
        auto doc = StoredDocument(child + ".xml");
        ASSERT_TRUE(doc) << child << " is listed without its document";
        EXPECT_TRUE(ChildDocument::HasSections(*doc)) << child;
        markers.insert(MarkerOf(*doc));
    }
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size()) << "a child listed twice";
    EXPECT_NE(std::find(listed.begin(), listed.end(), store.CurrentActiveChildName), listed.end())
        << "current child " << store.CurrentActiveChildName << " is not listed";
    for (const char* child : {"Anna", "Ben", "Cara"})
        if (!scenario.mayVanish.count(child)) {
            EXPECT_TRUE(markers.count(child)) << "the data of " << child << " was lost";
        }
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        EXPECT_FALSE(engine::IsAtomicWriteTemporary(entry.path().filename().string())) << entry.path();
}

TEST(ProfileStoreCrash, EveryCutShortChangeLeavesEveryChildListedWithItsDocument) {
    const Scenario scenarios[] = {
        {"rename the current child", "Anna", [](MultiUserController& s) { s.OnEditUserDetails("Ann", "Anna"); }, {}},
        {"rename another child", "Cara", [](MultiUserController& s) { s.OnEditUserDetails("Bea", "Ben"); }, {}},
        {"delete the current child", "Cara", [](MultiUserController& s) { s.OnDeleteXml("Cara"); }, {"Cara"}},
        {"delete another child", "Anna", [](MultiUserController& s) { s.OnDeleteXml("Ben"); }, {"Ben"}},
        {"add a current child", "Ben", [](MultiUserController& s) { s.OnAddNewUser("Dan", true); }, {}},
        {"add another child", "Ben", [](MultiUserController& s) { s.OnAddNewUser("Dan", false); }, {}},
    };
    const char* targets[] = {"UserData.xml", "Anna.xml", "Ann.xml",        "Bea.xml",
                             "Cara.xml",     "Dan.xml",  "preferences.xml"};
    int crashes = 0;
    for (const Scenario& scenario : scenarios) {
        for (const char* target : targets) {
            for (int skip = 0;; ++skip) {
                SCOPED_TRACE(std::string(scenario.name) + ", write " + std::to_string(skip) + " of " + target);
                const fs::path crashed = FreshFolder("-crashed");
                bool fired = false;
                {
                    ProfileStore s;
                    StoreList({"Anna", "Ben", "Cara"}, scenario.current);
                    for (const char* child : {"Anna", "Ben", "Cara"})
                        StoreDocument(std::string(child) + ".xml", MarkedChild(child));
                    MultiUserController& store = s.Start();
                    PlayerPrefs::Save();  // what a crash finds on disk of the preferences
                    const fs::path data = s.data();
                    engine::InjectAtomicWriteFault(AtomicWriteFault::OnRename, target, skip, [&] {
                        fired = true;
                        fs::copy(data, crashed, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
                    });
                    scenario.change(store);
                    engine::InjectAtomicWriteFault(AtomicWriteFault::None);
                    if (!fired) {
                        const fs::path folder = s.data();
                        MultiUserController& restarted = s.Restart();
                        ExpectNothingLost(restarted, folder, scenario);  // the change that ran through
                    }
                }
                if (!fired)
                    break;
                ++crashes;
                ProfileStore after({.dataFolder = crashed});
                ExpectNothingLost(after.Start(), crashed, scenario);
            }
        }
    }
    EXPECT_GE(crashes, 12) << "every change makes several saves";
}

}  // namespace
