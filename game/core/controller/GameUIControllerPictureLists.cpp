// The picture-progress lists of the central controller: built at start from the saved pictures, the
// built-in id lists and the water-reveal document, then kept current by the save routines.
#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/core/controller/GameUIController.h"
#include "game/flow/BundleImageHandler.h"
#include "game/modes/PreferenceKeys.h"

namespace fs = std::filesystem;

namespace {

// Builds the in-memory progress records from saved picture files, comma-separated id lists in the
// resources and a document for the water mode. Saved pictures go in first as started records, so
// the built-in ids that follow only fill the gaps, and finished pictures are then marked on
// records that already exist. Colour pages work the other way round: the id list makes the records
// and the saved files set their flags. The pack routines switch the download flag by picture
// number, within the ids that RebuildPackIdLists generated.
fs::path DataFolder(const std::string& name) {
    return fs::path(GameUIController::PersistentPath()) / name;
}

// Picture names of the saved pictures of a data sub-folder, in listing order: only "*.png" files count (hidden
// files, such as a save's temporary file, never do), and the name is the file name up to the first ".".
std::vector<std::string> PictureNamesIn(const std::string& folderName) {
    std::vector<std::string> names;
    for (const auto& file : engine::ListDirectory(DataFolder(folderName), engine::ListKind::Files)) {
        const std::string name = file.filename().string();
        if (name.empty() || name.front() == '.' || file.extension() != ".png")
            continue;
        names.push_back(name.substr(0, name.find('.')));
    }
    return names;
}

// The result points into the vector itself, so use it before anything is added to that list. Null
// means no record has exactly this name; with duplicates the first one is returned.
ImageData* FindRecord(std::vector<ImageData>& list, const std::string& name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const ImageData& d) { return d.ImageName == name; });
    return it == list.end() ? nullptr : &*it;
}

// The whole name must be a number: "12" gives 12, "12a" gives -1 because stoi stops after two
// characters, and "cat" or a value too large for int throws and also gives -1. The packs start at
// 1, so -1 belongs to none of them.
int PictureNumber(const std::string& name) {
    try {
        size_t used = 0;
        int n = std::stoi(name, &used);
        return used == name.size() ? n : -1;
    } catch (...) {
        return -1;
    }
}

// A record changes only if its name is in the id list and its number lies in the pack. With ten
// generated ids, a pack of 1 to 30 therefore touches 1 to 10 at most.
void SetPackFlag(std::vector<ImageData>& list, const std::vector<std::string>& packIds, bool status,
                 bool (*inPack)(int)) {
    for (auto& record : list) {
        if (std::find(packIds.begin(), packIds.end(), record.ImageName) == packIds.end())
            continue;
        if (inPack(PictureNumber(record.ImageName)))
            record.isDownloaded = status;
    }
}

// The built-in id list; empty entries (a trailing comma) are skipped, not made into nameless pictures.
std::vector<std::string> BuiltInIds(const char* resource) {
    auto text = engine::Resources::LoadText(resource);
    if (!text)
        return {};
    // Line breaks are removed, not read as separators: "1,2," followed by "3" on the next line
    // gives 1, 2, 3, but without the comma after the 2 it would give 1 and 23. Each line of the
    // resource except the last must end with a comma.
    std::string cleaned;
    for (char c : *text)
        if (c != '\r' && c != '\n')
            cleaned += c;
    return GameUIController::StringToListConvert(cleaned, ',');
}

}  // namespace

void GameUIController::RebuildPackIdLists() {
    // Ids run from 1 up to and including the count: 3 gives "1", "2", "3", and 0 gives an empty
    // list, for which SetPackFlag changes nothing.
    auto ids = [](int count) {
        std::vector<std::string> list;
        for (int i = 1; i <= count; ++i)
            list.push_back(std::to_string(i));
        return list;
    };
    FunPaintAndColorFillBundleList = ids(BundleImageHandler::imagesInBundleFunPaintAndColorFill);
    ColorsbyNumbersBundleList = ids(BundleImageHandler::imagesInBundleColorbyNumbers);
    WaterWowBundleList = ids(BundleImageHandler::imagesInBundleWaterWow);
}

void GameUIController::AddImageDataInList() {
    ClearImageAfterSomeTimes();
    Invoke("SetFullCompletedImageLast", 1.0f);

    for (auto& name : PictureNamesIn(colorBynumberDirectoryname))
        colorByNumberImageDataList.push_back(ImageData::Started(name));
    for (auto& name : PictureNamesIn(playedImageDirectoryname))
        imageDataList.push_back(ImageData::Started(name));
    for (auto& name : PictureNamesIn(waterWowDirectoryname))
        waterWowimageDataList.push_back(ImageData::Started(name));
    for (auto& name : PictureNamesIn(waterWowCompletedDirectoryname))
        waterWowimageDataList.push_back(ImageData::FinishedWaterWow(name));

    // The two flags pick the target list: none set for the general one, the first for colour by
    // number, the second for the water mode.
    LoadImageFromPath("", false, false);
    LoadImageFromPath("", true, false);
    LoadImageFromPath("", false, true);

    // The folder does not tell which mode a picture belongs to, so each name is tried on both
    // lists. This has to follow the loading of the built-in ids, because AddLevelCompleteData
    // marks existing records and never creates one.
    for (auto& name : PictureNamesIn(CompletedImageDirectoryname)) {
        AddLevelCompleteData(imageDataList, name);
        AddLevelCompleteData(colorByNumberImageDataList, name);
    }
    AddOtherModeData(blankSheetDirectoryname, blanksheetImageDataList);
    AddOtherModeData(glowDirectoryname, glowImageDataList);
}

void GameUIController::LoadImageFromPath(const std::string& /*Path*/, bool IscolorByNumber, bool IsWaterWow) {
    if (IsWaterWow) {
        ReadXmlAndAddDatatolist();
        return;
    }
    auto& list = IscolorByNumber ? colorByNumberImageDataList : imageDataList;
    // Looking in the growing list keeps the state of a picture already added as started, and also
    // drops an id that the resource repeats.
    for (auto& id : BuiltInIds(IscolorByNumber ? "Csv/ColorByNumber" : "Csv/OtherMode"))
        if (!FindRecord(list, id))
            list.push_back(ImageData::Untouched(id));
}

void GameUIController::AddLevelCompleteData(std::vector<ImageData>& DataList, const std::string& FileName) {
    ImageData* record = FindRecord(DataList, FileName);
    if (!record || record->ishalfcompleted)
        return;  // a saved unfinished picture wins
    record->isfullcompleted = true;
    record->SequenceNumber = 3;
}

// Appends without looking for an existing record, so a second call for the same folder would list
// its pictures twice.
void GameUIController::AddOtherModeData(const std::string& Dir, std::vector<ImageData>& DataList) {
    for (auto& name : PictureNamesIn(Dir))
        DataList.push_back(ImageData::Started(name));
}

void GameUIController::AddColorPagesImageDataInList() {
    LoadColorPagesDataFromCSV();
}

void GameUIController::LoadColorPagesDataFromCSV() {
    for (auto& id : BuiltInIds("csv/ColorPages"))
        colorPagesImageDataList.push_back(ImageData::Untouched(id));
    // With an error code the test returns false instead of throwing, so a missing or unreadable
    // folder leaves the pages untouched.
    std::error_code ec;
    if (!fs::is_directory(DataFolder(colorPagesDirectoryName), ec))
        return;
    const auto finishedPages =
        StringToListConvert(engine::PlayerPrefs::GetString(game::prefs::kColorPagesFullCompletedImages, ""), ',');
    for (auto& name : PictureNamesIn(colorPagesDirectoryName)) {
        // A page with a saved file gets exactly one of the two flags: finished if the preference
        // names it, half completed otherwise. Files without a built-in id are ignored.
        bool finished = std::find(finishedPages.begin(), finishedPages.end(), name) != finishedPages.end();
        if (ImageData* record = FindRecord(colorPagesImageDataList, name)) {
            record->ishalfcompleted = !finished;
            record->isfullcompleted = finished;
        }
    }
}

void GameUIController::UpdateFunPaintAndColorFillImageData(bool status, int defaultValue) {
    // The packs split 1 to 193 without gaps or overlap, the first taking two ranges: picture 60 is
    // in pack 2, picture 150 in pack 1.
    static bool (*const kPacks[])(int) = {
        [](int n) { return (n >= 1 && n <= 51) || (n >= 108 && n <= 193); },
        [](int n) { return n >= 52 && n <= 76; },
        [](int n) { return n >= 77 && n <= 97; },
        [](int n) { return n >= 98 && n <= 107; },
    };
    // Keeps the index inside the table: pack 4 reads kPacks[3], while 0 or 5 changes nothing.
    if (defaultValue < 1 || defaultValue > 4)
        return;
    SetPackFlag(imageDataList, FunPaintAndColorFillBundleList, status, kPacks[defaultValue - 1]);
}

void GameUIController::UpdateColorbyNumbersImageData(bool status, int defaultValue) {
    if (defaultValue != 1)
        return;
    SetPackFlag(colorByNumberImageDataList, ColorsbyNumbersBundleList, status, [](int n) { return n >= 1 && n <= 30; });
}

void GameUIController::UpdateWaterWowImageData(bool status, int defaultValue) {
    if (defaultValue != 1)
        return;
    SetPackFlag(waterWowimageDataList, WaterWowBundleList, status, [](int n) { return n >= 1 && n <= 63; });
}

// Asking can also fill completedImageData: when it is empty, the names found in the folder of
// finished pictures are copied into it, so the next call returns at the first test. Colour pages
// are asked last and are not copied.
bool GameUIController::CheckIfAnyimageCompleted() {
    if (!completedImageData.empty())
        return true;
    auto gallery = PictureNamesIn(CompletedImageDirectoryname);
    if (!gallery.empty()) {
        for (auto& name : gallery)
            AddImageCompletedDataInXml(name, false);
        return true;
    }
    return std::any_of(colorPagesImageDataList.begin(), colorPagesImageDataList.end(),
                       [](const ImageData& d) { return d.isfullcompleted; });
}

// Only ever adds, and keeps each name once, in order of first arrival.
void GameUIController::AddImageCompletedDataInXml(const std::string& SelectedImageName, bool /*Isremoved*/) {
    if (std::find(completedImageData.begin(), completedImageData.end(), SelectedImageName) == completedImageData.end())
        completedImageData.push_back(SelectedImageName);
}
