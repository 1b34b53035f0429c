// "MDICLIENT": the client window of an MDI frame, as far as windows without
// MDI children need it. It is created as a child (WS_CHILD, usually with
// WS_CLIPCHILDREN) with a CLIENTCREATESTRUCT as its creation parameter,
// keeps the window menu and first child id from it, paints the application
// workspace colour (its class brush) and leaves the rest to DefWindowProcA.
// Difference from Windows: MDI children (WM_MDICREATE, WS_EX_MDICHILD) are
// not made yet; WM_MDICREATE fails with a null result.
#include "comctl/controls.h"

namespace orvx::comctl {
namespace {

struct MdiState {
    HANDLE windowMenu = nullptr;
    UINT firstChildId = 0;
    HWND active = nullptr;  // the active MDI child; there are none yet
};

}  // namespace

LRESULT CALLBACK MdiClientProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* s = StateOf<MdiState>(hwnd);
    switch (msg) {
    case WM_CREATE: {
        // A missing CLIENTCREATESTRUCT counts as one with no window menu
        // and child ids from 0, rather than a fault.
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
        auto* client = static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams);
        s = new MdiState;
        if (client) {
            s->windowMenu = client->hWindowMenu;
            s->firstChildId = client->idFirstChild;
        }
        SetWindowLongPtrA(hwnd, kStateSlot, reinterpret_cast<LONG_PTR>(s));
        return 0;
    }
    case WM_MDIGETACTIVE:
        // The maximized flag is written only for an active child.
        if (!s || !s->active) return 0;
        if (lp) *reinterpret_cast<BOOL*>(lp) = FALSE;
        return reinterpret_cast<LRESULT>(s->active);
    case WM_MDICREATE:
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrA(hwnd, kStateSlot, 0);
        delete s;
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace orvx::comctl
