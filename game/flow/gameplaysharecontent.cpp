#include "game/flow/gameplaysharecontent.h"

#include "engine/platform/Log.h"

void gameplaysharecontent::OnDeleteButtonAfterPassword() {
    engine::Log::Info("gameplaysharecontent", "delete after the gate");
}
void gameplaysharecontent::OnShareButtonAfterPassword() {
    engine::Log::Info("gameplaysharecontent", "share after the gate");
}
void gameplaysharecontent::OnPrintButtonAfterPassword() {
    engine::Log::Info("gameplaysharecontent", "print after the gate");
}
void gameplaysharecontent::NewDisableContent() {
    engine::Log::Info("gameplaysharecontent", "hide the panel");
}
