// A child-profile store in a runtime of its own, with the built-in templates of data/, event counters and helpers
// that write and read the stored (encrypted) documents.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/data/XmlDocument.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/core/documents/XMLParser.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/save/FileWriter.h"
#include "support/TestRuntime.h"

namespace testsupport {

using Location = game::XMLParser::FileLocation;
using KeyValues = std::vector<std::pair<std::string, std::string>>;

// A child document of an older release: the four sections and just the keys given.
inline std::string ChildXml(const KeyValues& keys, const std::string& records = "") {
    std::string xml = "<ChildUser><Prefference>";
    for (const auto& [key, value] : keys)
        xml += "<" + key + " Value=\"" + value + "\"/>";
    return xml + "</Prefference><StickersData>" + records + "</StickersData><StampsData/><GiftsData/></ChildUser>";
}

inline void StoreDocument(const std::string& fileName, const std::string& xml) {
    auto doc = engine::XmlDocument::Parse(xml);
    ASSERT_TRUE(doc) << doc.error();
    ASSERT_TRUE(game::XMLParser::SaveXML(*doc, fileName, true));
}

// What is on disk once every queued document write has landed.
inline std::optional<engine::XmlDocument> StoredDocument(const std::string& fileName) {
    game::FinishWrites();
    if (!game::XMLParser::fileExists(fileName, Location::PersistantResource))
        return std::nullopt;
    return game::XMLParser::ParseXML(fileName, Location::PersistantResource, true);
}

// The value of a key in a stored child document; nullopt when the document or the key is missing.
inline std::optional<std::string> StoredValue(const std::string& child, const std::string& key) {
    auto doc = StoredDocument(child + ".xml");
    if (!doc)
        return std::nullopt;
    pugi::xml_node element = doc->Root().child("Prefference").child(key.c_str());
    if (!element)
        return std::nullopt;
    return std::string(element.attribute("Value").value());
}

inline std::size_t StoredKeyCount(const std::string& child, const std::string& key) {
    auto doc = StoredDocument(child + ".xml");
    std::size_t count = 0;
    if (doc)
        for ([[maybe_unused]] pugi::xml_node e : doc->Root().child("Prefference").children(key.c_str()))
            ++count;
    return count;
}

// A stored list of children, oldest first, the preference naming the current one and the current data version.
inline void StoreList(std::initializer_list<std::string> names, const std::string& current) {
    engine::PlayerPrefs::SetInt(game::prefs::kLastVersionForUpdateXML, MultiUserController::CurrentVersionForUpdateXML);
    std::string xml = "<UserData>";
    for (const std::string& name : names)
        xml += "<StudentName Name=\"" + name + "\" IsActive=\"" + (name == current ? "true" : "false") + "\"/>";
    StoreDocument("UserData.xml", xml + "</UserData>");
    engine::PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, current);
}

inline std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    if (auto list = StoredDocument("UserData.xml"))
        for (pugi::xml_node e : list->Root().children("StudentName"))
            names.push_back(e.attribute("Name").value());
    return names;
}

inline engine::XmlDocument ChildTemplate() {
    auto doc = engine::XmlDocument::LoadResource("DataFiles/DefaultChildUser");
    EXPECT_TRUE(doc) << doc.error();
    return doc ? std::move(doc.value()) : engine::XmlDocument();
}

// Owns a runtime (device and data folder from the options) and, once started, the store's object.
class ProfileStore {
  public:
    explicit ProfileStore(engine::RuntimeOptions options = {}, const std::string& folderSuffix = "")
        : previousResources_(engine::Resources::Root()),
          runtime(WithFolder(std::move(options), folderSuffix)),
          loads_(MultiUserController::onLoadChildData, [this] { ++loads; }),
          changes_(MultiUserController::onCurrentChildChange, [this] { ++changes; }),
          visible_(MultiUserController::onVisibleModeChange, [this] { ++visibleChanges; }) {}
    ~ProfileStore() {
        Stop();
        engine::Resources::SetRoot(previousResources_);
    }
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // Creates and enables the store (its creation runs the upgrade).
    MultiUserController& Start() {
        Stop();
        object_ = &engine::GameObject::Create("MultiUserController");
        object_->SetActive(false);
        auto& store = object_->AddComponent<MultiUserController>();
        object_->SetActive(true);
        return store;
    }
    void Stop() {
        if (object_)
            engine::DestroyImmediate(object_);
        object_ = nullptr;
    }
    // A later start of the app on the same data folder.
    MultiUserController& Restart() {
        Stop();
        runtime.Restart();
        return Start();
    }
    const std::filesystem::path& data() { return runtime->dataFolder(); }
    void ResetCounts() { loads = changes = visibleChanges = 0; }

  private:
    static engine::RuntimeOptions WithFolder(engine::RuntimeOptions options, const std::string& suffix) {
        // The real built-in templates, whatever another test left as the resource folder.
        engine::Resources::SetRoot(std::filesystem::path(COLOURING_FIXTURES).parent_path().parent_path() / "data");
        if (options.dataFolder.empty())
            options.dataFolder = FreshFolder(suffix);
        return options;
    }

    std::filesystem::path previousResources_;

  public:
    TestRuntime runtime;
    int loads = 0, changes = 0, visibleChanges = 0;  // raised events

  private:
    engine::Subscription loads_, changes_, visible_;
    engine::GameObject* object_ = nullptr;
};

}  // namespace testsupport
