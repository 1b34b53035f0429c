// The menu steps of a session: open-menu, choose-menu, expect-menu-item
// and expect-menu-closed. They find the window's bar with GetMenu, the open
// drop-downs as "#32768" windows of this thread (MN_GETHMENU names each
// one's menu), items by their caption as shown (without '&' and without
// the part after a tab), and click them through SendInput, so the menu
// loop sees real input on every platform.
#include "driver.h"

namespace orvx::script::driver {
namespace {

constexpr UINT kGetMenuOfDropDown = 0x01E1;  // MN_GETHMENU

// The caption as the menu shows it.
std::string Shown(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t') break;
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        else if (text[i] == '&') continue;
        out += text[i];
    }
    return out;
}

int ItemWithCaption(HMENU menu, const std::string& caption) {
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[256] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        if (Shown(text) == Shown(caption)) return i;
    }
    return -1;
}

// The visible drop-downs of this thread, the topmost (newest) first.
std::vector<HWND> DropDowns() {
    std::vector<HWND> found;
    for (HWND h = FindWindowExA(nullptr, nullptr, "#32768", nullptr); h;
         h = FindWindowExA(nullptr, h, "#32768", nullptr))
        if (IsWindowVisible(h) && GetWindowThreadProcessId(h, nullptr) == GetCurrentThreadId()) found.push_back(h);
    return found;
}

// The open drop-down that shows an item with the caption, newest first.
bool FindShown(const std::string& caption, HMENU* menu, int* item) {
    for (HWND d : DropDowns()) {
        auto m = reinterpret_cast<HMENU>(SendMessageA(d, kGetMenuOfDropDown, 0, 0));
        if (!m) continue;
        int i = ItemWithCaption(m, caption);
        if (i >= 0) {
            *menu = m;
            *item = i;
            return true;
        }
    }
    return false;
}

bool ClickAt(const RECT& r, std::string& why) {
    const int sx = GetSystemMetrics(SM_CXSCREEN), sy = GetSystemMetrics(SM_CYSCREEN);
    INPUT in[3] = {};
    for (INPUT& i : in) {
        i.type = INPUT_MOUSE;
        i.mi.dx = static_cast<LONG>((static_cast<long long>((r.left + r.right) / 2) * 65536 + sx - 1) / sx);
        i.mi.dy = static_cast<LONG>((static_cast<long long>((r.top + r.bottom) / 2) * 65536 + sy - 1) / sy);
    }
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    if (SendInput(3, in, sizeof(INPUT)) != 3) {
        why = "SendInput failed with error " + std::to_string(GetLastError());
        return false;
    }
    return true;
}

bool ClickItem(HWND window, HMENU menu, int item, std::string& why) {
    RECT r;
    if (!GetMenuItemRect(window, menu, static_cast<UINT>(item), &r)) {
        why = "the item has no place on the screen";
        return false;
    }
    return ClickAt(r, why);
}

std::string StateMismatch(HMENU menu, int item, const std::string& want) {
    UINT state = GetMenuState(menu, static_cast<UINT>(item), MF_BYPOSITION);
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoA(menu, static_cast<UINT>(item), TRUE, &info);
    bool checked = (state & MF_CHECKED) != 0, grayed = (state & MF_GRAYED) != 0;
    bool radio = checked && (info.fType & MFT_RADIOCHECK);
    bool ok = want == "checked"     ? checked && !radio
              : want == "unchecked" ? !checked
              : want == "radio"     ? radio
              : want == "grayed"    ? grayed
                                    : !grayed;
    if (ok) return "";
    std::string is = radio ? "radio-checked" : checked ? "checked" : "unchecked";
    return "the item is " + is + (grayed ? " and grayed" : " and enabled") + ", expected " + want;
}

// How far open-menu has come: the step's index and the captions clicked.
size_t openStep = static_cast<size_t>(-1);
size_t openedLevels = 0;

}  // namespace

MenuResult RunMenuStep(HWND window, const Step& step, size_t index, std::string& why) {
    switch (step.op) {
    case Op::OpenMenu: {
        if (openStep != index) {
            openStep = index;
            openedLevels = 0;
        }
        if (openedLevels == 0) {
            HMENU bar = GetMenu(window);
            int item = bar && IsMenu(bar) ? ItemWithCaption(bar, step.captions[0]) : -1;
            if (item < 0) {
                why = "the window's menu bar has no item " + Quoted(step.captions[0]);
                return MenuResult::Failed;
            }
            if (!ClickItem(window, bar, item, why)) return MenuResult::Failed;
            openedLevels = 1;
            return step.captions.size() == 1 ? MenuResult::Acted : MenuResult::Pending;
        }
        // Each further caption is an item of the drop-down that opened last.
        HMENU menu = nullptr;
        int item = -1;
        if (!FindShown(step.captions[openedLevels], &menu, &item)) return MenuResult::Pending;
        if (!GetSubMenu(menu, item)) {
            why = Quoted(step.captions[openedLevels]) + " opens no submenu (use choose-menu)";
            return MenuResult::Failed;
        }
        if (!ClickItem(nullptr, menu, item, why)) return MenuResult::Failed;
        ++openedLevels;
        return openedLevels == step.captions.size() ? MenuResult::Acted : MenuResult::Pending;
    }
    case Op::ChooseMenu: {
        HMENU menu = nullptr;
        int item = -1;
        if (!FindShown(step.text, &menu, &item)) return MenuResult::Pending;
        if (GetMenuState(menu, static_cast<UINT>(item), MF_BYPOSITION) & MF_GRAYED) {
            why = "the item " + Quoted(step.text) + " is grayed";
            return MenuResult::Failed;
        }
        return ClickItem(nullptr, menu, item, why) ? MenuResult::Acted : MenuResult::Failed;
    }
    case Op::ExpectMenuItem: {
        HMENU menu = nullptr;
        int item = -1;
        if (!FindShown(step.text, &menu, &item)) return MenuResult::Pending;
        if (!step.hasText2) return MenuResult::Done;
        why = StateMismatch(menu, item, step.text2);
        return why.empty() ? MenuResult::Done : MenuResult::Failed;
    }
    case Op::ExpectMenuClosed:
        return DropDowns().empty() ? MenuResult::Done : MenuResult::Pending;
    default:
        why = "not a menu step";
        return MenuResult::Failed;
    }
}

}  // namespace orvx::script::driver
