// Turns the painting on the canvas into a saved picture: after the canvas camera has drawn a frame while the save
// flag is up, it copies the paint, decides on Next whether the picture is finished, writes the PNG into the
// mode's folder (on the file writer's worker) and, once the write has landed, updates the mode's progress
// record and removes the copy the picture has left behind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/CameraRenderListener.h"
#include "engine/render/PixelBuffer.h"
#include "game/core/controller/ImageData.h"

class CanvasController;
class GameUIController;
namespace game {
struct WriteTicket;
}

class SaveStickerOnPostRenderer : public engine::Component, public engine::CameraRenderListener {
  public:
    engine::Ref<CanvasController> CanvsCon;  // the canvas of the central controller, taken on the first frame
    std::string SaveFilePath;                // the path of the save in progress; empty between saves
    bool DoSaveImage = false;                // an own drawing holds enough drawing to be kept

    // The write of the last save, none when it wrote nothing (for whoever must wait on it).
    std::shared_ptr<game::WriteTicket> lastWrite;

    void Start() override;
    void OnDestroy() override;          // what was handed to the writer lands first
    void OnApplicationQuit() override;  // quitting loses no picture
    void OnPostRender(engine::Camera& camera) override;
    void Update() override;  // books the writes that have landed

    // The test and save of the captured paint into `DataList` (the current mode's records); `IsOtherMode`: an own
    // drawing (blank sheet, glow); `IsWaterWow`: a water-reveal picture.
    void GetWhitePixelData(std::vector<ImageData>& DataList, bool IsOtherMode, bool IsWaterWow);
    // Removes the unfinished copy of a picture that has just been finished.
    void DeleteImageFromSaveFilePath(bool IsWaterWow);

  private:
    CanvasController* Canvas();
    // The mode's records in the central controller.
    static std::vector<ImageData>& ListFor(GameUIController& controller, const std::string& mode);
    // Step after the write (or at once when nothing is written): the record and the left-behind copy.
    // `keep`: an own drawing worth keeping.
    void ApplyBookkeeping(std::vector<ImageData>& DataList, bool IsOtherMode, bool IsWaterWow, bool finished,
                          bool keep);
    // A write handed to the writer, booked once it has landed: only a write that landed updates the record and
    // removes the left-behind copy, and only when no later save of the picture has started.
    struct PendingWrite {
        std::shared_ptr<game::WriteTicket> ticket;
        std::string path, mode, name;
        bool IsOtherMode = false, IsWaterWow = false, finished = false, keep = false;
        unsigned serial = 0;
    };
    void BookLandedWrites();

    // The captured paint, shared with the file writer without a copy; refilled in place once the writer is done
    // with it, else a fresh buffer takes the next capture.
    std::shared_ptr<engine::PixelBuffer> colorArray;
    std::shared_ptr<game::WriteTicket> colorArrayReader_;  // the write still reading colorArray, if any
    int width_ = 0, height_ = 0;
    std::string savingName_;             // the picture the bookkeeping is for
    unsigned saveSerial_ = 0;            // one more for every save
    std::vector<PendingWrite> pending_;  // oldest first
};
