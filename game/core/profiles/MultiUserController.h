// The child-profile store: the list of children ("UserData.xml"), the current child's document and every write to
// both, the per-child values and rewards, the switch between children with its events, the data-version upgrade,
// and three device answers (rating flow, sharing, story video).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/XmlDocument.h"
#include "engine/data/XmlNodes.h"
#include "game/content/AssetInfo.h"

class MultiUserController : public engine::Component {
  public:
    // The single instance: the first component created keeps it.
    static inline engine::Ref<MultiUserController> Instance;
    // The data version the upgrade brings an installation to.
    static inline std::int32_t CurrentVersionForUpdateXML = 44;

    // Raised at the start of a switch, while the previous child is still current (never during creation).
    static inline engine::Event<> onLoadChildData;
    // Raised after a switch that changes the child, after a rename and after a delete.
    static inline engine::Event<> onCurrentChildChange;
    // Raised after a switch that changes the child and after SetCurrentChildModeValue.
    static inline engine::Event<> onVisibleModeChange;

    std::string DefaultChildName = "Child 1";
    std::string CurrentActiveChildName = "Child 1";
    std::string allUserData_XML_Name = "UserData.xml";
    std::string currentUser_XML_Name;
    std::optional<engine::XmlDocument> xdoc_allUserData;
    std::optional<engine::XmlDocument> xdoc_currentUser;
    bool isEnableShowCase = false;  // the current child owns a sticker, gift or stamp
    bool isLoadFirstTime = false;   // true while the component is being created
    std::int32_t CurrentAPIVersion = 0;

    // --- Device answers ---------------------------------------------------------------------------
    // The rating flow may run: not switched off by an old SDK level, not on a car display.
    bool IsRateUsFlowEnable() const;
    // Sharing may be offered: not on a car display.
    bool IsNativeShareEnable() const;
    // The platform's SDK level; 0 when it cannot be read.
    int getSDKInt() const;
    // The platform's release name ("14"); nullopt when it cannot be read.
    std::optional<std::string> getSDKVersionString() const;

    // --- List of children ------------------------------------------------------------------------
    // Every listed child's name, oldest first.
    std::vector<std::string> LoadCreatedUserDataFromAddUser() const;
    int CheckUsersCount() const;
    // True when a listed child has this name ignoring letter case.
    bool IsStudentAddAlready(const std::string& StudentName) const;
    // Adds a child (and makes it current when asked). A name that breaks the name rules, is listed already
    // (ignoring case) or would be the 21st child is logged and refused. The child's document is written before the
    // list names it, so every step leaves a state the next start reads.
    engine::Status AddChild(const std::string& StudentName, bool IsCurrentActive);
    void OnAddNewUser(const std::string& StudentName, bool IsCurrentActive);
    // Renames a child: the document under the new name first, then the list, then the switch, and only then is
    // the old document removed. Refused (logged) for an unlisted old name or a new name that breaks the rules or
    // belongs to another child; the same name changes nothing. A failed save leaves the old name in force.
    engine::Status RenameChild(const std::string& newXmlName, const std::string& oldXmlName);
    void OnEditUserDetails(const std::string& newXmlName, const std::string& oldXmlName);
    // Deletes a listed child: the list without it is saved before its document goes. The last child is never
    // deleted; a failed list save keeps the child.
    engine::Status DeleteChild(const std::string& StudentName);
    void OnDeleteXml(const std::string& StudentName);
    // Makes a child current, creating its document from the template when it has none. With `isChildChange`
    // the name must be listed, the list's flags are rewritten and the events are raised. The result tells whether
    // the documents it wrote held.
    engine::Status SwitchChild(const std::string& childName, bool isChildChange);
    void SetCurrentActiveChild(const std::string& childName, bool isChildChange);
    engine::Status SaveChildList();
    engine::Status SaveCurrentChild();
    // Queues the current child's document to be written off the main thread, after every write queued before;
    // fails only when it cannot be made ready (a failed write is logged by the writer).
    engine::Status QueueSaveCurrentChild();
    void SaveAllChildDataXML();
    void SaveCurrentActiveChildDataXML();

    // --- Per-child values (current child) ----------------------------------------------------------
    // 1 with no child document; 0 for a missing key or a value that is not a decimal int.
    int GetCurrentChildValueInt(const std::string& PrefsName) const;
    // Sets an existing key (a missing one stays missing); saves when asked either way.
    void SetCurrentChildValue(const std::string& PrefsName, const std::string& Value, bool isSaveFile);
    // As SetCurrentChildValue, then the showcase flag and onVisibleModeChange.
    void SetCurrentChildModeValue(const std::string& PrefsName, const std::string& Value, bool isSaveFile);
    // Adds a key the current child lacks (then saves when asked); an existing key changes nothing.
    void onCurrentChildUpdateData(const std::string& NameData, const std::string& NameValue, bool isSaveFile);
    // Adds a key to every other listed child whose document reads and lacks it, saving each changed document.
    void onOtherChildUpdateData(const std::string& NameData, const std::string& NameValue);
    // Sets an existing key of the current child (saving when asked); a missing key changes nothing.
    void onCurrentChildUpdateExistingPref(const std::string& NameData, const std::string& NameValue, bool isSaveFile);
    // Sets an existing key of every other listed child whose document reads, saving each document.
    void onOtherChildUpdateExistingPref(const std::string& NameData, const std::string& NameValue);

    // --- Rewards (current child) -------------------------------------------------------------------
    void OnWriteStickersData(const std::string& name, const std::string& parentName);
    void OnWriteStampData(const std::string& name, const std::string& parentName);
    void OnWriteGiftData(const std::string& name);
    // The section "StickersData", "StampsData" or "GiftsData" of the current child; null when missing.
    pugi::xml_node getCurrentChildData(const std::string& NameData) const;
    // True when the current child has at least one sticker, gift or stamp.
    bool isGiveShowCaseCount() const;

    // --- Data-version upgrade ----------------------------------------------------------------------
    // Brings stored preferences and child documents from the stored data version to the current one.
    void CheckForUpdateXMLFileOrNot();

    // The character room's first completed download gives every child the room switch (once).
    void ZumpoRoomBundleDownloadComplete(const AssetInfo& request);

    void Awake() override;
    // Computes the device answers and listens for finished downloads.
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ParseDataFiles();
    // Lists again the readable child documents the list does not name (a change cut short between its steps).
    void ListUnlistedChildDocuments();
    // A stored current child that is not listed gives way to the oldest listed child.
    void FallBackToAListedCurrentChild();
    // Rebuilds a list that exists but cannot be read from the readable child documents; false when none is left.
    bool RebuildListFromChildDocuments();
    void StartListFromTemplate();
    engine::Status createIfChildFileNotAvaiable();
    engine::Status ToSetBoolValuesOfUsers();
    void UpdateNewTagPrefrenceForNewUser();
    engine::Status AppendReward(const char* section, const char* record, engine::XmlAttributeList attributes);
    // The listed children other than the current one, each with its readable document.
    template <class Change>
    void ForOtherChildren(Change change);
    bool IsListed(const std::string& name) const;
    std::vector<pugi::xml_node> ListEntries() const;

    bool _IsRateUsFlowEnable = true;
    engine::Subscription roomDownloaded_;
};
