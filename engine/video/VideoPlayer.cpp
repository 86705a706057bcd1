/*
 * Plays a video on the main thread from frames that a worker thread decodes. Prepare makes the
 * worker; Update polls it through TakePrepared until its facts arrive, then advances time_ and
 * lets ShowFrames put the newest frame due into the texture. SetPlaying keeps the screen hold and
 * the sound in step with playing_, and Release gives up the hold, the voice and the worker
 * together. Time follows the frame clock and not the sound: a voice starts at time_ and then runs
 * by itself. Event handlers may call back into the player, so its state is tested again after an
 * event.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ScreenSleep.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoWorker.h"

namespace engine {
namespace {

constexpr const char* kLabel = "VideoPlayer";

}  // namespace

VideoPlayer::VideoPlayer() {
    if (Runtime* runtime = Runtime::TryCurrent())
        waitForFrames = runtime->options().fixedStep;
}

VideoPlayer::~VideoPlayer() {
    Release();
}

void VideoPlayer::SetClip(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string name) {
    // Prepare does nothing while a worker exists, so the old one has to go before the new bytes
    // can be opened.
    Stop();
    clip_ = std::move(bytes);
    clipName_ = std::move(name);
}

Status VideoPlayer::SetClipFromBundle(const Bundle& bundle, std::string_view name) {
    const BundleAsset* asset = bundle.Find(name);
    if (!asset) {
        std::string error = "bundle " + bundle.name() + " has no video " + std::string(name);
        Log::Error(kLabel, error);
        return Status::Fail(error);
    }
    // Copies the asset's bytes, so playback does not depend on the bundle staying loaded.
    SetClip(std::make_shared<const std::vector<std::uint8_t>>(asset->bytes), bundle.name() + "/" + asset->path);
    return Status::Ok();
}

int VideoPlayer::width() const {
    return texture_ ? texture_->width() : 0;
}

int VideoPlayer::height() const {
    return texture_ ? texture_->height() : 0;
}

void VideoPlayer::Prepare() {
    if (worker_)
        return;
    VideoDecoder::Source source;
    if (clip_) {
        source.bytes = clip_;
        source.label = clipName_;
    } else {
        source.file = url;
        source.label = url.empty() ? "video" : url;
    }
    error_.clear();
    preparing_ = true;
    prepared_ = false;
    ended_ = false;
    time_ = 0;
    frame_ = 0;
    worker_ = std::make_unique<VideoWorker>(std::move(source));
}

void VideoPlayer::Play() {
    if (!worker_)
        Prepare();
    if (!prepared_) {
        // Only notes the wish while the source is opening; TakePrepared starts playback once the
        // facts are there, unless Pause or Stop clears the flag first.
        playWhenPrepared_ = true;
        return;
    }
    if (ended_) {
        Replay();
        return;
    }
    SetPlaying(true);
}

void VideoPlayer::Pause() {
    playWhenPrepared_ = false;
    SetPlaying(false);
}

void VideoPlayer::Stop() {
    playWhenPrepared_ = false;
    SetPlaying(false);
    Release();
    time_ = 0;
    frame_ = 0;
    ended_ = false;
}

void VideoPlayer::SeekToStart() {
    if (!worker_)
        return;
    worker_->Rewind();
    time_ = 0;
    frame_ = 0;
    ended_ = false;
    if (playing_) {
        // StartSound would resume a voice that still plays at its old place, so that voice is
        // dropped and a new one starts at time 0.
        StopSound();
        StartSound();
    }
}

void VideoPlayer::Replay() {
    SeekToStart();
    if (!prepared_) {
        Play();
        return;
    }
    SetPlaying(true);
}

void VideoPlayer::SetPlaying(bool playing) {
    // Leaving when nothing changes keeps each screen Hold paired with one Release, and raises
    // started once per start.
    if (playing == playing_)
        return;
    playing_ = playing;
    if (playing) {
        if (Runtime::TryCurrent())
            ScreenSleep::Instance().Hold();
        StartSound();
        started.Invoke(*this);
    } else {
        if (Runtime::TryCurrent())
            ScreenSleep::Instance().Release();
        if (voice_)
            AudioSystem::Instance().SetPaused(voice_, true);
    }
}

void VideoPlayer::StartSound() {
    if (!sound_ || !Runtime::TryCurrent())
        return;
    AudioSystem& audio = AudioSystem::Instance();
    if (voice_ && audio.IsPlaying(voice_)) {
        audio.SetVolume(voice_, volume);
        audio.SetPaused(voice_, false);
        return;
    }
    voice_ = 0;
    // The sound may be shorter than the picture: at 9 s of a video with 8 s of sound, no voice is
    // started.
    if (time_ >= sound_->length())
        return;
    VoiceSettings settings;
    settings.volume = volume;
    settings.startAt = time_;
    voice_ = audio.Play(sound_, settings);
}

void VideoPlayer::StopSound() {
    if (voice_ && Runtime::TryCurrent())
        AudioSystem::Instance().Stop(voice_);
    voice_ = 0;
}

// Can run repeatedly: a second call finds playing_ false, no voice and no worker. Joining blocks
// until the decoder call in progress returns. The texture is kept, so the last picture stays
// visible.
void VideoPlayer::Release() {
    if (playing_) {
        playing_ = false;
        if (Runtime::TryCurrent())
            ScreenSleep::Instance().Release();
    }
    StopSound();
    worker_.reset();  // joins the decoding thread
    preparing_ = false;
    prepared_ = false;
}

void VideoPlayer::Awake() {
    awake_ = true;
}

void VideoPlayer::Start() {
    if (playOnAwake && !worker_)
        Play();
}

void VideoPlayer::TakePrepared() {
    std::string error;
    auto info = worker_->TakeInfo(waitForFrames, error);
    if (!error.empty()) {
        Fail(error);
        return;
    }
    if (!info)
        return;
    preparing_ = false;
    prepared_ = true;
    length_ = info->duration;
    // A texture of the right size is reused, so renderers that hold it need no new attachment;
    // another size needs a new texture.
    if (!texture_ || texture_->width() != info->width || texture_->height() != info->height) {
        texture_ = Texture2D::Create(info->width, info->height);
        texture_->SetName("Video " + (clip_ ? clipName_ : url));
        texture_->SetWrapMode(TextureWrapMode::Clamp);
        AttachToRenderers();
    }
    sound_.reset();
    if (!info->audio.samples.empty())
        sound_ = AudioClip::FromSamples(clip_ ? clipName_ : url, info->audio.samples, info->audio.channels,
                                        info->audio.frequency);
    // Raised before the wish to play is tested: a handler that calls Pause or Stop clears the
    // flag, and playback does not start.
    prepareCompleted.Invoke(*this);
    if (playWhenPrepared_) {
        playWhenPrepared_ = false;
        SetPlaying(true);
    }
}

void VideoPlayer::AttachToRenderers() {
    // The texture shows through a sprite renderer or raw image on the player's object, when there is one.
    if (auto* renderer = gameObject().GetComponent<SpriteRenderer>())
        renderer->SetSprite(Sprite::Create(
            texture_, {0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())},
            {0.5f, 0.5f}));
    if (auto* image = gameObject().GetComponent<RawImage>())
        image->SetTexture(texture_);
}

void VideoPlayer::ShowFrames() {
    VideoFrame shown;
    VideoWorker::Taken taken = worker_->TakeUpTo(time_, waitForFrames, shown);
    if (taken.frame && texture_) {
        // Swapping hands the decoded pixels over without a copy. frame_ grows by one per picture
        // shown, even when several decoded frames were due.
        texture_->mutablePixelData().swap(shown.pixels);
        texture_->PixelsChanged();
        ++frame_;
    }
    if (!taken.error.empty()) {
        Fail(taken.error);
        return;
    }
    if (taken.end) {
        const double last = worker_->lastFrameTime();
        // The last picture stays for its remaining time: with a length of 10 s and a last frame at
        // 9.96 s, the end comes at 10 s. Without a stated length it comes at the last frame's
        // time.
        const double end = length_ > 0 ? length_ : last;
        if (time_ >= end)
            Finish();
    }
}

void VideoPlayer::Finish() {
    time_ = length_ > 0 ? length_ : time_;
    ended_ = true;
    SetPlaying(false);
    StopSound();
    Log::Info(kLabel, clip_ ? clipName_ : url, "ended");
    loopPointReached.Invoke(*this);
    // A loopPointReached handler may have called Stop, which removes the worker, or started
    // playback itself; neither may be followed by another replay.
    if (isLooping && worker_ && !playing_)
        Replay();
}

void VideoPlayer::Fail(const std::string& error) {
    error_ = error;
    playWhenPrepared_ = false;
    // Released before the event, so a handler can set another source and call Play at once.
    Release();
    Log::Error(kLabel, error);
    errorReceived.Invoke(*this, error);
}

void VideoPlayer::Update() {
    if (!worker_)
        return;
    if (preparing_) {
        TakePrepared();
        // Still opening, failed, or stopped by a handler; in the last two cases worker_ may be
        // gone.
        if (!prepared_)
            return;
    }
    if (playing_) {
        time_ += Runtime::Current().clock().unscaledDeltaTime;
        ShowFrames();
    } else if (frame_ == 0 && prepared_ && worker_) {
        // Paused or not started: the first frame still shows once it is there.
        ShowFrames();
    }
}

void VideoPlayer::OnDisable() {
    Pause();
}

void VideoPlayer::OnDestroy() {
    Release();
}

}  // namespace engine
