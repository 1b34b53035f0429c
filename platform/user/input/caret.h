// The caret's part in painting: BeginPaint takes the caret off the window
// it paints and EndPaint puts it back, so that painting never mixes with
// the inverted caret pixels.
#pragma once

#include "user/window/window.h"

namespace orvx::user {

void CaretBeforePaint(Window* w);  // before the update area is taken over
void CaretAfterPaint(Window* w);

}  // namespace orvx::user
