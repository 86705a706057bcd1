// The capture camera: draws a user-interface object into a target of the object's size at its next render and writes
// the image on the file writer's worker: a JPG of the printable worksheet in the data folder, or, for a colour-rain
// result, a PNG "Capture_<ticks>.png" in "colorrain" and "ArtGallery" that joins the gallery. One capture at a time;
// the callback and the gallery entry follow only a write that landed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace game {
struct WriteTicket;
}

class CameraScript : public engine::Component {
  public:
    // The capture camera; the first one made keeps the place.
    static inline engine::Ref<CameraScript> Instance;
    // The capture camera of the scene, made (with its own canvas) when there is none.
    static CameraScript& Ensure();

    std::function<void(const std::string&)> OnScreenCapturedCallBack;  // called once after the JPG is written
    engine::Ref<engine::GameObject> CapturedScreen_Obj;                // what to capture; set before a capture
    bool grab = true;                                                  // the next render is captured
    int x = 0, y = 0;                                                  // origin of the read-back rectangle
    int width = 0, height = 0;
    std::shared_ptr<engine::Texture2D> dummyTexture;  // the captured image
    engine::Ref<engine::GameObject> obj;              // the object being captured
    std::shared_ptr<engine::RenderTexture> rendertex;
    std::string CapturedImage_path;  // the last written file

    // The JPG capture of `CapturedScreen_Obj`; false (logged) while another capture is under way or without an
    // object to capture.
    bool loadScreenForCapture(std::function<void(const std::string&)> onCaptureCallBack);
    // The PNG capture of `CapturedScreen_Obj`: the texture, filled after the next render; none (logged) when it
    // cannot start.
    std::shared_ptr<engine::Texture2D> CaptureFinalImageForColorRainMode();
    void DeactiveCamera();
    // Deletes the worksheet JPG of the current name when it exists.
    void Delete_capturedScreen();

    // The worksheet JPG's path: the data folder and "CurrentActiveFile" (default "Child 1"), blanks as "_".
    static std::string WorksheetPath();
    // "Capture_" and the local time in 100-nanosecond ticks since the start of the year 1.
    static std::string CaptureName();
    bool busy() const { return active_; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Update() override;

  private:
    bool SetUp();
    void Capture();
    void Landed();

    bool active_ = false;  // from set-up to DeactiveCamera
    bool colourRain_ = false;
    std::string pendingName_;
    std::shared_ptr<game::WriteTicket> write_;
};
