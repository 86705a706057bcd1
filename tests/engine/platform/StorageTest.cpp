/*
 * Runs the storage code against real files: preferences, atomic writes, directory listing and
 * resource lookup. Preference changes stay in memory until a frame ends or a save is requested,
 * and then go to preferences.xml in the runtime's data folder. Failures are produced by injecting
 * a fault just before a write; it spoils one write, so the attempt after it succeeds. Where it
 * matters that a value reached the disk, a separate store is opened on the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "support/TestRuntime.h"

namespace {

TEST(Preferences, SurviveARestart) {
    testsupport::TestRuntime runtime;
    engine::PlayerPrefs::SetInt("LaunchCount", 3);
    engine::PlayerPrefs::SetString("currentLocaleCode", "AR");
    engine::PlayerPrefs::SetString("gone", "x");
    // Set and deleted within one frame, so the key must be absent from what the restarted runtime
    // loads.
    engine::PlayerPrefs::DeleteKey("gone");
    runtime->Frame();  // changes are written at the end of the frame
    runtime.Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LaunchCount"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("currentLocaleCode"), "AR");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLocaleCode", 5), 5);  // a string key read as int
}

// A failed end-of-frame save is logged once, keeps the values, and is tried again with the next change.
TEST(Preferences, FailedFrameSaveIsLoggedOnceAndRetriedOnTheNextChange) {
    testsupport::TestRuntime runtime;
    const auto file = runtime->dataFolder() / "preferences.xml";
    engine::LogCapture log;
    // Rescans the whole capture on each call, so this is a running total: it stays at 1 after the
    // later save succeeds.
    auto failures = [&] {
        int n = 0;
        for (const std::string& line : log.lines())
            n += line.find("changes not saved at the end of the frame") != std::string::npos;
        return n;
    };
    engine::PlayerPrefs::SetInt("LaunchCount", 1);
    // No file existed before, so a failed rename must leave none, and the store stays dirty
    // because its change is still unsaved.
    engine::InjectAtomicWriteFault(engine::AtomicWriteFault::OnRename);
    runtime->Frame();
    EXPECT_EQ(failures(), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(engine::PreferencesOf(*runtime).dirty());
    runtime->Frame();  // nothing new: no second attempt, no second line
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LaunchCount"), 1);

    // The new change is what triggers another attempt. The fault was used up by the first write,
    // so this one goes through.
    engine::PlayerPrefs::SetInt("LaunchCount", 2);
    runtime->Frame();
    EXPECT_EQ(failures(), 1);
    EXPECT_FALSE(engine::PreferencesOf(*runtime).dirty());
    engine::PreferencesStore stored(file);
    EXPECT_EQ(stored.GetInt("LaunchCount"), 2);
}

TEST(Preferences, TrySaveReportsAFailedWrite) {
    testsupport::TestRuntime runtime;
    engine::PlayerPrefs::SetString("currentLocaleCode", "AR");
    engine::InjectAtomicWriteFault(engine::AtomicWriteFault::OnOpen);
    EXPECT_FALSE(engine::PlayerPrefs::TrySave().ok());
    // Nothing is set between the two calls: the failed save must keep its changes pending for this
    // one to write.
    engine::Status saved = engine::PlayerPrefs::TrySave();
    EXPECT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(engine::PreferencesStore(runtime->dataFolder() / "preferences.xml").GetString("currentLocaleCode"), "AR");
}

TEST(Preferences, UnreadableStoreIsKeptAside) {
    auto folder = testsupport::FreshFolder();
    // The bad file has to be in place before a runtime starts on the folder. Its contents are then
    // kept under another name while the preferences begin empty.
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "preferences.xml", "<<not xml"));
    testsupport::TestRuntime runtime({.dataFolder = folder});
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("anything"));
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.xml.unreadable"));
}

TEST(AtomicWrite, FailureAtAnyStageLeavesTheOldFile) {
    auto file = testsupport::FreshFolder() / "doc.xml";
    ASSERT_TRUE(engine::WriteFileAtomic(file, "old"));
    for (auto fault : {engine::AtomicWriteFault::OnOpen, engine::AtomicWriteFault::AfterPartialWrite,
                       engine::AtomicWriteFault::OnRename}) {
        // Injected anew for each stage, since a fault lasts for one write.
        engine::InjectAtomicWriteFault(fault);
        EXPECT_FALSE(engine::WriteFileAtomic(file, "new contents"));
        EXPECT_EQ(engine::ReadFileText(file), "old");
    }
    EXPECT_TRUE(engine::WriteFileAtomic(file, "new"));
    EXPECT_EQ(engine::ReadFileText(file), "new");
    EXPECT_EQ(engine::ListDirectory(file.parent_path()).size(), 1u);  // no temporary files left behind
}

TEST(AtomicWrite, TheUnsyncedWriteIsAsAtomic) {
    auto file = testsupport::FreshFolder() / "outline.png";
    auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    ASSERT_TRUE(engine::WriteFileAtomicUnsynced(file, bytes("old")));
    for (auto fault : {engine::AtomicWriteFault::OnOpen, engine::AtomicWriteFault::AfterPartialWrite,
                       engine::AtomicWriteFault::OnRename}) {
        engine::InjectAtomicWriteFault(fault);
        EXPECT_FALSE(engine::WriteFileAtomicUnsynced(file, bytes("new contents")));
        EXPECT_EQ(engine::ReadFileText(file), "old");
    }
    EXPECT_TRUE(engine::WriteFileAtomicUnsynced(file, bytes("new")));
    EXPECT_EQ(engine::ReadFileText(file), "new");
    EXPECT_EQ(engine::ListDirectory(file.parent_path()).size(), 1u);

    // A folder in the file's place is never swapped away: the write fails and the folder stays whole.
    const auto folder = file.parent_path() / "taken";
    std::filesystem::create_directories(folder / "inside");
    // The target is a folder that isn't empty. The count of 2 below is outline.png and this
    // folder, so the refused write left no temporary file either.
    EXPECT_FALSE(engine::WriteFileAtomicUnsynced(folder, bytes("x")));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
    EXPECT_EQ(engine::ListDirectory(file.parent_path()).size(), 2u);
}

TEST(Directories, ListingIsSortedByName) {
    auto folder = testsupport::FreshFolder();
    for (const char* name : {"b.png", "a.png", "C.png"})
        ASSERT_TRUE(engine::WriteFileAtomic(folder / name, "x"));
    std::filesystem::create_directory(folder / "sub");
    std::vector<std::string> names;
    for (auto& p : engine::ListDirectory(folder, engine::ListKind::Files))
        names.push_back(p.filename().string());
    // Upper case sorts before lower case, so the order is by character code and not alphabetical.
    // The folder "sub" is missing because only files were asked for.
    EXPECT_EQ(names, (std::vector<std::string>{"C.png", "a.png", "b.png"}));
    // A missing folder lists as empty instead of raising an error.
    EXPECT_EQ(engine::ListDirectory(folder / "missing").size(), 0u);
}

TEST(Resources, FoundByPathWithoutExtensionIgnoringCase) {
    auto root = testsupport::FreshFolder();
    std::filesystem::create_directories(root / "Csv");
    ASSERT_TRUE(engine::WriteFileAtomic(root / "Csv" / "ColorPages.csv", "1,2,3"));
    // The root is shared by the whole process and must be put back. The checks up to that point
    // are EXPECTs, which don't return early and skip the restore.
    auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    EXPECT_EQ(engine::Resources::LoadText("Csv/ColorPages"), "1,2,3");
    EXPECT_EQ(engine::Resources::LoadText("csv/ColorPages"), "1,2,3");
    EXPECT_FALSE(engine::Resources::Exists("../Csv/ColorPages"));
    EXPECT_FALSE(engine::Resources::Exists("Csv/Missing"));
    engine::Resources::SetRoot(previous);
}

}  // namespace
