// The preferences store: int and string values by key, saved atomically in the data folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Result.h"
#include "engine/core/RuntimeStore.h"

namespace engine {

class Runtime;

class PreferencesStore : public RuntimeStore {
  public:
    // Loads the file if it exists; an unreadable file is kept aside and the store starts empty.
    explicit PreferencesStore(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, const std::string& fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, const std::string& value);
    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now (atomically). Changes are also written at the end of each frame. On failure the
    // values stay in memory and count as unsaved.
    Status Save() override;
    // Writes the file when something changed since the last attempt. A failed write is not retried every frame
    // (that would only repeat the error): the next change, or Save, tries again.
    Status SaveIfDirty() override { return changedSinceAttempt_ ? Save() : Status::Ok(); }
    // Changes not yet in the file (a save failed, or none was tried since).
    bool dirty() const override { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    void Load();
    std::filesystem::path file_;
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;  // found by string_view too
    void MarkChanged() { dirty_ = changedSinceAttempt_ = true; }
    bool dirty_ = false;
    bool changedSinceAttempt_ = false;
};

// The store `runtime` opened in its data folder.
PreferencesStore& PreferencesOf(Runtime& runtime);

// Static access to the running game's store, named as the game code expects.
class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, const std::string& fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, const std::string& value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store now; a failure is logged (TrySave tells the caller instead).
    static void Save();
    static Status TrySave();
};

}  // namespace engine
