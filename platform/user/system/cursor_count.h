// The cursor's display count that ShowCursor keeps (beep_and_cursor.cpp),
// read by the display link, which shows no cursor while it is below 0.
#pragma once

namespace orvx::user {

int CursorDisplayCount();

}  // namespace orvx::user
