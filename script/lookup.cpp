// Finding the windows a script names, and reading their class names and
// texts, through window enumeration.
#include "driver.h"

#include <cstdio>
#include <cstring>

namespace orvx::script::driver {
namespace {

// Top-level windows of this thread, by class and optionally by title;
// only visible ones count.
struct WindowQuery {
    const char* className;
    const std::string* title;
    HWND found;
};

BOOL CALLBACK MatchTopLevel(HWND hwnd, LPARAM param) {
    WindowQuery* query = reinterpret_cast<WindowQuery*>(param);
    if (!IsWindowVisible(hwnd)) return TRUE;
    if (!SameTextIgnoringCase(ClassName(hwnd), query->className)) return TRUE;
    if (query->title && WindowText(hwnd) != *query->title) return TRUE;
    query->found = hwnd;
    return FALSE;
}

// The dialog class of message boxes.
constexpr const char* kBoxClass = "#32770";

// The library's bitmap buttons draw their caption and keep their window
// text empty; they answer this library message (WM_GETRECORDCAPTION of
// controls/control.h) with the caption, as WM_GETTEXT does with a text.
constexpr const char* kBitmapButtonClass = "TBitBtn";
constexpr UINT kGetRecordCaption = 0x8008;

// What a step that names a window by its text compares: the window text,
// or a bitmap button's caption.
std::string ShownText(HWND hwnd) {
    std::string text = WindowText(hwnd);
    if (!text.empty() || !SameTextIgnoringCase(ClassName(hwnd), kBitmapButtonClass)) return text;
    char caption[512];
    LRESULT length = SendMessageA(hwnd, kGetRecordCaption, sizeof caption, reinterpret_cast<LPARAM>(caption));
    return length > 0 && static_cast<size_t>(length) < sizeof caption ? std::string(caption, length) : text;
}

// Descendants of a window: by exact text, by control id, or every text of
// one class (to read a message box's message).
struct ChildQuery {
    const std::string* text;
    int id;
    const char* className;
    std::vector<std::string>* texts;
    HWND found;
};

BOOL CALLBACK MatchChild(HWND hwnd, LPARAM param) {
    ChildQuery* query = reinterpret_cast<ChildQuery*>(param);
    if (query->texts) {
        if (SameTextIgnoringCase(ClassName(hwnd), query->className)) query->texts->push_back(WindowText(hwnd));
        return TRUE;
    }
    if (query->text ? ShownText(hwnd) == *query->text : GetDlgCtrlID(hwnd) == query->id) {
        query->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK MatchChildClass(HWND hwnd, LPARAM param) {
    ChildQuery* query = reinterpret_cast<ChildQuery*>(param);
    if (!SameTextIgnoringCase(ClassName(hwnd), query->className)) return TRUE;
    query->found = hwnd;
    return FALSE;
}

}  // namespace

bool SameTextIgnoringCase(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string WindowText(HWND hwnd) {
    int length = GetWindowTextLengthA(hwnd);
    if (length <= 0) return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(hwnd, &text[0], length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

std::string ClassName(HWND hwnd) {
    char name[256];
    int length = GetClassNameA(hwnd, name, static_cast<int>(sizeof(name)));
    return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

HWND FindThreadWindow(const char* className, const std::string* title) {
    WindowQuery query{className, title, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), MatchTopLevel, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

HWND FindBox(const std::string& caption) { return FindThreadWindow(kBoxClass, &caption); }

HWND FindChild(HWND parent, const Step& step) {
    ChildQuery query{step.byId ? nullptr : &step.text, static_cast<int>(step.num[0]), nullptr, nullptr, nullptr};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

HWND FindChildOfClass(HWND parent, const char* className) {
    ChildQuery query{nullptr, 0, className, nullptr, nullptr};
    EnumChildWindows(parent, MatchChildClass, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

std::string NoChild(const Step& step) {
    return "the window has no child " + (step.byId ? "with id " + std::to_string(step.num[0]) : Quoted(step.text));
}

std::vector<std::string> ChildTexts(HWND parent, const char* className) {
    std::vector<std::string> texts;
    ChildQuery query{nullptr, 0, className, &texts, nullptr};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&query));
    return texts;
}

}  // namespace orvx::script::driver
