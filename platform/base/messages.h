// Kinds of messages, as the input code and the modal loops (menus, moving
// and sizing) tell them apart.
#pragma once

#include "winapi/user.h"

namespace orvx::base {

// A mouse message of the client area (WM_MOUSEFIRST to WM_MOUSELAST) or of
// the non-client area (WM_NCMOUSEMOVE to WM_NCMBUTTONDBLCLK).
constexpr bool IsMouseMessage(UINT msg) {
    return (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK);
}

constexpr bool IsKeyMessage(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }

// A message of an X button (WM_XBUTTON* and WM_NCXBUTTON*).
constexpr bool IsXButtonMessage(UINT msg) {
    return (msg >= WM_XBUTTONDOWN && msg <= WM_XBUTTONDBLCLK) || (msg >= WM_NCXBUTTONDOWN && msg <= WM_NCXBUTTONDBLCLK);
}

// A mouse button going down: the press or the double click of any button,
// in the client or the non-client area.
constexpr bool IsButtonDown(UINT msg) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
    case WM_NCXBUTTONDOWN:
    case WM_NCXBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

}  // namespace orvx::base
