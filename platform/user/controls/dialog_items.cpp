// The functions on a dialog's controls by id (their text as a number, the
// check state of buttons, messages to them) and the order the keyboard
// moves the focus in: the tab order over WS_TABSTOP controls and the
// groups WS_GROUP starts, both descending into WS_EX_CONTROLPARENT
// children.
#include "user/controls/common.h"
#include "user/controls/dialog_internal.h"

#include "winapi/kernel.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace orvx::user::controls {
namespace {

bool Usable(HWND c) {
    DWORD style = Style(c);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The controls of the dialog in creation order, a WS_EX_CONTROLPARENT
// child standing for its own controls (when it is visible and enabled).
void CollectControls(HWND parent, std::vector<HWND>* out) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if ((ExStyle(c) & WS_EX_CONTROLPARENT) && GetWindow(c, GW_CHILD)) {
            if (Usable(c)) CollectControls(c, out);
            continue;
        }
        out->push_back(c);
    }
}

int IndexOf(const std::vector<HWND>& list, HWND c) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == c) return static_cast<int>(i);
    return -1;
}

// Parses the text of GetDlgItemInt: blanks, a minus sign for a signed
// value, digits, blanks. False for anything else or a value out of range.
bool ParseNumber(const char* text, bool isSigned, long long* value) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (isSigned && *p == '-') {
        negative = true;
        ++p;
    }
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    unsigned long long v = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        v = v * 10 + static_cast<unsigned>(*p - '0');
        if (v > 0xFFFFFFFFull) return false;
    }
    while (*p == ' ' || *p == '\t') ++p;
    if (*p) return false;
    long long signedValue = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    if (isSigned && (signedValue > INT_MAX || signedValue < INT_MIN)) return false;
    *value = signedValue;
    return true;
}

}  // namespace
}  // namespace orvx::user::controls

using namespace orvx::user::controls;

LRESULT SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    return item ? SendMessageA(item, Msg, wParam, lParam) : 0;
}

UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned) {
    if (lpTranslated) *lpTranslated = FALSE;
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    if (!item) return 0;
    char text[64] = "";
    GetWindowTextA(item, text, sizeof text);
    long long value = 0;
    if (!ParseNumber(text, bSigned != FALSE, &value)) return 0;
    if (lpTranslated) *lpTranslated = TRUE;
    return static_cast<UINT>(value);
}

BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned) {
    char text[16];
    if (bSigned) std::snprintf(text, sizeof text, "%d", static_cast<int>(uValue));
    else std::snprintf(text, sizeof text, "%u", uValue);
    return SetDlgItemTextA(hDlg, nIDDlgItem, text);
}

BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck) {
    HWND item = GetDlgItem(hDlg, nIDButton);
    if (!item) return FALSE;
    SendMessageA(item, BM_SETCHECK, uCheck, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int nIDButton) {
    return static_cast<UINT>(SendDlgItemMessageA(hDlg, nIDButton, BM_GETCHECK, 0, 0));
}

// Every child whose id lies in the range is set, checked or cleared.
BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    for (HWND c = GetWindow(hDlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        int id = GetDlgCtrlID(c);
        if (id < nIDFirstButton || id > nIDLastButton) continue;
        SendMessageA(c, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

// Without a control the search starts before the first control (after the
// last one going back); with no other tab stop the control itself comes
// back.
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::vector<HWND> list;
    CollectControls(hDlg, &list);
    int n = static_cast<int>(list.size());
    if (n == 0) return hCtl;
    int at = hCtl ? IndexOf(list, hCtl) : -1;
    if (at < 0) at = bPrevious ? 0 : n - 1;
    int step = bPrevious ? n - 1 : 1;
    for (int k = 1, i = (at + step) % n; k <= n; ++k, i = (i + step) % n) {
        HWND c = list[i];
        if (Usable(c) && (Style(c) & WS_TABSTOP)) return c;
    }
    return hCtl;
}

// The group of a control runs from the nearest WS_GROUP control at or
// before it to the control before the next WS_GROUP; the search goes round
// within it over visible, enabled controls.
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::vector<HWND> list;
    CollectControls(hDlg, &list);
    int n = static_cast<int>(list.size());
    if (n == 0) return hCtl;
    int at = hCtl ? IndexOf(list, hCtl) : -1;
    if (at < 0) at = bPrevious ? n - 1 : 0;
    int first = at;
    while (first > 0 && !(Style(list[first]) & WS_GROUP)) --first;
    int last = at;
    while (last + 1 < n && !(Style(list[last + 1]) & WS_GROUP)) ++last;
    int size = last - first + 1;
    int step = bPrevious ? size - 1 : 1;
    for (int k = 1, i = (at - first + step) % size; k < size; ++k, i = (i + step) % size)
        if (Usable(list[first + i])) return list[first + i];
    return hCtl;
}
