// The preferences store: int and string values by key, saved atomically in the data folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Result.h"
#include "engine/core/RuntimeStore.h"

namespace engine {

class Runtime;

class PreferencesStore : public RuntimeStore {
  public:
    // Loads the file if it exists; an unreadable file is kept aside and the store starts empty.
    explicit PreferencesStore(std::filesystem::path file);

    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key);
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
    std::map<std::string, std::variant<int, std::string>> values_;
    void MarkChanged() { dirty_ = changedSinceAttempt_ = true; }
    bool dirty_ = false;
    bool changedSinceAttempt_ = false;
};

// The store `runtime` opened in its data folder.
PreferencesStore& PreferencesOf(Runtime& runtime);

// Static access to the running game's store, named as the game code expects.
class PlayerPrefs {
  public:
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store now; a failure is logged (TrySave tells the caller instead).
    static void Save();
    static Status TrySave();
};

}  // namespace engine
