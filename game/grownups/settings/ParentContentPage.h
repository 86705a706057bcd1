// The settings panel's shop-and-apps content ("ParentContent"): a strip of page buttons over the kids' apps, the
// parents' apps, the shop and the videos pages, each page opened and closed through the panel's tab records.
#pragma once

#include "engine/core/GameObject.h"

class Setting_Panel_New;

namespace game {
// Builds the content under `pages` and hands its page objects to the panel's "KidsApp", "ParentApps", "Shop" and
// "Youtube" records, each with the header's tab object `headerTab` so the header stays lit on every page of the
// content.
engine::GameObject& BuildParentContent(engine::GameObject& pages, Setting_Panel_New& panel,
                                       engine::GameObject& headerTab);
}  // namespace game
