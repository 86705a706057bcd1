// The four ways a key can move the keyboard focus.
#pragma once

enum class DIRECTION { left = 0, right = 1, up = 2, down = 3 };
