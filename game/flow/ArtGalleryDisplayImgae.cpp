#include "game/flow/ArtGalleryDisplayImgae.h"

#include "engine/platform/Log.h"

void ArtGalleryDisplayImgae::OnShareButtonAfterPassword() {
    engine::Log::Info("ArtGalleryDisplayImgae", "share after the gate");
}
void ArtGalleryDisplayImgae::OnPrintButtonAfterPassword() {
    engine::Log::Info("ArtGalleryDisplayImgae", "print after the gate");
}
void ArtGalleryDisplayImgae::SetSelectableObjectWithDelay() {
    engine::Log::Info("ArtGalleryDisplayImgae", "focus the first control");
}
