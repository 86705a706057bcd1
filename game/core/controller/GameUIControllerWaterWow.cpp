// The water-reveal progress document: when each picture was first saved, and the 48-hour reset.
#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/data/XmlNodes.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/controller/PreferenceKeys.h"
#include "game/core/documents/XMLParser.h"

namespace fs = std::filesystem;
using Location = game::XMLParser::FileLocation;

namespace {

// This is 172800 seconds. The tests use >=, so a picture started at 1700000000 expires from
// 1700172800 on.
constexpr std::int64_t kExpirySeconds = 48 * 3600;
const char* const kTemplate = "DataFiles/WaterWowImageData";
constexpr int kFirstBuiltInWaterPicture = 64, kLastBuiltInWaterPicture = 75;

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian), for a UTC time without the C library's time zone.
std::int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // The year is counted from March, so that a leap day falls at its end: January and February
    // become months 10 and 11 of the year before.
    y -= m <= 2;
    // Rounds down for years below 0 as well, where plain division would round toward zero: -1
    // gives era -1, not 0.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Adding -3 to the unsigned month wraps, and the sum still comes out right: March gives 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 days make 400 years. For 1970-01-01 the steps give year 1969, era 4, yoe 369, doy 306
    // and doe 135080, and 584388 + 135080 - 719468 = 0.
    return static_cast<std::int64_t>(era) * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::optional<engine::XmlDocument> LoadDocument() {
    return game::XMLParser::ParseXML(GameUIController::WaterWowMode_XML_Name, Location::PersistantResource, true);
}

engine::Status SaveDocument(const engine::XmlDocument& doc) {
    return game::XMLParser::SaveXML(doc, GameUIController::WaterWowMode_XML_Name, true);
}

bool DeleteIfPresent(const fs::path& file) {
    std::error_code ec;
    // With ec a missing file or folder does not throw. The result tells whether the file was
    // there; the outcome of the removal is not reported.
    if (!fs::is_regular_file(file, ec))
        return false;
    fs::remove(file, ec);
    return true;
}

}  // namespace

std::string GameUIController::GetStringafterSplit(const std::string& time) {
    static const char* const kSeparators[] = {",", ".", "-", "_",      "#", "/", "@",      "?", ":", ";", "*",
                                              "=", "$", "!", "\u201D", "%", "&", "\u2019", "(", ")", "+", "<",
                                              ">", "[", "]", "^",      "`", "{", "|",      "}", "~"};
    // The order of this list decides, not the position in the text: "12.5,7" is cut at the comma
    // and gives "12.5", though the dot comes first. A text with no separator is only trimmed.
    for (const char* separator : kSeparators) {
        size_t at = time.find(separator);
        if (at != std::string::npos)
            return std::string(engine::TrimAscii(time.substr(0, at)));
    }
    return std::string(engine::TrimAscii(time));
}

std::string GameUIController::GetCurrentTime() const {
    return GetStringafterSplit(std::to_string(unixNow ? unixNow() : 0));
}

std::optional<std::int64_t> GameUIController::UnixTimeStampToDateTime(const std::string& str_unixTimeStamp) {
    // str is not a local: the cut text stays there after the call. "1700000000.25" leaves
    // "1700000000".
    str = GetStringafterSplit(str_unixTimeStamp);
    if (!AllDigits(str) && !(str.size() > 1 && str[0] == '-' && AllDigits(str.substr(1))))
        return std::nullopt;
    try {
        // Digits alone do not make it fit: a number too large for the type throws and gives an
        // empty result.
        return std::stoll(str);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::int64_t> GameUIController::ParseLegacyDateTime(const std::string& text) {
    // Whole digits are seconds since 1970, never a date text.
    if (AllDigits(std::string(engine::TrimAscii(text))))
        return std::nullopt;
    // Tried in this order, and the first full match wins. "03/04/2024 10:00:00" is therefore read
    // as 4 March, while "25/12/2023 10:00:00" fails as a month and gets through to the day-first
    // form.
    static const char* const kFormats[] = {
        "%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S",
        "%d.%m.%Y %H:%M:%S",    "%d/%m/%Y %H:%M:%S", "%m/%d/%Y"};
    for (const char* format : kFormats) {
        std::tm tm{};
        std::istringstream in(std::string(engine::TrimAscii(text)));
        in.imbue(std::locale::classic());
        in >> std::get_time(&tm, format);
        if (in.fail())
            continue;
        in >> std::ws;
        // The whole text must be used up, so a date-only form cannot accept a text with a time
        // after it. eof is tested rather than fail, because skipping spaces at the end of the
        // stream may set the fail bit.
        if (!in.eof())
            continue;
        // tm counts years from 1900 and months from 0. The text is taken as UTC: "1/2/1970 1:00:00
        // AM" is day 1 and gives 86400 + 3600 = 90000.
        std::int64_t days =
            DaysFromCivil(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1), static_cast<unsigned>(tm.tm_mday));
        return days * 86400 + tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    }
    return std::nullopt;
}

// Brings the document up to date, then adds a record to waterWowimageDataList for each picture not
// yet listed, so a second call adds no duplicates. It has to run before SetFullCompletedImageLast,
// which moves the finished pictures behind the records made here.
void GameUIController::ReadXmlAndAddDatatolist() {
    if (game::XMLParser::fileExists(WaterWowMode_XML_Name, Location::PersistantResource)) {
        xdoc_OtherModeData = LoadDocument();
        if (xdoc_OtherModeData) {
            static const std::pair<int, int> kRanges[] = {{1, 4},   {5, 9},   {10, 14}, {15, 27},
                                                          {28, 37}, {38, 50}, {51, 63}};
            for (auto [start, end] : kRanges)
                AddDataToWaterWowXML(start, end);
            // The built-in pictures lead the list, as in the template.
            for (int id = kLastBuiltInWaterPicture; id >= kFirstBuiltInWaterPicture; --id)
                AddDataToWaterWowXML(id, id);
        }
    }
    // With no document at hand the template is the start; it is saved below as the player's own
    // copy.
    if (!xdoc_OtherModeData)
        xdoc_OtherModeData = game::XMLParser::ParseXML(kTemplate, Location::ApplicationResource, false);
    if (!xdoc_OtherModeData)
        return;
    for (pugi::xml_node element : xdoc_OtherModeData->Root().children("ImageData")) {
        std::string name = element.attribute("ImageName").value();
        bool listed = std::any_of(waterWowimageDataList.begin(), waterWowimageDataList.end(),
                                  [&](const ImageData& d) { return d.ImageName == name; });
        if (listed)
            continue;
        if (std::string_view(element.attribute("StartDate").value()) == "None")
            waterWowimageDataList.push_back(ImageData::Untouched(name));
        else
            waterWowimageDataList.push_back(ImageData::StartedWaterWow(name));
    }
    if (engine::Status saved = SaveDocument(*xdoc_OtherModeData); !saved)
        engine::Log::Error("WaterWow", "the picture list was read but the document was not saved:", saved.error());
}

// Puts missing pictures in front with the date None and leaves existing records untouched. As each
// goes to the front, a range ends up reversed: 1 to 4 on an empty document reads 4, 3, 2, 1.
// ReadXmlAndAddDatatolist counts 75 down to 64 for this reason, so that 64 comes first.
void GameUIController::AddDataToWaterWowXML(int start, int end) {
    if (!xdoc_OtherModeData)
        return;
    pugi::xml_node root = xdoc_OtherModeData->Root();
    for (int i = start; i <= end; ++i) {
        std::string id = std::to_string(i);
        if (!engine::FindChild(root, "ImageData", "ImageName", id))
            engine::PrependElement(root, "ImageData", {{"ImageName", id}, {"StartDate", "None"}});
    }
    if (engine::Status saved = SaveDocument(*xdoc_OtherModeData); !saved)
        engine::Log::Error("WaterWow", "pictures", start, "to", end, "were added but not saved:", saved.error());
}

void GameUIController::UpdateWaterWowModeDateInxml(const std::string& SelectedImageName) {
    if (engine::Status recorded = TryUpdateWaterWowModeDateInxml(SelectedImageName); !recorded)
        engine::Log::Error("WaterWow", "the start of picture", SelectedImageName,
                           "was not recorded:", recorded.error());
}

engine::Status GameUIController::TryUpdateWaterWowModeDateInxml(const std::string& SelectedImageName) {
    auto doc = LoadDocument();
    if (!doc) {
        auto fromTemplate = game::XMLParser::ParseXML(kTemplate, Location::ApplicationResource, false);
        if (!fromTemplate)
            return engine::Status::Fail(std::string("no document and no template ") + kTemplate);
        if (engine::Status made = SaveDocument(*fromTemplate); !made)
            return engine::Status::Fail("the document could not be made from its template: " + made.error());
        doc = LoadDocument();
        if (!doc)
            return engine::Status::Fail("the document made from its template does not read back");
    }
    pugi::xml_node element = engine::FindDescendant(doc->Root(), "ImageData", "ImageName", SelectedImageName);
    // Only a picture at None gets a date, so saving it again later does not restart its 48 hours.
    if (element && std::string_view(element.attribute("StartDate").value()) == "None")
        engine::SetAttribute(element, "StartDate", GetCurrentTime());
    engine::Status saved = SaveDocument(*doc);
    // The shared document takes the new state even when the save failed; the status tells the
    // caller.
    xdoc_OtherModeData = std::move(doc);
    return saved;
}

void GameUIController::ClearImageAfterSomeTimes() {
    if (!game::XMLParser::fileExists(WaterWowMode_XML_Name, Location::PersistantResource))
        return;
    auto doc = LoadDocument();
    if (!doc)
        return;
    const std::int64_t now = UnixTimeStampToDateTime(GetCurrentTime()).value_or(0);
    // SetFullCompletedImageLast sets this flag. On the first start it must be read here before
    // that call, or old seconds texts would be judged by age instead of being reset once.
    const bool secondsUnderstood = engine::PlayerPrefs::GetInt(game::prefs::kIsresetimageParseissueWaterwow, 0) == 1;
    const fs::path folder = PersistentPath();
    bool changed = false;
    for (pugi::xml_node element : doc->Root().children("ImageData")) {
        std::string start = element.attribute("StartDate").value();
        if (start == "None")
            continue;
        bool expired;
        // Date texts are tried first; a digits-only text gives nothing here and falls to the
        // branches below.
        if (auto legacy = ParseLegacyDateTime(start)) {
            expired = now - *legacy >= kExpirySeconds;
        } else if (secondsUnderstood) {
            auto moment = UnixTimeStampToDateTime(start);
            expired = !moment || now - *moment >= kExpirySeconds;
        } else {
            expired = true;  // a seconds text from before the first full start: reset once
        }
        if (!expired)
            continue;
        std::string png = std::string(element.attribute("ImageName").value()) + ".png";
        if (DeleteIfPresent(folder / waterWowDirectoryname / png) ||
            DeleteIfPresent(folder / waterWowCompletedDirectoryname / png))
            engine::SetAttribute(element, "StartDate", "None");
        changed = true;
    }
    if (!changed)
        return;
    if (engine::Status saved = SaveDocument(*doc); !saved)
        engine::Log::Error("WaterWow",
                           "the expired pictures were reset but the document was not saved:", saved.error());
}

// Moves finished pictures to the end of the list: an entry with the same name is taken out before
// the finished record is added, so the picture is not listed twice.
void GameUIController::SetFullCompletedImageLast() {
    // Written before the folder test, so the flag is set even when no picture has been finished
    // yet.
    engine::PlayerPrefs::SetInt(game::prefs::kIsresetimageParseissueWaterwow, 1);
    const fs::path folder = fs::path(PersistentPath()) / waterWowCompletedDirectoryname;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return;
    for (const auto& file : engine::ListDirectory(folder, engine::ListKind::Files)) {
        std::string name = file.filename().string();
        // Cuts at the first dot: "64.png" gives "64", the form ImageName has in the document.
        name = name.substr(0, name.find('.'));
        auto it = std::find_if(waterWowimageDataList.begin(), waterWowimageDataList.end(),
                               [&](const ImageData& d) { return d.ImageName == name; });
        if (it != waterWowimageDataList.end())
            waterWowimageDataList.erase(it);
        waterWowimageDataList.push_back(ImageData::FinishedWaterWow(name));
    }
}
