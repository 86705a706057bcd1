// One control a screen's navigator may focus, with where the shared highlight goes when it has the focus.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

struct Explicit_Selectable {
    engine::Ref<engine::Selectable> selectableObject;  // a button, toggle, dropdown or input field
    engine::Ref<engine::GameObject> HighLightParent;   // receives the highlight: the control or a frame around it
    bool IsDropDownChild = false;                      // added for the open list of a dropdown
    float Updated_YPos = 0;                            // vertical offset of the highlight, 0 for none
};
