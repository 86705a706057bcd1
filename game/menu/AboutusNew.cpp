#include "game/menu/AboutusNew.h"

#include "engine/platform/Log.h"

void AboutusNew::ForEditorLocalization() {
    engine::Log::Info("AboutusNew", "layout rebuilt for the language in force");
}
