// Shared pieces of the control and form tests: a plain child-window record.
// Pumps, input, message boxes and the recorder come from tests/support/.
#pragma once

#include "orvalis.h"
#include "tests/support/message_box.h"
#include "tests/support/pump.h"

namespace fixtures {

// A record for a plain system-class child window ("Static" by default).
inline orvalis::TControl* NewChild(int left, int top, int width, int height, const char* cls = "Static",
                                   unsigned style = WS_CHILD | WS_VISIBLE) {
    return new orvalis::TControl(cls, "", "", left, top, width, height, style, 0, nullptr);
}

// The kit's names under the ones tests of these folders were written with.
using testsupport::BoxAnswerer;
using testsupport::HasText;
using testsupport::SeenBox;
inline void Pump() { testsupport::PumpUntilIdle(); }

}  // namespace fixtures
