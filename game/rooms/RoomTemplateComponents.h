// The room hub's components and handlers as its bundle's templates name them.
#pragma once

namespace engine {
class BundleTemplateRegistry;
}

namespace game {
void RegisterRoomTemplateComponents(engine::BundleTemplateRegistry& registry);
}  // namespace game
