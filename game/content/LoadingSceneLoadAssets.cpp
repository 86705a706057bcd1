/*
 * Reads the table of voice packs by language and hands a run's first bundle requests to the
 * download queue. Enabling the component parses the table at once and starts a short delay, after
 * which the stored preferences decide what is requested.
 */
#include "game/content/LoadingSceneLoadAssets.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/documents/XMLParser.h"

using engine::PlayerPrefs;
using game::XMLParser;

namespace {

constexpr const char* kLabel = "Asset Flow:";
constexpr const char* kTablePath = "DataFiles/LanguagesBundleNames";
constexpr float kFirstRequestsDelay = 0.1f;
constexpr int kFirstEnglishPriority = 100;

// Without a queue the request is logged and dropped; nothing here tries it again.
void Queue(std::shared_ptr<AssetInfo> request) {
    AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get();
    if (!queue) {
        engine::Log::Error(kLabel, "no download queue; the start-up request for", request->Name, "is skipped");
        return;
    }
    queue->SetAssetPackInQueueForDownload(std::move(request));
}

}  // namespace

void LoadingSceneLoadAssets::Awake() {
    gameObject().DontDestroyOnLoad();
    if (!Instance)
        Instance = this;
    // The name must match the one OnEnable passes to Invoke, which has no callback of its own.
    RegisterMessage("LoadBundleAfterDelay", [this] { LoadBundleAfterDelay(); });
}

void LoadingSceneLoadAssets::OnEnable() {
    ParseLanguagesBundleNamesXML();
    Invoke("LoadBundleAfterDelay", kFirstRequestsDelay);
}

void LoadingSceneLoadAssets::ParseLanguagesBundleNamesXML() {
    if (!XMLParser::fileExists(std::string(kTablePath) + ".xml", XMLParser::FileLocation::ApplicationResource))
        return;
    std::optional<engine::XmlDocument> document =
        XMLParser::ParseXML(kTablePath, XMLParser::FileLocation::ApplicationResource, false, XMLParser::kNoDirectory);
    // A file with another root element is refused like one that does not parse.
    if (!document || std::string(document->Root().name()) != "LanguagesBundleNames") {
        engine::Log::Error(kLabel, "the bundle-name table", kTablePath, "is missing or unreadable");
        return;
    }
    LanguagesBundleNames table;
    for (pugi::xml_node row : document->Root().children("Language")) {
        // An absent attribute becomes an empty string and its row is still kept.
        table.Languages.push_back({row.attribute("LangName").as_string(), row.attribute("LangCode").as_string(),
                                   row.attribute("LangBundleName").as_string(),
                                   row.attribute("AWSBundleName").as_string()});
    }
    // The table is built aside and moved in whole, so the early returns above leave the earlier
    // one in force.
    objLanguagesBundleNames = std::move(table);
}

void LoadingSceneLoadAssets::LoadBundleAfterDelay() {
    // The key's absence marks the first launch. It is written before the request, so later starts
    // skip this branch even if the pack never arrived.
    if (!PlayerPrefs::HasKey(game::prefs::kOtherLanguageName)) {
        PlayerPrefs::SetString(game::prefs::kOtherLanguageName, AssetBundleManager::engBundleName);
        auto english = std::make_shared<AssetInfo>(AssetBundleManager::engBundleName);
        // Higher goes first: 100 puts the voice pack ahead of the room bundle, which keeps the
        // default 0.
        english->downloadPriority = kFirstEnglishPriority;
        Queue(std::move(english));
    }
    DownloadImagesBundles();
}

void LoadingSceneLoadAssets::DownloadImagesBundles() {
    // The bundle registry sets this to 1 when the room bundle first arrives, so until then no
    // request is made here.
    if (PlayerPrefs::GetInt(game::prefs::kIsNewZumpoRoomAvilable) != 1)
        return;
    auto room = std::make_shared<AssetInfo>(AssetBundleManager::ZumpoRoomRevampBundle);
    room->isBackgroundDownload = true;
    Queue(std::move(room));
}
