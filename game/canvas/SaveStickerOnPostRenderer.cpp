/*
 * A save runs in two halves. OnPostRender copies the camera's target into colorArray, and
 * GetWhitePixelData judges it, then either updates the records at once or queues a write with a
 * PendingWrite beside it. Update later polls the front of pending_, and ApplyBookkeeping follows a
 * write that succeeded. The writer shares the capture, so colorArrayReader_ decides whether the
 * buffer may be refilled, and saveSerial_ lets only the newest save touch the records.
 */
#include "game/canvas/SaveStickerOnPostRenderer.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/save/CompletionTest.h"
#include "game/canvas/save/QueuePicture.h"
#include "game/core/controller/GameUIController.h"
#include "game/flow/saved/GalleryRecord.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLabel = "SaveStickerOnPostRenderer";
constexpr engine::Color32 kWhite{255, 255, 255, 255};
constexpr engine::Color32 kBlack{0, 0, 0, 255};

// Gives the first record of that name, or end(). Erasing from the list or appending to it can
// invalidate the iterator.
std::vector<ImageData>::iterator FindRecord(std::vector<ImageData>& list, const std::string& name) {
    return std::find_if(list.begin(), list.end(), [&](const ImageData& d) { return d.ImageName == name; });
}

void SlideMascotOut() {
    if (GamePlayUI* screen = GamePlayUI::Instance.get()) {
        screen->DisableLionCanvas(false, false, false);
        screen->DisableTikkoCanvas(false, true);
    }
}

// The unfinished copy of a finished picture: in "OtherMode", "ColorByNumber", or for water reveal the data folder
// itself (its copy in "WaterWowMode" stays).
fs::path UnfinishedCopy(const std::string& mode, const std::string& name) {
    // With the name "cat", "WaterWow" gives root/cat.png; a mode not tested below takes the
    // playedImageDirectoryname folder.
    const fs::path root = GameUIController::PersistentPath();
    if (mode == "WaterWow")
        return root / (name + ".png");
    if (mode == "ColorsByNumbers")
        return root / GameUIController::colorBynumberDirectoryname / (name + ".png");
    return root / GameUIController::playedImageDirectoryname / (name + ".png");
}

void RemoveFile(const fs::path& file) {
    // With an error_code, remove does not throw, and a file that is not there gives false without
    // an error, so that case passes silently.
    std::error_code ec;
    if (fs::remove(file, ec))
        engine::Log::Info(kLabel, "removed", file.string());
    else if (ec)
        engine::Log::Error(kLabel, "could not remove", file.string(), ":", ec.message());
}

}  // namespace

CanvasController* SaveStickerOnPostRenderer::Canvas() {
    // Looked up again on each call while unset, so a controller that appears after Start is still
    // found; callers must handle null.
    if (!CanvsCon)
        if (GameUIController* controller = GameUIController::Instance.get())
            CanvsCon = controller->PinseloCanvas;
    return CanvsCon.get();
}

void SaveStickerOnPostRenderer::Start() {
    Canvas();
}

void SaveStickerOnPostRenderer::OnDestroy() {
    if (!pending_.empty()) {
        // Finish first, then book: BookLandedWrites stops at the first unfinished ticket, and the
        // entries behind it would be lost with this component.
        game::FinishWrites();
        BookLandedWrites();
    }
}

void SaveStickerOnPostRenderer::OnApplicationQuit() {
    game::FinishWrites();
}

std::vector<ImageData>& SaveStickerOnPostRenderer::ListFor(GameUIController& controller, const std::string& mode) {
    if (mode == "ColorsByNumbers")
        return controller.colorByNumberImageDataList;
    if (mode == "BlankSheet")
        return controller.blanksheetImageDataList;
    if (mode == "GlowMode")
        return controller.glowImageDataList;
    if (mode == "WaterWow")
        return controller.waterWowimageDataList;
    return controller.imageDataList;
}

void SaveStickerOnPostRenderer::OnPostRender(engine::Camera& camera) {
    GameUIController* controller = GameUIController::Instance.get();
    if (!controller || !controller->SaveDataOfImages)
        return;
    CanvasController* canvas = Canvas();
    if (!canvas || canvas->SelectedImageName.empty())
        return;  // the flag stays up until a picture is there to save
    const std::shared_ptr<engine::RenderTexture>& target = camera.targetTexture();
    if (!target)
        return;
    SlideMascotOut();
    const std::string mode = controller->CurrentModeType;
    GamePlayUI* screen = GamePlayUI::Instance.get();
    // Next on a half-revealed water picture finishes it: the whole picture is what gets saved.
    if (canvas->IsHalfImageRevealed && mode == "WaterWow" && screen && screen->IsNextClicked) {
        canvas->IsHalfImageRevealed = false;
        canvas->IswaterWowModeimageCompleted = true;
        if (canvas->RegionTexture)
            if (engine::Status copied = engine::Graphics::CopyTexture(*canvas->RegionTexture, *target); !copied)
                engine::Log::Error(kLabel, "the revealed picture was not copied:", copied.error());
    }
    const engine::PixelBuffer& pixels = target->pixelData();
    // A write still reading colorArray must not see it change, so the next capture then gets a new
    // buffer and the old one lives on through the pointer given to the writer. Otherwise the same
    // buffer is refilled.
    const bool inUse = colorArrayReader_ && !colorArrayReader_->finished.load(std::memory_order_acquire);
    if (!colorArray || inUse)
        colorArray = std::make_shared<engine::PixelBuffer>(pixels.begin(), pixels.end());
    else
        colorArray->assign(pixels.begin(), pixels.end());
    colorArrayReader_.reset();
    width_ = target->width();
    height_ = target->height();
    // Lowered once the capture exists, so the next frame does not save again; the early returns
    // above leave it up and the save is tried again.
    controller->SaveDataOfImages = false;
    GetWhitePixelData(ListFor(*controller, mode), mode == "BlankSheet" || mode == "GlowMode", mode == "WaterWow");
}

void SaveStickerOnPostRenderer::GetWhitePixelData(std::vector<ImageData>& DataList, bool IsOtherMode, bool IsWaterWow) {
    GameUIController* controller = GameUIController::Instance.get();
    CanvasController* canvas = Canvas();
    if (!controller || !canvas)
        return;
    if (!colorArray)
        colorArray = std::make_shared<engine::PixelBuffer>();
    const engine::PixelBuffer& captured = *colorArray;
    controller->Islevelcompleted = false;
    engine::Log::Info(kLabel, captured.size(), "==width==", width_, "==", height_);
    SlideMascotOut();
    const std::string mode = controller->CurrentModeType;
    const std::string name = canvas->SelectedImageName;
    GamePlayUI* screen = GamePlayUI::Instance.get();
    DoSaveImage = false;
    if (mode == "GlowMode") {
        DoSaveImage = game::picturesave::IsDrawingKept(captured, kBlack);
    } else if (mode == "BlankSheet") {
        DoSaveImage = game::picturesave::IsDrawingKept(captured, kWhite);
    } else if (screen && screen->IsNextClicked) {
        bool finished = false;
        if (!IsWaterWow) {
            std::span<const engine::Color32> outline;
            // The outline is passed only when its size equals the capture's, so that both index
            // the same pixels. For a 1024 × 768 capture, a 512 × 384 outline is left out and the
            // test gets an empty span.
            if (canvas->OutlineTexture && canvas->OutlineTexture->width() == width_ &&
                canvas->OutlineTexture->height() == height_)
                outline = canvas->OutlineTexture->pixelData();
            finished = game::picturesave::IsPictureFinished(captured, outline, canvas->RegionMaxAlpha);
        } else {
            finished = canvas->IswaterWowModeimageCompleted;
        }
        if (finished) {
            controller->Islevelcompleted = true;
            if (!IsWaterWow)
                controller->AddImageCompletedDataInXml(name, false);
        }
        screen->IsNextClicked = false;
    }
    // A water picture finished before is not finished a second time.
    if (controller->Islevelcompleted && IsWaterWow)
        if (auto it = FindRecord(DataList, name); it != DataList.end() && it->isfullcompleted)
            controller->Islevelcompleted = false;
    const bool finished = controller->Islevelcompleted;

    // An own drawing is written only when worth keeping, a water picture only when
    // IsDoSaveChangesCalled is set, and any other picture each time, finished or not.
    const bool write = IsOtherMode ? DoSaveImage : (!IsWaterWow || canvas->IsDoSaveChangesCalled);
    SaveFilePath = canvas->SaveFilePath();
    // Counts saves that write nothing too, so an earlier write still in pending_ can no longer
    // change the records after this point.
    ++saveSerial_;
    savingName_ = name;
    if (!write || SaveFilePath.empty()) {
        lastWrite.reset();
        ApplyBookkeeping(DataList, IsOtherMode, IsWaterWow, finished, DoSaveImage);
        // A drawing too small to keep goes with its file, or the old drawing would come back at the next start.
        if (IsOtherMode && !DoSaveImage && !SaveFilePath.empty()) {
            // An earlier write to this path may still be queued; removing the file before it lands
            // would let that write bring the drawing back.
            game::WaitForWrites(SaveFilePath);
            RemoveFile(SaveFilePath);
        }
    } else {
        engine::Log::Info(kLabel, "Saved At:" + SaveFilePath);
        // The writer reads the capture on its thread: it is not copied here, and not refilled until the write ends.
        lastWrite =
            game::picturesave::QueuePicture(game::FileWriter::Shared(), {SaveFilePath}, game::picturesave::Format::Png,
                                            width_, height_, std::shared_ptr<const engine::PixelBuffer>(colorArray));
        colorArrayReader_ = lastWrite;
        // Mode, name and verdicts are stored with the ticket because the controller and canvas may
        // have moved on to another picture by the time the write lands.
        pending_.push_back(
            {lastWrite, SaveFilePath, mode, name, IsOtherMode, IsWaterWow, finished, DoSaveImage, saveSerial_});
    }
    if (IsWaterWow)
        controller->UpdateWaterWowModeDateInxml(name);
    SaveFilePath.clear();
}

void SaveStickerOnPostRenderer::Update() {
    BookLandedWrites();
}

void SaveStickerOnPostRenderer::BookLandedWrites() {
    // In the order they were handed in, which is the order the writer lands them.
    while (!pending_.empty() && pending_.front().ticket->finished.load(std::memory_order_acquire)) {
        // Taken out of the queue before anything is decided, so that each `continue` below moves
        // on to the next entry instead of meeting this one again.
        const PendingWrite write = std::move(pending_.front());
        pending_.erase(pending_.begin());
        if (!write.ticket->result) {
            // The old file and its record stay as they were: a half-written picture never replaces a good one.
            engine::Log::Error(kLabel, "the picture", write.path, "was not saved:", write.ticket->result.error());
            continue;
        }
        // A finished painting in the gallery holds its paint alone: its record names the mode whose outline the
        // gallery draws over it.
        if (write.finished &&
            fs::path(write.path).parent_path().filename() == GameUIController::CompletedImageDirectoryname)
            if (engine::Status recorded = game::savedpicture::RecordGalleryMode(write.name, write.mode); !recorded)
                engine::Log::Error(kLabel, "the gallery painting", write.path,
                                   "shows without its outline:", recorded.error());
        GameUIController* controller = GameUIController::Instance.get();
        if (write.serial != saveSerial_ || !controller)
            continue;  // a later save of the picture keeps the books
        // Only now is the finished picture on disk; removing the unfinished copy any earlier could
        // leave neither after a failed write.
        if (write.finished)
            RemoveFile(UnfinishedCopy(write.mode, write.name));
        savingName_ = write.name;
        ApplyBookkeeping(ListFor(*controller, write.mode), write.IsOtherMode, write.IsWaterWow, write.finished,
                         write.keep);
    }
}

void SaveStickerOnPostRenderer::DeleteImageFromSaveFilePath(bool /*IsWaterWow*/) {
    GameUIController* controller = GameUIController::Instance.get();
    CanvasController* canvas = Canvas();
    if (controller && canvas && controller->Islevelcompleted)
        RemoveFile(UnfinishedCopy(controller->CurrentModeType, canvas->SelectedImageName));
}

void SaveStickerOnPostRenderer::ApplyBookkeeping(std::vector<ImageData>& DataList, bool IsOtherMode, bool IsWaterWow,
                                                 bool finished, bool keep) {
    // The name is not a parameter: both callers set savingName_ before they call.
    const std::string& name = savingName_;
    auto it = FindRecord(DataList, name);
    // A finished picture's record is replaced by a fresh one at the end of the list: with A, B, C,
    // finishing B gives A, C, B. A picture without a record gets none here.
    if (finished) {
        if (it != DataList.end()) {
            // The erase invalidates `it`, but `name` refers to savingName_ and not into the list,
            // so it can still be used for the new record.
            DataList.erase(it);
            DataList.emplace_back(name, true, false, 3, false, true);
        }
        return;
    }
    if (it != DataList.end()) {
        if (IsOtherMode && !keep) {
            DataList.erase(it);
            return;
        }
        it->isReset = false;
        CanvasController* canvas = Canvas();
        // A saved painting goes back to half completed, even if it was full before. Own drawings
        // keep these fields, and so does a water picture whose changes were not saved.
        if (!IsOtherMode && (!IsWaterWow || (canvas && canvas->IsDoSaveChangesCalled))) {
            it->isfullcompleted = false;
            it->ishalfcompleted = true;
            it->SequenceNumber = 1;
        }
        return;
    }
    // Only a kept own drawing gains a record here; a painting missing from its list is not added.
    if (IsOtherMode && keep)
        DataList.emplace_back(name, false, true, 1, false, true);
}
