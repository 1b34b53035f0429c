// MessageBeep and ShowCursor's display count.
#include "user/system/cursor_count.h"

#include "winapi/user.h"

#include <atomic>

namespace orvx::user {
namespace {

// A mouse is always there (SM_MOUSEPRESENT), so the count starts at 0.
std::atomic<int> displayCount{0};

}  // namespace

int CursorDisplayCount() { return displayCount.load(); }

}  // namespace orvx::user

// Windows plays the sound asynchronously and returns at once; any value
// of uType plays some sound, so none is refused.
BOOL MessageBeep(UINT uType) {
    (void)uType;
    return TRUE;
}

int ShowCursor(BOOL bShow) { return bShow ? ++orvx::user::displayCount : --orvx::user::displayCount; }
