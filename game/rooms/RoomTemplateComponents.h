// The room hub's components and handlers as its bundle's templates name them.
#pragma once

namespace engine {
class BundleTemplateRegistry;
}

void RegisterRoomTemplateComponents(engine::BundleTemplateRegistry& registry);
