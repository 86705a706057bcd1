/*
 * Builds the list of the maker's apps from a fixed table, marks the installed ones and opens an
 * app on request. Start fills the list and then asks the device about each entry; before that the
 * list is empty and lookups find nothing. OpenApplicationInDevice tries to launch an app marked
 * installed and falls back to OpenStore when the launch fails or the mark is not set. Store pages
 * open through ShopController::OpenExternalURL.
 */
#include "game/grownups/apps/SpotAdsController.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/OutwardServices.h"
#include "engine/platform/SimulatedDevice.h"
#include "game/core/controller/GameUIController.h"
#include "game/grownups/ShopController.h"

namespace {

// The maker's apps: key, the number of the other platform's store id and whether the desktop stores carry it.
struct Row {
    const char* key;
    int storeNumber;
    // When false, the Windows and Mac names of the record stay empty.
    bool desktop;
};

// The size must match the rows: one row too many does not compile, while one too few leaves a last
// row with a null key, from which Apps() would construct a std::string.
constexpr std::array<Row, 45> kRows{{
    {"PaintParade", 1501, true},   {"StickerSafari", 1502, true}, {"NumberNest", 1503, false},
    {"LetterLagoon", 1504, true},  {"PuzzlePond", 1505, false},   {"DinoDoodle", 1506, true},
    {"BubbleBeats", 1507, false},  {"ShapeShore", 1508, true},    {"TinyTrains", 1509, false},
    {"FarmFriends", 1510, true},   {"SpaceSprout", 1511, false},  {"OceanOdd", 1512, false},
    {"CookieCorner", 1513, true},  {"RainbowRun", 1514, false},   {"MusicMeadow", 1515, true},
    {"PetPals", 1516, false},      {"GardenGlow", 1517, false},   {"RobotRumble", 1518, true},
    {"CastleCraft", 1519, false},  {"JungleJam", 1520, false},    {"SnowySong", 1521, true},
    {"MagicMosaic", 1522, false},  {"BedtimeBay", 1523, true},    {"ColourCircus", 1524, false},
    {"DotDash", 1525, false},      {"FairyFields", 1526, true},   {"TruckTown", 1527, false},
    {"BugBuddies", 1528, false},   {"CloudCastle", 1529, true},   {"PirateParty", 1530, false},
    {"FruitFiesta", 1531, false},  {"MazeMarsh", 1532, true},     {"HappyHive", 1533, false},
    {"StarSteps", 1534, false},    {"KiteKingdom", 1535, true},   {"WordWoods", 1536, false},
    {"CountCrabs", 1537, false},   {"DrumDen", 1538, true},       {"ParentPlanner", 1539, true},
    {"BedtimeTales", 1540, true},  {"FamilyRecipes", 1541, true}, {"KidsCalm", 1542, false},
    {"ScreenBalance", 1543, true}, {"ChoreChart", 1544, false},   {"PhotoKeeper", 1545, true},
}};

}  // namespace

std::vector<SpotAdsController::SpotAdsClass> SpotAdsController::Apps() {
    std::vector<SpotAdsClass> apps;
    apps.reserve(kRows.size());
    for (const Row& row : kRows) {
        SpotAdsClass app;
        app.ApplicationName = row.key;
        app.GooglePackageName = GameUIController::kPackageIdentifier + "." + engine::ToLowerAscii(row.key);
        // For PaintParade, 880000000 + 1501 gives "id880001501".
        app.IOSPackageName = "id" + std::to_string(880000000 + row.storeNumber);
        app.AmazonPackageName = app.GooglePackageName;
        if (row.desktop) {
            // The sum needs the LL suffix because it exceeds a 32-bit int. For PaintParade it is
            // 4000001501, already ten digits, so substr keeps all of it and the name becomes
            // "9N4000001501".
            app.WindowsPackageName = "9N" + std::to_string(4000000000LL + row.storeNumber).substr(0, 10);
            app.macPackageName = "id" + std::to_string(990000000 + row.storeNumber);
        }
        apps.push_back(std::move(app));
    }
    return apps;
}

void SpotAdsController::Awake() {
    if (!Instance)
        Instance = this;
}

void SpotAdsController::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

void SpotAdsController::Start() {
    // A repeated Start keeps the list and its installed marks as they are.
    if (started_)
        return;
    started_ = true;
    // Must come before CheckInstalled, which walks this list and sets the marks in place.
    lstSpotAdsDisplay = Apps();
    CheckInstalled();
}

void SpotAdsController::CheckInstalled() {
    const engine::SimulatedDevice& device = engine::SimulatedDevice::Current();
    for (SpotAdsClass& app : lstSpotAdsDisplay) {
        engine::Result<bool> installed = device.isAppInstalled(app.GooglePackageName);
        // A failed query counts as not installed, and the loop goes on, so one error does not cost
        // the other apps their answer.
        if (!installed) {
            engine::Log::Error("SpotAdsController", "Exception : " + installed.error());
            app.isApplicationInstall = false;
            continue;
        }
        app.isApplicationInstall = *installed;
    }
}

bool SpotAdsController::isApplicationInstall(const std::string& ApplicationName) const {
    for (const SpotAdsClass& app : lstSpotAdsDisplay)
        if (app.ApplicationName == ApplicationName)
            return app.isApplicationInstall;
    return false;
}

void SpotAdsController::OpenApplicationInDevice(const std::string& ApplicationName) {
    engine::Log::Error("SpotAdsController", "open app", ApplicationName);
    const auto found = std::find_if(lstSpotAdsDisplay.begin(), lstSpotAdsDisplay.end(),
                                    [&](const SpotAdsClass& app) { return app.ApplicationName == ApplicationName; });
    if (found == lstSpotAdsDisplay.end()) {
        engine::Log::Error("SpotAdsController", "no app named", ApplicationName, "; nothing opens");
        return;
    }
    // OpenStore takes a position in the list, which is the distance from its beginning; the end
    // was ruled out above, so it is in range.
    const int index = static_cast<int>(found - lstSpotAdsDisplay.begin());
    // The flags date from the start: an app removed since cannot launch, so its store page opens instead.
    if (found->isApplicationInstall && onPlayButton(found->GooglePackageName))
        return;
    OpenStore(index);
}

bool SpotAdsController::onPlayButton(const std::string& PackageName) {
    // A refused launch is reported as false rather than handled here, which lets
    // OpenApplicationInDevice go on to the store page.
    if (engine::Status launched = engine::OutwardServices::Instance().LaunchApp(PackageName); !launched) {
        engine::Log::Error("SpotAdsController", "cannot launch", PackageName + ":", launched.error(),
                           "; its store page opens");
        return false;
    }
    return true;
}

void SpotAdsController::OpenStore(int NavigateURLIndex) {
    // Needed for outside callers, as the method is public and takes any int; a bad index opens
    // nothing.
    if (NavigateURLIndex < 0 || NavigateURLIndex >= static_cast<int>(lstSpotAdsDisplay.size()))
        return;
    // The address uses GooglePackageName alone, whatever other store names the record has.
    // kReferrer begins with "&", so it has to follow the id parameter.
    ShopController::OpenExternalURL("market://details?id=" + lstSpotAdsDisplay[NavigateURLIndex].GooglePackageName +
                                    kReferrer);
}
