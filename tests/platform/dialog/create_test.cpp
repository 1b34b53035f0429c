// Dialogs made from templates in memory: the controls the template names,
// their places in dialog units of the template's font, the font each gets,
// the messages the dialog procedure sees while the dialog is made, the
// focus WM_INITDIALOG's answer gives, and the templates that fail.
#include "tests/support/dialog_template.h"
#include "tests/support/msg_log.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::DialogTemplateWriter;

// Writes dialog templates into memory with DialogTemplateWriter, passes them to the dialog
// creation calls and reads the resulting windows back with ordinary window calls. Callbacks hand
// their results out through two file-level pointers: RecordingDialog writes to the Recorder that
// recorder points at, and DataProc stores what WM_CREATE brought in createParams. Both are set
// before the create call, because the messages they catch are sent inside it. UnitsOf measures the
// dialog units from the font, so that layout is checked without relying on MapDialogRect alone.
constexpr int kEdit = 101, kOk = IDOK, kCancel = IDCANCEL, kLabel = 102, kCheck = 103;

// A small dialog: a label, an edit, a check box and two push buttons.
DialogTemplateWriter SmallDialog(bool extended, DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME) {
    // Position and size are in dialog units, and the size is that of the client area, without
    // caption and frame.
    DialogTemplateWriter t(style, 10, 10, 180, 90, "Small", extended);
    t.Font(8, "MS Shell Dlg");
    // The label comes first but has no WS_TABSTOP, so the edit after it is the first tab stop.
    // InitDialogSequenceAndFocus depends on this, and the layout test depends on the order of all
    // five controls.
    t.Control(testsupport::kStaticClass, "&Name:", kLabel, SS_LEFT, 7, 9, 30, 8);
    t.Control(testsupport::kEditClass, "text", kEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 7, 100, 14);
    t.Control(testsupport::kButtonClass, "&Check", kCheck, BS_AUTOCHECKBOX | WS_TABSTOP, 40, 26, 60, 10);
    t.Control(testsupport::kButtonClass, "OK", kOk, BS_DEFPUSHBUTTON | WS_TABSTOP, 70, 70, 50, 14);
    t.Control(testsupport::kButtonClass, "Cancel", kCancel, BS_PUSHBUTTON | WS_TABSTOP, 124, 70, 50, 14);
    return t;
}

// One run's script and results: the test sets initAnswer, and RecordingDialog fills in the rest
// while the dialog is being created.
struct Recorder {
    std::vector<std::string> seen;
    INT_PTR initAnswer = TRUE;
    HWND initFocusParam = nullptr;
    LPARAM initParam = 0;
    HFONT fontSeen = nullptr;
};
// Null makes RecordingDialog ignore its messages, so what comes after creation, such as the
// messages of DestroyWindow, is not recorded.
Recorder* recorder = nullptr;

INT_PTR CALLBACK RecordingDialog(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (!recorder) return FALSE;
    const char* name = testsupport::MsgName(m);
    // MsgName's result is tested because a std::string must not be built from a null pointer.
    if (name && !testsupport::MsgLog::IsNoise(m)) recorder->seen.push_back(name);
    if (m == WM_SETFONT) recorder->fontSeen = reinterpret_cast<HFONT>(wp);
    if (m == WM_INITDIALOG) {
        // FALSE tells the dialog manager to leave the focus alone, so the procedure must set it
        // first. Cancel is not the first tab stop, which keeps the two outcomes apart.
        if (recorder->initAnswer == FALSE) SetFocus(GetDlgItem(h, IDCANCEL));
        recorder->initFocusParam = reinterpret_cast<HWND>(wp);
        recorder->initParam = lp;
        return recorder->initAnswer;
    }
    return FALSE;
}

std::string ClassOf(HWND h) {
    char name[32] = "";
    GetClassNameA(h, name, sizeof name);
    return name;
}

RECT ChildRect(HWND dialog, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    // The RECT is passed as two points, and the null source window stands for screen coordinates,
    // which GetWindowRect gives.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The dialog base units of a font by the documented rule.
SIZE UnitsOf(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SIZE s{};
    GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &s);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // Adding 1 before halving the width of a letter pair rounds the average: an extent of 338
    // gives 338 / 26 = 13, then 14 / 2 = 7, and 312 gives 12, then 13 / 2 = 6.
    return SIZE{(s.cx / 26 + 1) / 2, tm.tmHeight};
}

TEST(DialogCreate, ControlsFromTheTemplateInDialogUnits) {
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "DLGTEMPLATEEX" : "DLGTEMPLATE");
        DialogTemplateWriter t = SmallDialog(extended);
        HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, nullptr, 0);
        ASSERT_TRUE(dlg);
        EXPECT_EQ("#32770", ClassOf(dlg));
        char title[32] = "";
        GetWindowTextA(dlg, title, sizeof title);
        EXPECT_STREQ("Small", title);
        EXPECT_FALSE(IsWindowVisible(dlg)) << "the template has no WS_VISIBLE";
        EXPECT_TRUE(GetWindowLongA(dlg, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME) << "DS_MODALFRAME";

        auto font = reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0));
        ASSERT_TRUE(font) << "the dialog answers its template font";
        LOGFONTA lf{};
        GetObjectA(font, sizeof lf, &lf);
        HDC screen = GetDC(nullptr);
        // A negative lfHeight means character height rather than cell height. At 96 dots per inch
        // 8 points give 8 * 96 / 72 = 10.67, rounded to 11, so -11 is expected.
        EXPECT_EQ(-MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72), lf.lfHeight);
        ReleaseDC(nullptr, screen);
        EXPECT_STREQ("MS Shell Dlg", lf.lfFaceName);
        SIZE units = UnitsOf(font);

        RECT client;
        GetClientRect(dlg, &client);
        // The client rectangle starts at 0, 0, so right and bottom are its size. With units of 6
        // by 13, 180 becomes 270 and 90 becomes 146.25, rounded to 146.
        EXPECT_EQ(MulDiv(180, units.cx, 4), client.right);
        EXPECT_EQ(MulDiv(90, units.cy, 8), client.bottom);

        struct Want {
            int id;
            const char* cls;
            const char* text;
            int x, y, cx, cy;
        };
        // These rows repeat the figures of SmallDialog in its order; a change there needs the same
        // change here, and the sibling check below relies on the order.
        const Want wants[] = {
            {kLabel, "Static", "&Name:", 7, 9, 30, 8},      {kEdit, "Edit", "text", 40, 7, 100, 14},
            {kCheck, "Button", "&Check", 40, 26, 60, 10},   {kOk, "Button", "OK", 70, 70, 50, 14},
            {kCancel, "Button", "Cancel", 124, 70, 50, 14},
        };
        HWND previous = nullptr;
        for (const Want& w : wants) {
            SCOPED_TRACE(w.id);
            HWND c = GetDlgItem(dlg, w.id);
            ASSERT_TRUE(c);
            EXPECT_EQ(w.cls, ClassOf(c));
            char text[32] = "";
            GetWindowTextA(c, text, sizeof text);
            EXPECT_STREQ(w.text, text);
            RECT r = ChildRect(dlg, c);
            // The place and the size are mapped each on its own.
            RECT place{w.x, w.y, w.cx, w.cy};
            // The width and height sit in right and bottom so that they are scaled as lengths, not
            // as edges. With a unit height of 13 the check box at 26 with height 10 maps to 42 and
            // 16, while scaling its bottom edge 36 would give 59 and a height of 17.
            ASSERT_TRUE(MapDialogRect(dlg, &place));
            EXPECT_EQ(place.left, r.left);
            EXPECT_EQ(place.top, r.top);
            EXPECT_EQ(place.right, r.right - r.left);
            EXPECT_EQ(place.bottom, r.bottom - r.top);
            // The same figures from units measured off the font, so an error shared by dialog
            // creation and MapDialogRect would still show.
            EXPECT_EQ(MulDiv(w.x, units.cx, 4), r.left);
            EXPECT_EQ(MulDiv(w.y, units.cy, 8), r.top);
            EXPECT_EQ(MulDiv(w.cy, units.cy, 8), r.bottom - r.top);
            EXPECT_EQ(font, reinterpret_cast<HFONT>(SendMessageA(c, WM_GETFONT, 0, 0))) << "WM_SETFONT to each";
            EXPECT_TRUE(GetWindowLongA(c, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY);
            // Controls come in template order.
            if (previous) {
                EXPECT_EQ(c, GetWindow(previous, GW_HWNDNEXT));
            }
            previous = c;
        }
        // The low word carries the id and the high word DC_HASDEFID, which tells a real default
        // from none.
        LRESULT def = SendMessageA(dlg, DM_GETDEFID, 0, 0);
        EXPECT_EQ(MAKELRESULT(kOk, DC_HASDEFID), def) << "the BS_DEFPUSHBUTTON is the default";
        DestroyWindow(dlg);
    }
}

// An extended template's font carries its weight and italic flag.
TEST(DialogCreate, ExtendedFontWeightAndItalic) {
    DialogTemplateWriter t(WS_POPUP | WS_CAPTION, 0, 0, 100, 50, "Bold", true);
    t.Font(10, "Tahoma", FW_BOLD, true, ANSI_CHARSET);
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, nullptr, 0);
    ASSERT_TRUE(dlg);
    LOGFONTA lf{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    EXPECT_TRUE(lf.lfItalic);
    EXPECT_STREQ("Tahoma", lf.lfFaceName);
    DestroyWindow(dlg);
}

// Without DS_SETFONT the dialog has no font of its own, and its units are
// the system font's.
TEST(DialogCreate, WithoutFontTheSystemUnits) {
    DialogTemplateWriter t(WS_POPUP | WS_CAPTION, 0, 0, 100, 40, "Plain");
    t.Control(testsupport::kButtonClass, "OK", IDOK, BS_PUSHBUTTON, 4, 4, 40, 12);
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, nullptr, 0);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(0, SendMessageA(dlg, WM_GETFONT, 0, 0));
    SIZE units = UnitsOf(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    RECT client;
    GetClientRect(dlg, &client);
    // With system font units of 8 by 16, for example, 100 by 40 becomes 200 by 80 pixels.
    EXPECT_EQ(MulDiv(100, units.cx, 4), client.right);
    EXPECT_EQ(MulDiv(40, units.cy, 8), client.bottom);
    DestroyWindow(dlg);
}

// What the dialog procedure hears while the dialog is made, and the focus
// rule of WM_INITDIALOG's answer: TRUE puts it on the first tab stop, FALSE
// leaves it where the procedure put it (here on Cancel).
TEST(DialogCreate, InitDialogSequenceAndFocus) {
    struct Case {
        INT_PTR answer;
        bool focusOnEdit;
    };
    const Case cases[] = {{TRUE, true}, {FALSE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Recorder rec;
        rec.initAnswer = c.answer;
        recorder = &rec;
        DialogTemplateWriter t = SmallDialog(false, WS_POPUP | WS_CAPTION | WS_VISIBLE);
        HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, &RecordingDialog, 1234);
        // Cleared before the assertion, which may leave the test early: rec is a local, and the
        // pointer must not outlive it.
        recorder = nullptr;
        ASSERT_TRUE(dlg);
        EXPECT_TRUE(IsWindowVisible(dlg));
        // The min keeps the end iterator inside the vector when fewer than two messages were seen.
        std::vector<std::string> firstTwo(rec.seen.begin(), rec.seen.begin() + std::min<size_t>(2, rec.seen.size()));
        EXPECT_EQ((std::vector<std::string>{"WM_SETFONT", "WM_INITDIALOG"}), firstTwo);
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0)), rec.fontSeen);
        // The same in both cases, since wParam is chosen before the procedure gives its answer.
        EXPECT_EQ(GetDlgItem(dlg, kEdit), rec.initFocusParam) << "wParam: the first tab stop";
        EXPECT_EQ(1234, rec.initParam);
        HWND edit = GetDlgItem(dlg, kEdit);
        if (c.focusOnEdit) {
            EXPECT_EQ(edit, GetFocus());
            DWORD start = 0, end = 0;
            SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            EXPECT_EQ(0u, start);
            EXPECT_EQ(4u, end) << "the edit's text is selected";
        } else {
            EXPECT_EQ(GetDlgItem(dlg, kCancel), GetFocus());
        }
        DestroyWindow(dlg);
    }
}

LRESULT CALLBACK DataProc(HWND h, UINT m, WPARAM wp, LPARAM lp);
const void* createParams = nullptr;
LRESULT CALLBACK DataProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_CREATE) createParams = reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams;
    // The default procedure has to answer the creation messages, or the control would not be
    // created.
    return DefWindowProcA(h, m, wp, lp);
}

// A control's creation data reaches its WM_CREATE; a control without any
// gets none.
TEST(DialogCreate, CreationDataReachesTheControl) {
    const char* cls = testsupport::RegisterTestClass({"DialogDataControl", &DataProc});
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "DLGTEMPLATEEX" : "DLGTEMPLATE");
        DialogTemplateWriter t(WS_POPUP, 0, 0, 100, 40, "Data", extended);
        testsupport::DialogItem item;
        item.className = cls;
        item.id = 5;
        item.cx = 20;
        item.cy = 10;
        item.data = {0x11, 0x22, 0x33, 0x44};
        t.Item(item);
        // Holds the address 1 before the creation, so that a WM_CREATE that never came can be told
        // from one that brought null.
        createParams = reinterpret_cast<const void*>(1);
        LPCDLGTEMPLATEA bytes = t.Get();
        HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), bytes, nullptr, nullptr, 0);
        ASSERT_TRUE(dlg);
        ASSERT_TRUE(createParams);
        ASSERT_NE(reinterpret_cast<const void*>(1), createParams);
        const BYTE* p = static_cast<const BYTE*>(createParams);
        // Checks that the pointer leads into the template's own bytes before p is read.
        size_t offset = t.OffsetOf(p);
        ASSERT_LT(offset, t.Size());
        // The pointer is at the size word, the data after it.
        EXPECT_EQ(0x11, p[2]);
        // Two bytes of size come first, so the fourth data byte is at index 2 + 3 = 5.
        EXPECT_EQ(0x44, p[5]);
        DestroyWindow(dlg);

        item.data.clear();
        DialogTemplateWriter empty(WS_POPUP, 0, 0, 100, 40, "Data", extended);
        empty.Item(item);
        createParams = reinterpret_cast<const void*>(1);
        dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), empty.Get(), nullptr, nullptr, 0);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(nullptr, createParams);
        DestroyWindow(dlg);
    }
}

// Templates and arguments that make no dialog.
TEST(DialogCreate, Failures) {
    DialogTemplateWriter unknown(WS_POPUP, 0, 0, 100, 40, "Unknown");
    testsupport::DialogItem item;
    item.className = "NoSuchDialogControlClass";
    item.id = 7;
    item.cx = 10;
    item.cy = 10;
    unknown.Item(item);
    EXPECT_EQ(nullptr, CreateDialogIndirectParamA(GetModuleHandleA(nullptr), unknown.Get(), nullptr, nullptr, 0))
        << "a control of an unknown class";

    DialogTemplateWriter tolerant(WS_POPUP | DS_NOFAILCREATE, 0, 0, 100, 40, "Tolerant");
    tolerant.Item(item);
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), tolerant.Get(), nullptr, nullptr, 0);
    EXPECT_TRUE(dlg) << "DS_NOFAILCREATE";
    if (dlg) DestroyWindow(dlg);

    DialogTemplateWriter plain(WS_POPUP, 0, 0, 100, 40, "Plain");
    HWND parent = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Leaves a handle value that no longer names a window, for the parent argument below.
    DestroyWindow(parent);
    // Reset so that an error left by an earlier call cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(nullptr, CreateDialogIndirectParamA(GetModuleHandleA(nullptr), plain.Get(), parent, nullptr, 0));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
    WINE_DIFFERS("Wine answers -1 with ERROR_FILE_NOT_FOUND where the documentation says 0") {
        SetLastError(0);
        EXPECT_EQ(0, DialogBoxIndirectParamA(GetModuleHandleA(nullptr), plain.Get(), parent, nullptr, 0))
            << "a modal dialog with a parent that is gone";
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
    };
    EXPECT_EQ(-1, DialogBoxIndirectParamA(GetModuleHandleA(nullptr), unknown.Get(), nullptr, nullptr, 0))
        << "a modal dialog whose control cannot be made";
    // A missing resource fails with the error FindResourceA gives for it.
    FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(4321), RT_DIALOG);
    // Read at once, before another call can overwrite it; the modal call below must leave this
    // same code.
    DWORD notFound = GetLastError();
    SetLastError(0);
    EXPECT_EQ(-1, DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(4321), nullptr, nullptr, 0))
        << "no such dialog resource";
    EXPECT_EQ(notFound, GetLastError());
    EXPECT_EQ(nullptr, CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(4321), nullptr, nullptr, 0));
}

}  // namespace
