#include "game/flow/chooser/ChooserPaging.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace game::chooser {

namespace {

// The whole of `text` as a non-negative number; -1 otherwise.
int WholeNumber(std::string_view text) {
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < 0)
        return -1;
    return value;
}

// The drawing number of an own drawing's name ("GlowImg_7", ".png" allowed); -1 without one.
int DrawingNumber(const std::string& name) {
    const auto underscore = name.find('_');
    if (underscore == std::string::npos)
        return -1;
    std::string_view number = std::string_view(name).substr(underscore + 1);
    if (number.size() > 4 && number.substr(number.size() - 4) == ".png")
        number.remove_suffix(4);
    return WholeNumber(number);
}

}  // namespace

std::vector<std::string> SeasonalIds() {
    std::vector<std::string> ids;
    for (int i = 22; i <= 39; ++i)
        ids.push_back(std::to_string(i));
    ids.push_back("42");
    return ids;
}

std::vector<ImageData> CardRecords(const std::vector<ImageData>& list, bool seasonal, bool drawingMode) {
    const std::vector<std::string> seasonalIds = SeasonalIds();
    std::vector<ImageData> kept;
    for (const ImageData& record : list) {
        if (!record.isDownloaded)
            continue;
        if (seasonal && std::find(seasonalIds.begin(), seasonalIds.end(), record.ImageName) == seasonalIds.end())
            continue;
        if (drawingMode && DrawingNumber(record.ImageName) < 0) {
            engine::Log::Error("SelectPicturePopup",
                               "a drawing without a number after '_' gets no card:", record.ImageName);
            continue;
        }
        kept.push_back(record);
    }
    if (!drawingMode)
        std::stable_sort(kept.begin(), kept.end(),
                         [](const ImageData& a, const ImageData& b) { return a.SequenceNumber < b.SequenceNumber; });
    return kept;
}

Paging::Page Paging::NextPage(int listLength, bool keyboardMode) {
    if (totalcount <= 0)
        totalcount = listLength;
    endcount += defaultcontentcount;
    Page page;
    if (keyboardMode) {
        page = {currentstartcount, totalcount};
        endcount = currentstartcount = totalcount;
    } else {
        page = {currentstartcount, endcount};
        currentstartcount = endcount;
        if (totalcount < endcount)
            dostopObserverscroll = true;
    }
    page.last = std::min(page.last, totalcount);
    page.first = std::min(page.first, page.last);
    return page;
}

bool Paging::ScrollAsksForPage(float y) {
    if (dostopObserverscroll || y <= lastscrollvalue)
        return false;
    lastscrollvalue = y + 549;
    return true;
}

Tilt NextTilt(int& j) {
    Tilt tilt;
    switch (j) {
        case 1:
            tilt = {false, -6, {18.5f, 75, 0}};
            break;
        case 2:
            tilt = {false, 6, {9, 75, 0}};
            break;
        case 3:
            j = 0;
            tilt = {false, 5.5f, {0, 75, 0}};
            break;
        default:
            tilt.keepTemplate = true;
            break;
    }
    ++j;
    return tilt;
}

int PictureIndexOf(const std::string& cardName, const std::vector<std::string>& names, bool drawingMode) {
    auto it = std::find(names.begin(), names.end(), cardName);
    if (it == names.end())
        return -1;
    if (drawingMode)
        return DrawingNumber(cardName);
    return static_cast<int>(it - names.begin());
}

std::string PackNumberOf(const std::string& packObjectName) {
    const auto underscore = packObjectName.find('_');
    return underscore == std::string::npos ? std::string() : packObjectName.substr(underscore + 1);
}

bool IsNewPicture(const std::string& mode, const std::string& name) {
    const int n = WholeNumber(name);
    if (n < 0)
        return false;
    if (mode == "ColorsByNumbers")
        return n >= 21 && n <= 25;
    if (mode == "WaterWow")
        return n >= 51 && n <= 63;
    if (mode == "TapToFill" || mode == "FillColors")
        return n >= 189 && n <= 193;
    return false;
}

}  // namespace game::chooser
