// Creation, the list of children and the switch between them.
#include "game/core/profiles/MultiUserController.h"

#include <filesystem>
#include <utility>

#include "engine/data/XmlNodes.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/documents/XMLParser.h"
#include "game/core/profiles/ChildDocument.h"
#include "game/core/profiles/ChildNameRules.h"

namespace fs = std::filesystem;
using game::XMLParser;
using Location = XMLParser::FileLocation;
using engine::PlayerPrefs;

namespace {

constexpr const char* kLabel = "MultiUserController";
constexpr const char* kListTemplate = "DataFiles/UserData";
constexpr const char* kChildTemplate = "DataFiles/DefaultChildUser";
constexpr const char* kEntry = "StudentName";

std::optional<engine::XmlDocument> ReadStored(const std::string& fileName) {
    if (!XMLParser::fileExists(fileName, Location::PersistantResource))
        return std::nullopt;
    return XMLParser::ParseXML(fileName, Location::PersistantResource, true);
}

// The stored copy of a document just saved; the document itself when the save failed (an older file must not
// come back in its place) or the copy does not read back.
engine::XmlDocument SaveAndReadBack(engine::XmlDocument doc, const std::string& fileName) {
    if (!XMLParser::SaveXML(doc, fileName, true))
        return doc;
    if (auto stored = ReadStored(fileName))
        return std::move(*stored);
    return doc;
}

engine::XmlDocument ListTemplate() {
    if (auto doc = XMLParser::ParseXML(kListTemplate, Location::ApplicationResource, false))
        return std::move(*doc);
    engine::Log::Error(kLabel, "no built-in template", kListTemplate, "- starting an empty list");
    return engine::XmlDocument::WithRoot("UserData");
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    const fs::path folder = XMLParser::persistant_path();
    return fs::equivalent(folder / a, folder / b, ec);
}

// The first-run flags: the new-content badges and popups of the main menu and the pickers start switched on.
struct FirstRunFlag {
    const char* key;
    int value;
};
constexpr FirstRunFlag kFirstRunFlags[] = {
    {"NewImageBundle_1", 1},
    {"NewWaterWowImageBundle_1", 1},
    {"NewImageBundle_2", 1},
    {"NewImageBundle_3", 1},
    {"NewImageBundle_4", 1},
    {"IsToyEvent", 1},
    {"IsToyEventBackground", 2},
    {"IsNewColorsPopupOpen", 1},
    {"ShowNewColorsAndStickersPopup", 1},
    {"ColorsByNumbersAlertICon", 1},
    {"WaterWowAlertICon", 1},
    {"TapToFillAlertICon", 1},
    {"ColorPagesAlertICon", 1},
    {"WaterWowMainsScreenAlertICon", 1},
    {"PaintModeBadgeAlertICon", 1},
    {"FillModeBadgeAlertICon", 1},
};

}  // namespace

// --- Creation ----------------------------------------------------------------------------------------

void MultiUserController::Awake() {
    if (!Instance)
        Instance = this;
    isLoadFirstTime = true;

    if (PlayerPrefs::GetString("CurrentActiveChild", "").empty()) {
        PlayerPrefs::SetInt("LastVersionForUpdateXML", CurrentVersionForUpdateXML);
        PlayerPrefs::SetString("CurrentActiveChild", DefaultChildName);
        PlayerPrefs::SetInt("IsNewUser", 1);
        UpdateNewTagPrefrenceForNewUser();
    } else {
        PlayerPrefs::SetInt("IsNewUser", 0);
    }

    CurrentActiveChildName = PlayerPrefs::GetString("CurrentActiveChild", DefaultChildName);
    if (auto check = ChildNameRules::Check(CurrentActiveChildName); !check) {
        engine::Log::Error(kLabel, "stored current child refused:", check.error(), "- using", DefaultChildName);
        CurrentActiveChildName = DefaultChildName;
        PlayerPrefs::SetString("CurrentActiveChild", CurrentActiveChildName);
    }
    currentUser_XML_Name = CurrentActiveChildName + ".xml";

    PlayerPrefs::SetString("SelectChildName", "");  // a pick left over from the last run is dropped
    ParseDataFiles();
    CheckForUpdateXMLFileOrNot();
    isEnableShowCase = isGiveShowCaseCount();
    isLoadFirstTime = false;
}

void MultiUserController::UpdateNewTagPrefrenceForNewUser() {
    for (const FirstRunFlag& flag : kFirstRunFlags)
        PlayerPrefs::SetInt(flag.key, flag.value);
}

void MultiUserController::ParseDataFiles() {
    const bool listExists = XMLParser::fileExists(allUserData_XML_Name, Location::PersistantResource);
    if (listExists)
        xdoc_allUserData = ReadStored(allUserData_XML_Name);
    if (!xdoc_allUserData) {
        // A list that exists but does not read was kept aside by the store; its children still have documents.
        if (!listExists || !RebuildListFromChildDocuments())
            StartListFromTemplate();
    }
    const std::size_t refused = ListEntries().size() - LoadCreatedUserDataFromAddUser().size();
    if (refused > 0)
        engine::Log::Error(kLabel, "ignoring", refused, "listed children whose names break the rules");

    if (auto current = ReadStored(currentUser_XML_Name)) {
        xdoc_currentUser = std::move(*current);
    } else {
        SetCurrentActiveChild(DefaultChildName, false);
    }
}

void MultiUserController::StartListFromTemplate() {
    xdoc_allUserData = SaveAndReadBack(ListTemplate(), allUserData_XML_Name);
    OnAddNewUser(DefaultChildName, true);
}

bool MultiUserController::RebuildListFromChildDocuments() {
    std::vector<std::string> names;
    for (const fs::path& file : engine::ListDirectory(XMLParser::persistant_path(), engine::ListKind::Files)) {
        if (file.extension() != ".xml")
            continue;
        const std::string name = file.stem().string();
        if (!ChildNameRules::IsValid(name) || names.size() >= ChildNameRules::kMaxChildren)
            continue;
        bool taken = false;
        for (const std::string& other : names)
            taken = taken || ChildNameRules::EqualsIgnoreCase(other, name);
        if (taken)
            continue;
        auto doc = ReadStored(file.filename().string());
        if (doc && ChildDocument::HasSections(*doc))
            names.push_back(name);
    }
    if (names.empty())
        return false;

    bool currentListed = false;
    for (const std::string& name : names)
        currentListed = currentListed || name == CurrentActiveChildName;
    if (!currentListed) {
        CurrentActiveChildName = names.front();
        currentUser_XML_Name = CurrentActiveChildName + ".xml";
        PlayerPrefs::SetString("CurrentActiveChild", CurrentActiveChildName);
    }
    engine::XmlDocument list = ListTemplate();
    for (const std::string& name : names)
        engine::AppendElement(list.Root(), kEntry,
                              {{"Name", name}, {"IsActive", name == CurrentActiveChildName ? "true" : "false"}});
    xdoc_allUserData = SaveAndReadBack(std::move(list), allUserData_XML_Name);
    engine::Log::Warning(kLabel, "rebuilt the unreadable list of children from", names.size(), "child documents");
    return true;
}

// --- List of children --------------------------------------------------------------------------------

std::vector<pugi::xml_node> MultiUserController::ListEntries() const {
    std::vector<pugi::xml_node> entries;
    if (!xdoc_allUserData)
        return entries;
    for (pugi::xml_node entry : xdoc_allUserData->Root().children(kEntry))
        entries.push_back(entry);
    return entries;
}

std::vector<std::string> MultiUserController::LoadCreatedUserDataFromAddUser() const {
    std::vector<std::string> names;
    for (pugi::xml_node entry : ListEntries()) {
        std::string name = entry.attribute("Name").value();
        if (ChildNameRules::IsValid(name))
            names.push_back(std::move(name));
    }
    return names;
}

int MultiUserController::CheckUsersCount() const {
    return static_cast<int>(LoadCreatedUserDataFromAddUser().size());
}

bool MultiUserController::IsStudentAddAlready(const std::string& StudentName) const {
    for (const std::string& name : LoadCreatedUserDataFromAddUser())
        if (ChildNameRules::EqualsIgnoreCase(name, StudentName))
            return true;
    return false;
}

bool MultiUserController::IsListed(const std::string& name) const {
    for (const std::string& listed : LoadCreatedUserDataFromAddUser())
        if (listed == name)
            return true;
    return false;
}

void MultiUserController::OnAddNewUser(const std::string& StudentName, bool IsCurrentActive) {
    if (auto check = ChildNameRules::Check(StudentName); !check) {
        engine::Log::Error(kLabel, "child not added:", check.error());
        return;
    }
    if (!xdoc_allUserData)
        return;
    if (IsStudentAddAlready(StudentName)) {
        engine::Log::Error(kLabel, "child not added: a child named", StudentName, "exists already");
        return;
    }
    if (CheckUsersCount() >= static_cast<int>(ChildNameRules::kMaxChildren)) {
        engine::Log::Error(kLabel, "child not added: the list holds", ChildNameRules::kMaxChildren, "children already");
        return;
    }
    engine::AppendElement(xdoc_allUserData->Root(), kEntry,
                          {{"Name", StudentName}, {"IsActive", IsCurrentActive ? "true" : "false"}});
    if (IsCurrentActive)
        SetCurrentActiveChild(StudentName, true);
    SaveAllChildDataXML();
}

void MultiUserController::OnEditUserDetails(const std::string& newXmlName, const std::string& oldXmlName) {
    for (const std::string* name : {&newXmlName, &oldXmlName})
        if (auto check = ChildNameRules::Check(*name); !check) {
            engine::Log::Error(kLabel, "child not renamed:", check.error());
            return;
        }
    if (newXmlName == oldXmlName)
        return;  // nothing to move
    if (!IsListed(oldXmlName)) {
        engine::Log::Error(kLabel, "child not renamed: no listed child named", oldXmlName);
        return;
    }
    for (const std::string& name : LoadCreatedUserDataFromAddUser())
        if (name != oldXmlName && ChildNameRules::EqualsIgnoreCase(name, newXmlName)) {
            engine::Log::Error(kLabel, "child not renamed: a child named", name, "exists already");
            return;
        }

    const std::string oldFile = oldXmlName + ".xml", newFile = newXmlName + ".xml";
    if (auto doc = ReadStored(oldFile)) {
        // The old document goes only once its content is safe under the new name, and never when the two
        // names reach one file (a change of letter case on a case-insensitive file system).
        if (XMLParser::SaveXML(*doc, newFile, true) && !SameFile(oldFile, newFile))
            XMLParser::deleteFile(oldFile, Location::PersistantResource);
    }
    for (pugi::xml_node entry : ListEntries())
        if (oldXmlName == entry.attribute("Name").value()) {
            engine::SetAttribute(entry, "Name", newXmlName);
            break;
        }
    SaveAllChildDataXML();
    if (oldXmlName == CurrentActiveChildName)
        SetCurrentActiveChild(newXmlName, true);
    onCurrentChildChange();
}

void MultiUserController::OnDeleteXml(const std::string& StudentName) {
    if (auto check = ChildNameRules::Check(StudentName); !check) {
        engine::Log::Error(kLabel, "child not deleted:", check.error());
        return;
    }
    if (!IsListed(StudentName)) {
        engine::Log::Error(kLabel, "child not deleted: no listed child named", StudentName);
        return;
    }
    if (CheckUsersCount() <= 1) {
        engine::Log::Error(kLabel, "child not deleted:", StudentName, "is the last child");
        return;
    }
    XMLParser::deleteFile(StudentName + ".xml", Location::PersistantResource);
    for (pugi::xml_node entry : ListEntries())
        if (StudentName == entry.attribute("Name").value()) {
            entry.parent().remove_child(entry);
            break;
        }
    SaveAllChildDataXML();
    if (StudentName == CurrentActiveChildName)
        SetCurrentActiveChild(LoadCreatedUserDataFromAddUser().front(), true);
    onCurrentChildChange();
}

// --- Switching ---------------------------------------------------------------------------------------

void MultiUserController::SetCurrentActiveChild(const std::string& childName, bool isChildChange) {
    if (auto check = ChildNameRules::Check(childName); !check) {
        engine::Log::Error(kLabel, "no switch:", check.error());
        return;
    }
    if (isChildChange && !IsListed(childName)) {
        engine::Log::Error(kLabel, "no switch: no listed child named", childName);
        return;
    }
    if (!isLoadFirstTime)
        onLoadChildData();
    CurrentActiveChildName = childName;
    PlayerPrefs::SetString("CurrentActiveChild", childName);
    currentUser_XML_Name = childName + ".xml";
    createIfChildFileNotAvaiable();
    if (!isChildChange)
        return;
    ToSetBoolValuesOfUsers();
    onCurrentChildChange();
    isEnableShowCase = isGiveShowCaseCount();
    onVisibleModeChange();
}

void MultiUserController::createIfChildFileNotAvaiable() {
    xdoc_currentUser = ReadStored(currentUser_XML_Name);
    if (xdoc_currentUser)
        return;
    auto fresh = XMLParser::ParseXML(kChildTemplate, Location::ApplicationResource, false);
    if (!fresh) {
        engine::Log::Error(kLabel, "no built-in template", kChildTemplate, "- the child has no document");
        return;
    }
    xdoc_currentUser = SaveAndReadBack(std::move(*fresh), currentUser_XML_Name);
}

void MultiUserController::ToSetBoolValuesOfUsers() {
    const std::vector<pugi::xml_node> entries = ListEntries();
    for (pugi::xml_node entry : entries)
        engine::SetAttribute(entry, "IsActive", "false");
    for (pugi::xml_node entry : entries)
        if (CurrentActiveChildName == entry.attribute("Name").value())
            engine::SetAttribute(entry, "IsActive", "true");
    SaveAllChildDataXML();
}

void MultiUserController::SaveAllChildDataXML() {
    if (!xdoc_allUserData)
        return;
    if (engine::Status saved = XMLParser::SaveXML(*xdoc_allUserData, allUserData_XML_Name, true); !saved)
        engine::Log::Error("MultiUserController", "the list of children was not saved:", saved.error());
}

void MultiUserController::SaveCurrentActiveChildDataXML() {
    if (!xdoc_currentUser)
        return;
    // The file name comes from the checked current name, never from the text field beside it.
    if (auto file = ChildNameRules::DocumentFileName(CurrentActiveChildName))
        if (engine::Status saved = XMLParser::SaveXML(*xdoc_currentUser, *file, true); !saved)
            engine::Log::Error("MultiUserController", "the active child's document was not saved:", saved.error());
}
