// A component that plays a video into a texture: frames are decoded on a worker thread the player owns (stopped
// and joined before the player goes), the sound plays through the audio system (silent in headless runs), and
// the screen is kept awake while it plays. A sprite renderer or raw image on the same object shows the texture.
//
//   auto& video = object.AddComponent<engine::VideoPlayer>();
//   video.url = path;                       // or SetClip(bytes, name) for a bundle's video
//   video.loopPointReached.Subscribe([](engine::VideoPlayer&) { ... });
//   video.Play();                            // prepares first when needed
//
// Time is video seconds and advances by the frame's unscaled time while playing. In fixed-step runs (tests,
// headless) each frame waits for the decoder to reach the frame it shows, so what is shown never depends on the
// machine's speed; the window front end never waits and shows the newest frame decoded. A missing, damaged or
// non-video source ends with errorReceived, never a wait without end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Bundle;
class VideoWorker;

class VideoPlayer : public Component {
  public:
    VideoPlayer();
    ~VideoPlayer() override;

    // The video file; used when no clip bytes are set.
    std::string url;
    // Sets the video from encoded bytes (a bundle's asset); `name` labels it in errors. Stops what played.
    void SetClip(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string name);
    // The bundle asset `name` as the clip; fails (logged) when the bundle has no such asset.
    Status SetClipFromBundle(const Bundle& bundle, std::string_view name);
    bool hasClip() const { return clip_ != nullptr; }

    bool playOnAwake = false;
    bool isLooping = false;
    // Sound volume, 0 to 1.
    float volume = 1;

    // Opens the source on the worker; prepareCompleted (or errorReceived) follows on a later frame.
    void Prepare();
    bool isPrepared() const { return prepared_; }
    // Plays from the current time; prepares first when needed.
    void Play();
    void Pause();
    // Stops, releases the decoder and goes back to the start; the next Play prepares again.
    void Stop();
    // Goes back to the first frame (it shows on the next frame); keeps playing or paused as it was.
    void SeekToStart();
    // From the start, playing.
    void Replay();

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return prepared_ && !playing_; }
    // Seconds into the video.
    double time() const { return time_; }
    // Seconds; 0 until prepared.
    double length() const { return length_; }
    // Frames shown since the start (or the last seek); the index of the frame on screen plus one.
    long long frame() const { return frame_; }
    int width() const;
    int height() const;
    // The picture, made when prepared (its size is the video's); nullptr before.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // Whether frames wait for the decoder (default: in fixed-step runs).
    bool waitForFrames = false;

    // Raised on the main thread.
    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> started;
    // The end of the video was reached (its last frame stays shown); with isLooping it plays again.
    Event<VideoPlayer&> loopPointReached;
    // The source could not be played; the player stops.
    Event<VideoPlayer&, const std::string&> errorReceived;
    const std::string& lastError() const { return error_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void TakePrepared();
    void ShowFrames();
    void Finish();
    void Fail(const std::string& error);
    void StartSound();
    void StopSound();
    void SetPlaying(bool playing);
    void Release();
    void AttachToRenderers();

    std::shared_ptr<const std::vector<std::uint8_t>> clip_;
    std::string clipName_;
    std::unique_ptr<VideoWorker> worker_;
    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<const AudioClip> sound_;
    VoiceId voice_ = 0;
    bool preparing_ = false, prepared_ = false, playing_ = false, playWhenPrepared_ = false, ended_ = false;
    bool awake_ = false;
    double time_ = 0, length_ = 0;
    long long frame_ = 0;
    std::string error_;
};

}  // namespace engine
