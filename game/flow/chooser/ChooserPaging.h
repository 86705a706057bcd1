// The picture chooser's bookkeeping that needs no screen: which records get a card, in which order, the bounds of
// each page of cards, the tilt cycle of the cards and the picture index a tapped card stands for.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/controller/ImageData.h"

namespace game::chooser {

// The ids of the seasonal pictures: "22" to "39" and "42".
std::vector<std::string> SeasonalIds();

// The records that get a card, in list order: downloaded ones, and in the seasonal mode only the listed ids.
// Own drawings keep the central controller's order; the other modes are ordered by sequence number (started,
// untouched, finished), equal numbers keeping their order.
std::vector<ImageData> CardRecords(const std::vector<ImageData>& list, bool seasonal, bool drawingMode);

// The paging counters of one chooser.
struct Paging {
    int defaultcontentcount = 12;
    int endcount = 0;
    int currentstartcount = 0;
    int totalcount = 0;
    bool dostopObserverscroll = false;
    float lastscrollvalue = 90;

    // Claims the next page [first, last) of a list of `listLength` cards: all remaining ones at once in keyboard
    // mode. Sets `dostopObserverscroll` once the list is used up.
    struct Page {
        int first = 0;
        int last = 0;
    };
    Page NextPage(int listLength, bool keyboardMode);
    // A scroll observer tick at grid position `y`: true when it asks for another page (and moves the threshold).
    bool ScrollAsksForPage(float y);
};

// The tilt of a card at step `j` of the cycle, and the place of its "Image"; `j` moves on.
struct Tilt {
    bool keepTemplate = false;  // the first card keeps the template's tilt and placement
    float degrees = 0;
    engine::Vector3 imageAt;
};
Tilt NextTilt(int& j);

// The picture index a tapped card stores: its place in `names` (-1 when absent: the plus card); own drawings
// ("GlowImg_7", "BlankImg_3.png") the number after the first '_' instead; -1 for a drawing without that number.
int PictureIndexOf(const std::string& cardName, const std::vector<std::string>& names, bool drawingMode);

// A pack object's number: the part after the first '_' of "DownloadBundleIcon_3"; empty when there is none.
std::string PackNumberOf(const std::string& packObjectName);

// Whether a card `name` carries the "new" mark in `mode` (its set; the mode's alert preference is tested apart).
bool IsNewPicture(const std::string& mode, const std::string& name);

}  // namespace game::chooser
