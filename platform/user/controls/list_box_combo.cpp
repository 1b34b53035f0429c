// The mouse on the list a drop-down combo box shows: the list holds the
// mouse while it is down, the item under the pointer is selected as it
// moves, releasing the button over an item chooses it, and a press outside
// the list dismisses it. A press on the list's own scroll bar scrolls it.
#include "user/controls/combo_box_internal.h"
#include "user/controls/common.h"
#include "user/controls/list_box_internal.h"

namespace orvx::user::controls::list_box {
namespace {

bool InClient(HWND w, POINT p) {
    RECT c = ClientArea(w);
    return PtInRect(&c, p) != FALSE;
}

void Hover(State& s, HWND w, POINT p) {
    if (Count(s) == 0) return;
    int index = ItemAt(s, w, p, nullptr);
    if (index == s.selected) return;
    SelectOnly(s, w, index);
    MoveCaret(s, w, index);
}

}  // namespace

bool DroppedFromCombo(const State& s) { return (s.style & LBS_COMBOBOX) && !(s.style & WS_CHILD); }

bool ComboListMouse(State& s, HWND w, UINT msg, LPARAM lp) {
    POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    switch (msg) {
    case WM_MOUSEMOVE:
        if (InClient(w, p)) Hover(s, w, p);
        else if (s.tracking && p.y < 0) SetTop(s, w, s.top - 1);
        else if (s.tracking && p.y >= Height(ClientArea(w))) SetTop(s, w, s.top + 1);
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (InClient(w, p)) {
            Hover(s, w, p);
            s.tracking = true;
            return true;
        }
        POINT screen = p;
        ClientToScreen(w, &screen);
        LPARAM at = MAKELPARAM(screen.x, screen.y);
        if (SendMessageA(w, WM_NCHITTEST, 0, at) == HTVSCROLL) {
            s.scrolling = true;
            SendMessageA(w, WM_NCLBUTTONDOWN, HTVSCROLL, at);
            s.scrolling = false;
            if (IsWindowVisible(w)) SetCapture(w);
            return true;
        }
        ComboListDismissed(s.owner);
        return true;
    }
    case WM_LBUTTONUP:
        s.tracking = false;
        ComboListButtonUp(s.owner);
        if (InClient(w, p) && Count(s) > 0) ComboListChose(s.owner);
        return true;
    case WM_CAPTURECHANGED:
        s.tracking = false;
        ComboListButtonUp(s.owner);
        if (!s.scrolling && reinterpret_cast<HWND>(lp) != w && IsWindowVisible(w)) ComboListDismissed(s.owner);
        return true;
    default:
        return false;
    }
}

}  // namespace orvx::user::controls::list_box
