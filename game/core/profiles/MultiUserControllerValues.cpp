// Per-child values and rewards: every read and write goes to the current child's document, or to the documents
// of the other listed children.
#include "engine/core/Log.h"
#include "engine/data/XmlNodes.h"
#include "game/core/documents/XMLParser.h"
#include "game/core/profiles/ChildDocument.h"
#include "game/core/profiles/ChildNameRules.h"
#include "game/core/profiles/MultiUserController.h"

#include "game/core/save/FileWriter.h"

using game::ChildDocument;
using game::ChildNameRules;

using game::XMLParser;
using Location = XMLParser::FileLocation;

namespace {

constexpr const char* kLabel = "MultiUserController";

// Returns true when the key must not be used, so callers can leave at once. Only the paths that
// add a key ask; the ones that set an existing key create no element and need no name check.
bool RefuseKey(const std::string& key) {
    if (ChildDocument::IsKeyName(key))
        return false;
    engine::Log::Error(kLabel, "refused the per-child key", ChildNameRules::Quote(key));
    return true;
}

}  // namespace

// Handles one child at a time: load, change, save, then drop the document. The callable receives
// the document and returns whether it must be saved. The template is defined in this file because
// the callers that instantiate it are here.
template <class Change>
void MultiUserController::ForOtherChildren(Change change) {
    for (const std::string& name : LoadCreatedUserDataFromAddUser()) {
        // The current child's live document is the one in memory. A change made to its file here
        // would be lost at the next save of that document.
        if (name == CurrentActiveChildName)
            continue;
        const std::string file = name + ".xml";
        if (!XMLParser::fileExists(file, Location::PersistantResource))
            continue;
        // A queued write of a child's file lands before it is read.
        game::WaitForWrites(std::filesystem::path(XMLParser::persistant_path()) / file);
        auto doc = XMLParser::ParseXML(file, Location::PersistantResource, true);
        if (!doc)
            continue;  // an unreadable document is skipped
        // A document the callable left alone is not rewritten, which spares a disk write per
        // child.
        if (!change(*doc))
            continue;
        // A failed save is logged and the loop goes on, so one child's failure does not keep the
        // change from the others.
        if (auto saved = XMLParser::SaveXML(*doc, file, true); !saved)
            engine::Log::Error(kLabel, "the change to", ChildNameRules::Quote(name), "was not saved:", saved.error());
    }
}

// A missing document and a missing key differ: with no document a switch reads as 1, on, while a
// key absent from a loaded document reads as 0, off.
int MultiUserController::GetCurrentChildValueInt(const std::string& PrefsName) const {
    if (!xdoc_currentUser)
        return 1;
    pugi::xml_node key = ChildDocument::FindKey(*xdoc_currentUser, PrefsName);
    if (!key)
        return 0;
    return ChildDocument::ParseInt(key.attribute(ChildDocument::kValue).value());
}

void MultiUserController::SetCurrentChildValue(const std::string& PrefsName, const std::string& Value,
                                               bool isSaveFile) {
    if (!xdoc_currentUser)
        return;
    ChildDocument::SetExistingKey(*xdoc_currentUser, PrefsName, Value);  // a key the document lacks stays missing
    // Saves even if the key was missing and nothing changed, which also writes earlier changes
    // made without a save. onCurrentChildUpdateExistingPref saves only when it found the key.
    if (isSaveFile)
        SaveCurrentActiveChildDataXML();
}

void MultiUserController::SetCurrentChildModeValue(const std::string& PrefsName, const std::string& Value,
                                                   bool isSaveFile) {
    SetCurrentChildValue(PrefsName, Value, isSaveFile);
    // Refreshed before the event, so listeners that read the flag see the current state. The event
    // is raised even when there is no child document.
    isEnableShowCase = isGiveShowCaseCount();
    onVisibleModeChange();
}

void MultiUserController::onCurrentChildUpdateData(const std::string& NameData, const std::string& NameValue,
                                                   bool isSaveFile) {
    if (!xdoc_currentUser || RefuseKey(NameData))
        return;
    // The key is added whatever isSaveFile says, because the add stands first in the condition;
    // the flag only decides whether the new key reaches the disk now.
    if (ChildDocument::AddKeyIfMissing(*xdoc_currentUser, NameData, NameValue) && isSaveFile)
        SaveCurrentActiveChildDataXML();
}

void MultiUserController::onOtherChildUpdateData(const std::string& NameData, const std::string& NameValue) {
    // Checked once before the loop, so a refused key opens no document and is logged a single time
    // rather than once per child.
    if (RefuseKey(NameData))
        return;
    // Only a child without the key gets it: a second element of one name would never be read.
    ForOtherChildren(
        [&](engine::XmlDocument& doc) { return ChildDocument::AddKeyIfMissing(doc, NameData, NameValue); });
}

void MultiUserController::onCurrentChildUpdateExistingPref(const std::string& NameData, const std::string& NameValue,
                                                           bool isSaveFile) {
    if (!xdoc_currentUser)
        return;
    if (ChildDocument::SetExistingKey(*xdoc_currentUser, NameData, NameValue) && isSaveFile)
        SaveCurrentActiveChildDataXML();
}

void MultiUserController::onOtherChildUpdateExistingPref(const std::string& NameData, const std::string& NameValue) {
    ForOtherChildren([&](engine::XmlDocument& doc) {
        ChildDocument::SetExistingKey(doc, NameData, NameValue);
        return true;  // saved in any case
    });
}

// --- Rewards -------------------------------------------------------------------------------------------

engine::Status MultiUserController::AppendReward(const char* section, const char* record,
                                                 engine::XmlAttributeList attributes) {
    // Shared by the three reward writers. It adds the record in memory, trims the section and then
    // queues the write; a failure before the append leaves the document as it was.
    if (!xdoc_currentUser) {
        engine::Log::Error(kLabel, "no child document for the", record);
        return engine::Status::Fail(std::string("no child document for the ") + record);
    }
    isEnableShowCase = true;
    pugi::xml_node records = xdoc_currentUser->Root().child(section);
    if (!records) {
        engine::Log::Error(kLabel, "the child document has no", section);
        return engine::Status::Fail(std::string("the child document has no ") + section);
    }
    engine::AppendElement(records, record, attributes);
    // New records go to the end, so the first element is the oldest and goes first. A section
    // already at the limit grows by one and loses one; a longer one loaded from disk shrinks to
    // the limit in this one call. The search picks elements only, so comments or text between
    // records are not removed in their place.
    while (engine::CountChildren(records) > ChildDocument::kMaxRecords)
        records.remove_child(records.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }));
    // Off the main thread: a reward is taken mid-animation and a slow disk must not stall the frame.
    engine::Status saved = QueueSaveCurrentChild();
    // This covers only a failure to queue. The record stays in the document in memory, so a later
    // save that succeeds still writes it.
    if (!saved)
        engine::Log::Error(kLabel, "the", record, "is kept in memory only:", saved.error());
    return saved;
}

void MultiUserController::OnWriteStickersData(const std::string& name, const std::string& parentName) {
    if (!AppendReward(ChildDocument::kStickers, "Sticker", {{"StickerName", name}, {"StickerParentName", parentName}}))
        return;  // logged
}

void MultiUserController::OnWriteStampData(const std::string& name, const std::string& parentName) {
    if (!AppendReward(ChildDocument::kStamps, "Stamp", {{"StampName", name}, {"StampParentName", parentName}}))
        return;  // logged
}

void MultiUserController::OnWriteGiftData(const std::string& name) {
    if (!AppendReward(ChildDocument::kGifts, "Gift", {{"GiftName", name}}))
        return;  // logged
}

// The node is a handle into the current child's document, not a copy: edits through it change that
// document, and it must not be used once the document is replaced or destroyed.
pugi::xml_node MultiUserController::getCurrentChildData(const std::string& NameData) const {
    if (!xdoc_currentUser)
        return {};
    return xdoc_currentUser->Root().child(NameData.c_str());
}

bool MultiUserController::isGiveShowCaseCount() const {
    if (!xdoc_currentUser)
        return false;
    // Stops at the first section that holds a record, so a single gift is enough even with no
    // stickers or stamps.
    for (const char* section : {ChildDocument::kStickers, ChildDocument::kGifts, ChildDocument::kStamps})
        if (engine::CountChildren(xdoc_currentUser->Root().child(section)) > 0)
            return true;
    return false;
}
