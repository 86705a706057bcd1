#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depth_(depth), format_(format) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, int antiAliasing) {
    return Graphics::AcquireTemporary(width, height, depth, antiAliasing);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& target) {
    Graphics::ReleaseTemporary(target);
}

void RenderTexture::SetAntiAliasing(int samples) {
    int valid = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 1;
    if (valid != samples) Log::Warning("RenderTexture", "unsupported sample count", samples, "using", valid);
    if (valid == samples_) return;
    PrepareForRead();
    samples_ = valid;
    sampleBuffer_.clear();
    sampleBuffer_.shrink_to_fit();
    PixelsChanged();
}

void RenderTexture::Resize(int width, int height) {
    ResizeStorage(width, height);
    resolveNeeded_ = false;
    if (samples_ > 1) sampleBuffer_.assign(static_cast<size_t>(this->width()) * this->height() * samples_, Color32{});
}

void RenderTexture::Clear(Color32 color) {
    std::fill(storage().begin(), storage().end(), color);
    if (samples_ > 1) sampleBuffer_.assign(static_cast<size_t>(width()) * height() * samples_, color);
    resolveNeeded_ = false;
}

Color32* RenderTexture::sampleData() {
    if (samples_ == 1) return storage().data();
    size_t want = static_cast<size_t>(width()) * height() * samples_;
    if (sampleBuffer_.size() != want) PixelsChanged();
    return sampleBuffer_.data();
}

void RenderTexture::PixelsChanged() {
    resolveNeeded_ = false;
    if (samples_ == 1) return;
    const auto& pixels = storage();
    sampleBuffer_.resize(pixels.size() * samples_);
    Color32* out = sampleBuffer_.data();
    for (const Color32& p : pixels)
        for (int s = 0; s < samples_; ++s) *out++ = p;
}

void RenderTexture::PrepareForRead() const {
    if (!resolveNeeded_) return;
    resolveNeeded_ = false;
    auto& pixels = storage();
    const Color32* in = sampleBuffer_.data();
    const int n = samples_;
    const int shift = n == 8 ? 3 : n == 4 ? 2 : 1;
    const int half = n / 2;
    for (Color32& p : pixels) {
        int r = 0, g = 0, b = 0, a = 0;
        for (int s = 0; s < n; ++s) {
            r += in[s].r;
            g += in[s].g;
            b += in[s].b;
            a += in[s].a;
        }
        in += n;
        p = Color32(static_cast<std::uint8_t>((r + half) >> shift), static_cast<std::uint8_t>((g + half) >> shift),
                    static_cast<std::uint8_t>((b + half) >> shift), static_cast<std::uint8_t>((a + half) >> shift));
    }
}

}  // namespace engine
