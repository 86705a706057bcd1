// Creation, the list of children and the switch between them.
#include "game/core/profiles/MultiUserController.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/XmlNodes.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/core/documents/XMLParser.h"
#include "game/core/profiles/ChildDocument.h"
#include "game/core/profiles/ChildNameRules.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/save/FileWriter.h"
#include "game/flow/PreferenceKeys.h"
#include "game/menu/PreferenceKeys.h"
#include "game/modes/PreferenceKeys.h"

using game::ChildDocument;
using game::ChildNameRules;

namespace fs = std::filesystem;
using game::XMLParser;
using Location = XMLParser::FileLocation;
using engine::PlayerPrefs;

namespace {

constexpr const char* kLabel = "MultiUserController";
constexpr const char* kListTemplate = "DataFiles/UserData";
constexpr const char* kChildTemplate = "DataFiles/DefaultChildUser";
// Element name of one child in the list; its attributes are Name and IsActive.
constexpr const char* kEntry = "StudentName";

// Returns once no queued write of the stored document `fileName` is left.
void WaitForStored(const std::string& fileName) {
    game::WaitForWrites(std::filesystem::path(XMLParser::persistant_path()) / fileName);
}

// The result is empty both when the file is absent and when it does not parse, so callers handle
// the two cases alike.
std::optional<engine::XmlDocument> ReadStored(const std::string& fileName) {
    WaitForStored(fileName);  // a queued write of this file lands first
    if (!XMLParser::fileExists(fileName, Location::PersistantResource))
        return std::nullopt;
    return XMLParser::ParseXML(fileName, Location::PersistantResource, true);
}

// The stored copy of a document just saved; the document itself when the save failed (an older file must not
// come back in its place) or the copy does not read back.
engine::XmlDocument SaveAndReadBack(engine::XmlDocument doc, const std::string& fileName) {
    WaitForStored(fileName);  // an older queued state must not land over this one
    if (!XMLParser::SaveXML(doc, fileName, true))
        return doc;
    if (auto stored = ReadStored(fileName))
        return std::move(*stored);
    return doc;
}

engine::XmlDocument ListTemplate() {
    if (auto doc = XMLParser::ParseXML(kListTemplate, Location::ApplicationResource, false))
        return std::move(*doc);
    // Even without the template there is a root to append children to, so start-up can go on from
    // zero entries.
    engine::Log::Error(kLabel, "no built-in template", kListTemplate, "- starting an empty list");
    return engine::XmlDocument::WithRoot("UserData");
}

// Asks the file system, because "anna.xml" and "Anna.xml" may or may not be one file and the texts
// alone cannot tell. With the error code overload, a file that does not exist gives false instead
// of an exception.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    const fs::path folder = XMLParser::persistant_path();
    return fs::equivalent(folder / a, folder / b, ec);
}

// The first-run flags: the new-content badges and popups of the main menu and the pickers start switched on.
struct FirstRunFlag {
    std::string_view key;
    int value;
};
constexpr FirstRunFlag kFirstRunFlags[] = {
    {game::prefs::kNewImageBundle1, 1},
    {game::prefs::kNewWaterWowImageBundle1, 1},
    {game::prefs::kNewImageBundle2, 1},
    {game::prefs::kNewImageBundle3, 1},
    {game::prefs::kNewImageBundle4, 1},
    {game::prefs::kIsToyEvent, 1},
    {game::prefs::kIsToyEventBackground, 2},
    {game::prefs::kIsNewColorsPopupOpen, 1},
    {game::prefs::kShowNewColorsAndStickersPopup, 1},
    {game::prefs::kColorsByNumbersAlertICon, 1},
    {game::prefs::kWaterWowAlertICon, 1},
    {game::prefs::kTapToFillAlertICon, 1},
    {game::prefs::kColorPagesAlertICon, 1},
    {game::prefs::kWaterWowMainsScreenAlertICon, 1},
    {game::prefs::kPaintModeBadgeAlertICon, 1},
    {game::prefs::kFillModeBadgeAlertICon, 1},
};

// Operations whose callers take no result log their failure here; the data stays as the last save that held.
void Logged(const engine::Status& status, const char* what) {
    if (!status)
        engine::Log::Error(kLabel, what, "failed:", status.error());
}

}  // namespace

// --- Creation ----------------------------------------------------------------------------------------

void MultiUserController::Awake() {
    // Start-up settles a valid current name first, then loads or repairs the documents under that
    // name, and runs the update check and the showcase count after that.
    if (!Instance)
        Instance = this;
    // While this is set, SwitchChild skips onLoadChildData, so switches made during start-up run
    // without that step.
    isLoadFirstTime = true;

    // An empty stored name doubles as the test for a new user. Storing the default name here makes
    // the next start take the other branch.
    if (PlayerPrefs::GetString(game::prefs::kCurrentActiveChild, "").empty()) {
        PlayerPrefs::SetInt(game::prefs::kLastVersionForUpdateXML, CurrentVersionForUpdateXML);
        PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, DefaultChildName);
        PlayerPrefs::SetInt(game::prefs::kIsNewUser, 1);
        UpdateNewTagPrefrenceForNewUser();
    } else {
        PlayerPrefs::SetInt(game::prefs::kIsNewUser, 0);
    }

    CurrentActiveChildName = PlayerPrefs::GetString(game::prefs::kCurrentActiveChild, DefaultChildName);
    // The stored name becomes a file name below, so it meets the same rules as a newly entered
    // one. The replacement is stored too, or the next start would refuse the old name again.
    if (auto check = ChildNameRules::Check(CurrentActiveChildName); !check) {
        engine::Log::Error(kLabel, "stored current child refused:", check.error(), "- using", DefaultChildName);
        CurrentActiveChildName = DefaultChildName;
        PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, CurrentActiveChildName);
    }
    currentUser_XML_Name = CurrentActiveChildName + ".xml";

    PlayerPrefs::SetString(game::prefs::kSelectChildName, "");  // a pick left over from the last run is dropped
    ParseDataFiles();
    CheckForUpdateXMLFileOrNot();
    isEnableShowCase = isGiveShowCaseCount();
    isLoadFirstTime = false;
}

void MultiUserController::UpdateNewTagPrefrenceForNewUser() {
    // Awake calls this only for a new user, so badges an existing player has already dismissed are
    // not switched on again at each start.
    for (const FirstRunFlag& flag : kFirstRunFlags)
        PlayerPrefs::SetInt(flag.key, flag.value);
}

void MultiUserController::ParseDataFiles() {
    // Repairs go from the list down to the current child: read, rebuild or start the list, add
    // documents it lacks, add a first child if there is none, settle on a listed current child,
    // and only then load that child's document. Each step works on the list the previous one left.
    const bool listExists = XMLParser::fileExists(allUserData_XML_Name, Location::PersistantResource);
    if (listExists)
        xdoc_allUserData = ReadStored(allUserData_XML_Name);
    if (!xdoc_allUserData) {
        // A list that is missing, or exists but does not read (the store kept it aside): its children may still
        // have their documents.
        if (!RebuildListFromChildDocuments())
            StartListFromTemplate();
    }
    // Entries minus valid names: 5 entries with 4 valid names log 1. Refused entries stay in the
    // document, but LoadCreatedUserDataFromAddUser leaves them out, so the counts and lookups
    // built on it do not see them.
    const std::size_t refused = ListEntries().size() - LoadCreatedUserDataFromAddUser().size();
    if (refused > 0)
        engine::Log::Error(kLabel, "ignoring", refused, "listed children whose names break the rules");
    // Runs before the zero test, so that documents found in the folder fill an empty list before a
    // default child is considered.
    ListUnlistedChildDocuments();
    if (CheckUsersCount() == 0)  // a first start cut short between the list and its first child
        Logged(AddChild(DefaultChildName, true), "adding the first child");
    // Has to come before the read below, because it can change currentUser_XML_Name.
    FallBackToAListedCurrentChild();

    if (auto current = ReadStored(currentUser_XML_Name)) {
        xdoc_currentUser = std::move(*current);
    } else if (CurrentActiveChildName != DefaultChildName && IsListed(CurrentActiveChildName)) {
        // A listed child whose document is gone starts again from the template under its own name.
        Logged(createIfChildFileNotAvaiable(), "re-creating the current child's document");
    } else {
        // Passing false skips the test for a listed child and the saving of the IsActive marks, so
        // this last resort works even when the list is unusable.
        SetCurrentActiveChild(DefaultChildName, false);
    }
}

void MultiUserController::ListUnlistedChildDocuments() {
    if (!xdoc_allUserData)
        return;
    std::size_t added = 0;
    for (const fs::path& file : engine::ListDirectory(XMLParser::persistant_path(), engine::ListKind::Files)) {
        if (file.extension() != ".xml")
            continue;
        const std::string name = file.stem().string();
        // The count is taken again for each file because every append raises it: with 19 listed
        // and 3 found, one is added and two are left out. A file whose name differs from a listed
        // one only in ASCII letter case counts as listed.
        if (!ChildNameRules::IsValid(name) || IsStudentAddAlready(name) ||
            CheckUsersCount() >= static_cast<int>(ChildNameRules::kMaxChildren))
            continue;
        auto doc = ReadStored(file.filename().string());
        // A valid file name does not prove that the file is a child's document, so its four
        // sections must be there too.
        if (!doc || !ChildDocument::HasSections(*doc))
            continue;
        // Found children enter as inactive; which child is current is settled separately
        // afterwards.
        engine::AppendElement(xdoc_allUserData->Root(), kEntry, {{"Name", name}, {"IsActive", "false"}});
        ++added;
    }
    if (added == 0)
        return;
    engine::Log::Warning(kLabel, "listed", added, "child documents the list of children had lost");
    Logged(SaveChildList(), "saving the list with the children found again");
}

void MultiUserController::FallBackToAListedCurrentChild() {
    // The comparison is exact, so a stored "anna" does not match a listed "Anna" and the first
    // listed name is used.
    if (IsListed(CurrentActiveChildName))
        return;
    const std::vector<std::string> names = LoadCreatedUserDataFromAddUser();
    if (names.empty())
        return;
    engine::Log::Warning(kLabel, "the stored current child", ChildNameRules::Quote(CurrentActiveChildName),
                         "is not listed; using", ChildNameRules::Quote(names.front()));
    // The member, the file name and the preference all hold the current child and have to change
    // together; otherwise a load or the next start would use a different child.
    CurrentActiveChildName = names.front();
    currentUser_XML_Name = CurrentActiveChildName + ".xml";
    PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, CurrentActiveChildName);
}

void MultiUserController::StartListFromTemplate() {
    // The list has to exist first, since AddChild refuses without one. AddChild then saves it
    // again with the new entry and switches to that child.
    xdoc_allUserData = SaveAndReadBack(ListTemplate(), allUserData_XML_Name);
    Logged(AddChild(DefaultChildName, true), "adding the first child");
}

bool MultiUserController::RebuildListFromChildDocuments() {
    // Names are collected before any member changes, so a false result leaves the current child as
    // it was for StartListFromTemplate.
    std::vector<std::string> names;
    for (const fs::path& file : engine::ListDirectory(XMLParser::persistant_path(), engine::ListKind::Files)) {
        if (file.extension() != ".xml")
            continue;
        const std::string name = file.stem().string();
        if (!ChildNameRules::IsValid(name) || names.size() >= ChildNameRules::kMaxChildren)
            continue;
        bool taken = false;
        // Only one of several names that differ in ASCII letter case is kept: the first in
        // directory order whose document has the sections.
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

    // The current child stays current when its document was found; otherwise the first name found
    // takes over. This is settled before the entries are built, so exactly one of the found names
    // is written with IsActive "true".
    bool currentListed = false;
    for (const std::string& name : names)
        currentListed = currentListed || name == CurrentActiveChildName;
    if (!currentListed) {
        CurrentActiveChildName = names.front();
        currentUser_XML_Name = CurrentActiveChildName + ".xml";
        PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, CurrentActiveChildName);
    }
    engine::XmlDocument list = ListTemplate();
    for (const std::string& name : names)
        engine::AppendElement(list.Root(), kEntry,
                              {{"Name", name}, {"IsActive", name == CurrentActiveChildName ? "true" : "false"}});
    xdoc_allUserData = SaveAndReadBack(std::move(list), allUserData_XML_Name);
    engine::Log::Warning(kLabel, "rebuilt the list of children from", names.size(), "child documents");
    return true;
}

// --- List of children --------------------------------------------------------------------------------

std::vector<pugi::xml_node> MultiUserController::ListEntries() const {
    // The nodes are handles into xdoc_allUserData, not copies: a change made through one changes
    // the list itself, and replacing the document leaves them dangling.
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
        // pugixml gives an empty text for an absent attribute, and IsValid refuses that, so an
        // entry without a Name drops out here.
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
    // Ignores ASCII letter case, because two such names could share one file. IsListed compares
    // exactly instead, since it answers whether this very entry exists.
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

engine::Status MultiUserController::AddChild(const std::string& StudentName, bool IsCurrentActive) {
    game::FinishWrites();  // the files below are read or replaced only after queued writes
    auto refuse = [](const std::string& why) {
        engine::Log::Error(kLabel, "child not added:", why);
        return engine::Status::Fail("child not added: " + why);
    };
    if (auto check = ChildNameRules::Check(StudentName); !check)
        return refuse(check.error());
    if (!xdoc_allUserData)
        return refuse("there is no list of children");
    if (IsStudentAddAlready(StudentName))
        return refuse("a child named " + ChildNameRules::Quote(StudentName) + " exists already");
    if (CheckUsersCount() >= static_cast<int>(ChildNameRules::kMaxChildren))
        return refuse("the list holds " + std::to_string(ChildNameRules::kMaxChildren) + " children already");

    // The document first: a list never names a child whose document a crash could leave unwritten.
    const std::string file = StudentName + ".xml";
    // A document that already reads back is kept, so the child is listed with its old contents;
    // otherwise the template is written. The flag also guides the rollback, which deletes the file
    // only when it was made here.
    const bool hadDocument = ReadStored(file).has_value();
    if (!hadDocument) {
        auto fresh = XMLParser::ParseXML(kChildTemplate, Location::ApplicationResource, false);
        if (!fresh)
            return refuse(std::string("no built-in template ") + kChildTemplate);
        if (auto saved = XMLParser::SaveXML(*fresh, file, true); !saved)
            return refuse(saved.error());
    }
    pugi::xml_node entry = engine::AppendElement(
        xdoc_allUserData->Root(), kEntry, {{"Name", StudentName}, {"IsActive", IsCurrentActive ? "true" : "false"}});
    // If the list cannot be saved, the new entry is taken out again so that the list in memory
    // keeps matching the stored one.
    if (auto saved = SaveChildList(); !saved) {
        entry.parent().remove_child(entry);
        if (!hadDocument)
            XMLParser::deleteFile(file, Location::PersistantResource);
        return refuse(saved.error());
    }
    // The child is added and saved by now, so a failure returned from the switch does not mean
    // that the child is absent.
    if (IsCurrentActive)
        return SwitchChild(StudentName, true);
    return engine::Status::Ok();
}

void MultiUserController::OnAddNewUser(const std::string& StudentName, bool IsCurrentActive) {
    Logged(AddChild(StudentName, IsCurrentActive), "adding a child");
}

engine::Status MultiUserController::RenameChild(const std::string& newXmlName, const std::string& oldXmlName) {
    game::FinishWrites();  // the files below are read or replaced only after queued writes
    auto refuse = [](const std::string& why) {
        engine::Log::Error(kLabel, "child not renamed:", why);
        return engine::Status::Fail("child not renamed: " + why);
    };
    // Both names are turned into file names below, so both are checked before a path is built.
    for (const std::string* name : {&newXmlName, &oldXmlName})
        if (auto check = ChildNameRules::Check(*name); !check)
            return refuse(check.error());
    if (newXmlName == oldXmlName)
        return engine::Status::Ok();  // nothing to move
    if (!IsListed(oldXmlName))
        return refuse("no listed child named " + ChildNameRules::Quote(oldXmlName));
    // Leaving out the old name allows a change of letter case alone: "anna" may become "Anna", but
    // "Ben" may not while another child is "ANNA".
    for (const std::string& name : LoadCreatedUserDataFromAddUser())
        if (name != oldXmlName && ChildNameRules::EqualsIgnoreCase(name, newXmlName))
            return refuse("a child named " + ChildNameRules::Quote(name) + " exists already");

    const std::string oldFile = oldXmlName + ".xml", newFile = newXmlName + ".xml";
    // Kept in a variable because SwitchChild below changes CurrentActiveChildName.
    const bool wasCurrent = oldXmlName == CurrentActiveChildName;
    // Step 1: the content under the new name (the current child's from memory, which every change is made in).
    std::optional<engine::XmlDocument> content;
    if (wasCurrent && xdoc_currentUser)
        content = *xdoc_currentUser;
    else
        content = ReadStored(oldFile);
    // True when a rename changes only letter case on a file system that ignores it. The save then
    // rewrites that single file, so neither the rollback nor the last step may delete it.
    const bool oneFile = SameFile(oldFile, newFile);
    bool wroteNew = false;
    if (content) {
        if (auto saved = XMLParser::SaveXML(*content, newFile, true); !saved)
            return refuse(saved.error());
        wroteNew = !oneFile;
    }
    // Step 2: the list names the child by its new name. Until this save holds, the old name is in force.
    pugi::xml_node renamed;
    for (pugi::xml_node entry : ListEntries())
        if (oldXmlName == entry.attribute("Name").value()) {
            renamed = entry;
            break;
        }
    engine::SetAttribute(renamed, "Name", newXmlName);
    // The rollback restores the old name in memory and removes the new file only if this call
    // wrote it as a separate one.
    if (auto saved = SaveChildList(); !saved) {
        engine::SetAttribute(renamed, "Name", oldXmlName);
        if (wroteNew)
            XMLParser::deleteFile(newFile, Location::PersistantResource);
        return refuse(saved.error());
    }
    // Step 3: the switch to the new name; step 4: the old document goes, now that nothing names it.
    engine::Status result = engine::Status::Ok();
    // SwitchChild looks the name up in the list, so it can run only after the entry carries the
    // new name.
    if (wasCurrent)
        result = SwitchChild(newXmlName, true);
    if (!oneFile)
        XMLParser::deleteFile(oldFile, Location::PersistantResource);
    // Renaming a child that is not current makes no switch, so this is the only such call in that
    // case.
    onCurrentChildChange();
    return result;
}

void MultiUserController::OnEditUserDetails(const std::string& newXmlName, const std::string& oldXmlName) {
    Logged(RenameChild(newXmlName, oldXmlName), "renaming a child");
}

engine::Status MultiUserController::DeleteChild(const std::string& StudentName) {
    game::FinishWrites();  // the files below are read or replaced only after queued writes
    auto refuse = [](const std::string& why) {
        engine::Log::Error(kLabel, "child not deleted:", why);
        return engine::Status::Fail("child not deleted: " + why);
    };
    if (auto check = ChildNameRules::Check(StudentName); !check)
        return refuse(check.error());
    if (!IsListed(StudentName))
        return refuse("no listed child named " + ChildNameRules::Quote(StudentName));
    // One child has to remain, because the code below takes the first remaining name when the
    // current child is deleted.
    if (CheckUsersCount() <= 1)
        return refuse(ChildNameRules::Quote(StudentName) + " is the last child");

    // The list without the child is saved first; only then does its document go, so a crash in between leaves at
    // worst a document the next start lists again, never a listed child without one.
    const engine::XmlDocument before = *xdoc_allUserData;
    // The loop walks a separate vector of handles and stops right after the removal, so it never
    // steps on from a removed node.
    for (pugi::xml_node entry : ListEntries())
        if (StudentName == entry.attribute("Name").value()) {
            entry.parent().remove_child(entry);
            break;
        }
    if (auto saved = SaveChildList(); !saved) {
        // Putting the whole copy back restores the entry's attributes and also its place among the
        // others.
        xdoc_allUserData = before;
        return refuse(saved.error());
    }
    engine::Status result = engine::Status::Ok();
    // The switch comes before the delete, so the current name no longer points to the file when it
    // goes. Deleting the current "Anna" from the list Anna, Ben switches to Ben.
    if (StudentName == CurrentActiveChildName)
        result = SwitchChild(LoadCreatedUserDataFromAddUser().front(), true);
    XMLParser::deleteFile(StudentName + ".xml", Location::PersistantResource);
    onCurrentChildChange();
    return result;
}

void MultiUserController::OnDeleteXml(const std::string& StudentName) {
    Logged(DeleteChild(StudentName), "deleting a child");
}

// --- Switching ---------------------------------------------------------------------------------------

engine::Status MultiUserController::SwitchChild(const std::string& childName, bool isChildChange) {
    game::FinishWrites();  // the files below are read or replaced only after queued writes
    if (auto check = ChildNameRules::Check(childName); !check) {
        engine::Log::Error(kLabel, "no switch:", check.error());
        return engine::Status::Fail("no switch: " + check.error());
    }
    // Only a real change demands a listed child; the start-up fallback passes false and may load
    // the default child without an entry.
    if (isChildChange && !IsListed(childName)) {
        engine::Log::Error(kLabel, "no switch: no listed child named", ChildNameRules::Quote(childName));
        return engine::Status::Fail("no switch: no listed child named " + ChildNameRules::Quote(childName));
    }
    // Called before any name or document changes, so that it still finds the outgoing child's
    // state in place.
    if (!isLoadFirstTime)
        onLoadChildData();
    CurrentActiveChildName = childName;
    PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, childName);
    currentUser_XML_Name = childName + ".xml";
    // Reads the file named just above, so the order matters. A failure does not stop the switch,
    // because the current name has already changed; the remaining steps run and the status is
    // returned at the end.
    engine::Status result = createIfChildFileNotAvaiable();
    if (!isChildChange)
        return result;
    // The marks are saved in either case, but the first failure wins: an error from saving them is
    // reported only when the document step succeeded.
    if (auto flags = ToSetBoolValuesOfUsers(); result && !flags)
        result = flags;
    onCurrentChildChange();
    isEnableShowCase = isGiveShowCaseCount();
    onVisibleModeChange();
    return result;
}

void MultiUserController::SetCurrentActiveChild(const std::string& childName, bool isChildChange) {
    Logged(SwitchChild(childName, isChildChange), "switching the child");
}

engine::Status MultiUserController::createIfChildFileNotAvaiable() {
    game::FinishWrites();  // the files below are read or replaced only after queued writes
    // Assigned even when nothing could be read. If the outgoing child's document stayed in memory,
    // the next save would write it under the new child's name.
    xdoc_currentUser = ReadStored(currentUser_XML_Name);
    if (xdoc_currentUser)
        return engine::Status::Ok();
    auto fresh = XMLParser::ParseXML(kChildTemplate, Location::ApplicationResource, false);
    if (!fresh) {
        engine::Log::Error(kLabel, "no built-in template", kChildTemplate, "- the child has no document");
        return engine::Status::Fail(std::string("no built-in template ") + kChildTemplate);
    }
    engine::Status saved = XMLParser::SaveXML(*fresh, currentUser_XML_Name, true);
    std::optional<engine::XmlDocument> stored = saved ? ReadStored(currentUser_XML_Name) : std::nullopt;
    // If the save or the read back fails, the template itself stays in memory, so the child still
    // has a document to work with. The returned status tells only whether the save held.
    xdoc_currentUser = stored ? std::move(*stored) : std::move(*fresh);
    return saved;
}

engine::Status MultiUserController::ToSetBoolValuesOfUsers() {
    const std::vector<pugi::xml_node> entries = ListEntries();
    // Clearing every mark first removes the previous child's; the second loop then marks the entry
    // whose name equals the current one, letter case included.
    for (pugi::xml_node entry : entries)
        engine::SetAttribute(entry, "IsActive", "false");
    for (pugi::xml_node entry : entries)
        if (CurrentActiveChildName == entry.attribute("Name").value())
            engine::SetAttribute(entry, "IsActive", "true");
    return SaveChildList();
}

engine::Status MultiUserController::SaveChildList() {
    if (!xdoc_allUserData)
        return engine::Status::Fail("there is no list of children");
    // Writes at once and does not wait for the queue itself; AddChild, RenameChild, DeleteChild
    // and SwitchChild have called FinishWrites before they get here.
    return XMLParser::SaveXML(*xdoc_allUserData, allUserData_XML_Name, true);
}

engine::Status MultiUserController::SaveCurrentChild() {
    if (!xdoc_currentUser)
        return engine::Status::Fail("the current child has no document");
    // The file name comes from the checked current name, never from the text field beside it.
    auto file = ChildNameRules::DocumentFileName(CurrentActiveChildName);
    if (!file)
        return engine::Status::Fail("the current child's name breaks the rules");
    WaitForStored(*file);  // an older queued state must not land over this one
    return XMLParser::SaveXML(*xdoc_currentUser, *file, true);
}

engine::Status MultiUserController::QueueSaveCurrentChild() {
    if (!xdoc_currentUser)
        return engine::Status::Fail("the current child has no document");
    auto file = ChildNameRules::DocumentFileName(CurrentActiveChildName);
    if (!file)
        return engine::Status::Fail("the current child's name breaks the rules");
    // Without a current writer the save is made directly, so the caller gets the result of the
    // write itself.
    game::FileWriter* saves = game::FileWriter::Current();
    if (!saves)
        return XMLParser::SaveXML(*xdoc_currentUser, *file, true);
    // The text is taken now, so the write holds this state even when the document changes again before it runs;
    // later states are queued behind it and land after it.
    auto prepared = XMLParser::PrepareSave(*xdoc_currentUser, *file, true);
    if (!prepared)
        return engine::Status::Fail(prepared.error());
    // Copied out before the call because the lambda moves the prepared save away. The order in
    // which arguments are evaluated is not fixed, so reading the path inside the call could come
    // after the move.
    const std::filesystem::path written = prepared->file;
    saves->Queue({written}, "the document of " + ChildNameRules::Quote(CurrentActiveChildName),
                 [prepared = std::move(*prepared)] { return engine::WriteFileAtomic(prepared.file, prepared.text); });
    // Ok here means that the write was queued, not that the file is on disk; the status of the
    // write itself goes to the writer.
    return engine::Status::Ok();
}

void MultiUserController::SaveAllChildDataXML() {
    Logged(SaveChildList(), "saving the list of children");
}

void MultiUserController::SaveCurrentActiveChildDataXML() {
    // Writes before it returns, unlike QueueSaveCurrentChild, which leaves the write to the queue
    // when there is a writer.
    Logged(SaveCurrentChild(), "saving the current child");
}
