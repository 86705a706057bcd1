// The preferences store: int and string values by key, saved atomically in the data folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Result.h"

namespace engine {

class PreferencesStore {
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

    // Writes the file now (atomically). Changes are also written at the end of each frame.
    Status Save();
    void SaveIfDirty() {
        if (dirty_)
            Save();
    }
    const std::filesystem::path& file() const { return file_; }

  private:
    void Load();
    std::filesystem::path file_;
    std::map<std::string, std::variant<int, std::string>> values_;
    bool dirty_ = false;
};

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
    static void Save();
};

}  // namespace engine
