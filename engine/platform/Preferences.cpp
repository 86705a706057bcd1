/*
 * Keeps int and string values in a map and mirrors them to an XML file. The constructor loads the
 * file once; after that reads are served from memory, setters mark the store changed, and Save
 * writes the whole map out. OpenRuntimeStore creates the store for a data folder, and the static
 * PlayerPrefs calls forward to the store of the current runtime.
 */
#include "engine/platform/Preferences.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"

namespace engine {

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

// A file that cannot be read leaves the store empty. Values go straight into the map rather than
// through the setters, so loading does not mark the store as changed.
void PreferencesStore::Load() {
    auto text = ReadFileText(file_);
    if (!text)
        return;
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size()) || !doc.child("preferences")) {
        // Moving the bad file away keeps the next Save from overwriting it. The error_code
        // overload is used so that a failed rename does not throw out of the constructor.
        auto aside = file_;
        aside += ".unreadable";
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        Log::Error("Preferences", "unreadable store kept aside as", aside.string());
        return;
    }
    // Elements with other names are skipped, a missing value reads as 0 or an empty string, and of
    // two entries with the same key the later one wins.
    for (pugi::xml_node node : doc.child("preferences").children()) {
        std::string key = node.attribute("key").as_string();
        if (std::string_view(node.name()) == "int")
            values_[key] = node.attribute("value").as_int();
        else if (std::string_view(node.name()) == "string")
            values_[key] = std::string(node.attribute("value").as_string());
    }
}

// A value of the other type is not converted: after SetString("n", "5"), GetInt("n", 1) gives 1.
int PreferencesStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    if (auto* v = std::get_if<int>(&it->second))
        return *v;
    return fallback;
}

std::string PreferencesStore::GetString(std::string_view key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    if (auto* v = std::get_if<std::string>(&it->second))
        return *v;
    return fallback;
}

// Replaces whatever the key held, even a string, and marks the store changed even if the value is
// the same.
void PreferencesStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    MarkChanged();
}

void PreferencesStore::SetString(std::string_view key, const std::string& value) {
    values_.insert_or_assign(std::string(key), value);
    MarkChanged();
}

void PreferencesStore::DeleteKey(std::string_view key) {
    // Deleting an absent key leaves the flags alone and so causes no write.
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        MarkChanged();
    }
}

void PreferencesStore::DeleteAll() {
    values_.clear();
    MarkChanged();
}

// Rewrites the complete file from the map, in key order, with entries such as <int key="level"
// value="3"/>. The element name carries the type that Load needs to restore the value.
Status PreferencesStore::Save() {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("preferences");
    for (auto& [key, value] : values_) {
        bool isInt = std::holds_alternative<int>(value);
        pugi::xml_node node = root.append_child(isInt ? "int" : "string");
        node.append_attribute("key") = key.c_str();
        if (isInt)
            node.append_attribute("value") = std::get<int>(value);
        else
            node.append_attribute("value") = std::get<std::string>(value).c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ");
    // Cleared before the outcome is known, so SaveIfDirty does not repeat a failed write each
    // frame. dirty_ is cleared on success alone and keeps reporting the unsaved values.
    changedSinceAttempt_ = false;
    Status status = WriteFileAtomic(file_, out.str());
    if (status)
        dirty_ = false;
    return status;
}

// The clean-up has to come before the store exists: later, a temporary file might belong to a save
// in progress.
std::unique_ptr<RuntimeStore> OpenRuntimeStore(const std::filesystem::path& dataFolder) {
    // Writes cut short by a crash leave their temporary files behind; nothing is writing yet.
    if (std::size_t stale = RemoveStaleTemporaryFiles(dataFolder))
        Log::Warning("Runtime", "removed", stale, "temporary files left by interrupted saves");
    return std::make_unique<PreferencesStore>(dataFolder / "preferences.xml");
}

// The runtime's store is always the one OpenRuntimeStore made.
PreferencesStore& PreferencesOf(Runtime& runtime) {
    // The cast is unchecked, so a runtime holding another kind of RuntimeStore would make this
    // undefined behaviour.
    return static_cast<PreferencesStore&>(runtime.store());
}

// Looked up on each call rather than cached, so PlayerPrefs follows a change of runtime.
static PreferencesStore& Store() {
    return PreferencesOf(Runtime::Current());
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return Store().GetInt(key, fallback);
}
std::string PlayerPrefs::GetString(std::string_view key, const std::string& fallback) {
    return Store().GetString(key, fallback);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetString(std::string_view key, const std::string& value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    if (Status saved = TrySave(); !saved)
        Log::Error("PlayerPrefs", "the preferences were not saved (kept in memory):", saved.error());
}
Status PlayerPrefs::TrySave() {
    return Store().Save();
}

}  // namespace engine
