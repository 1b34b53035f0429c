// Where a template dialog goes: its template position in dialog units on
// the screen, relative to its owner's client area, on the screen with
// DS_ABSALIGN, in the middle of the work area with DS_CENTER, around the
// cursor with DS_CENTERMOUSE, inside its parent as a DS_CONTROL child; and
// a dialog of the application's own class, and a modeless dialog that
// EndDialog hides.
#include "tests/support/dialog_template.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::DialogTemplateWriter;

SIZE UnitsOf(HWND dlg) {
    RECT r{0, 0, 4, 8};
    MapDialogRect(dlg, &r);
    return SIZE{r.right, r.bottom};
}

TEST(DialogPlacement, WhereTheDialogGoes) {
    HWND owner = CreateWindowExA(0, "Static", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 50, 400, 300, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(owner);
    POINT ownerOrigin{0, 0};
    ClientToScreen(owner, &ownerOrigin);
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    SetCursorPos(400, 300);
    struct Case {
        const char* what;
        DWORD style;
        bool owned;
        enum { kScreen, kOwnerClient, kCentred, kParentClient, kAroundCursor } where;
    };
    const Case cases[] = {
        {"no owner: on the screen", WS_POPUP | WS_CAPTION, false, Case::kScreen},
        {"owned: from the owner's client area", WS_POPUP | WS_CAPTION, true, Case::kOwnerClient},
        {"DS_ABSALIGN: on the screen", WS_POPUP | WS_CAPTION | DS_ABSALIGN, true, Case::kScreen},
        {"DS_CENTER: the middle of the work area", WS_POPUP | WS_CAPTION | DS_CENTER, false, Case::kCentred},
        {"DS_CENTERMOUSE: around the cursor", WS_POPUP | WS_CAPTION | DS_CENTERMOUSE, true, Case::kAroundCursor},
        {"DS_CONTROL: inside the parent", WS_CHILD | DS_CONTROL | WS_CAPTION | WS_SYSMENU, true, Case::kParentClient},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTemplateWriter t(c.style, 20, 16, 120, 60, "Placed");
        t.Font(8, "MS Shell Dlg");
        HWND dlg =
            CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), c.owned ? owner : nullptr, nullptr, 0);
        ASSERT_TRUE(dlg);
        SIZE u = UnitsOf(dlg);
        RECT r;
        GetWindowRect(dlg, &r);
        // The template places the client area, a centred dialog its frame.
        POINT client{0, 0};
        ClientToScreen(dlg, &client);
        bool frame = c.where == Case::kCentred || c.where == Case::kAroundCursor;
        POINT got = frame ? POINT{r.left, r.top} : client;
        POINT expected{MulDiv(20, u.cx, 4), MulDiv(16, u.cy, 8)};
        switch (c.where) {
        case Case::kScreen:
            break;
        case Case::kOwnerClient:
        case Case::kParentClient:
            expected.x += ownerOrigin.x;
            expected.y += ownerOrigin.y;
            break;
        case Case::kCentred:
            expected.x = area.left + (area.right - area.left - (r.right - r.left)) / 2;
            expected.y = area.top + (area.bottom - area.top - (r.bottom - r.top)) / 2;
            break;
        case Case::kAroundCursor:
            expected.x = 400 - (r.right - r.left) / 2;
            expected.y = 300 - (r.bottom - r.top) / 2;
            break;
        }
        WINE_DIFFERS_IF(c.where == Case::kAroundCursor,
                        "Wine puts the dialog's corner at the cursor; the documentation centres it there") {
            EXPECT_EQ(expected.x, got.x);
            EXPECT_EQ(expected.y, got.y);
        };
        if (c.style & DS_CONTROL) {
            EXPECT_EQ(owner, GetParent(dlg));
            EXPECT_EQ(0, GetWindowLongA(dlg, GWL_STYLE) & WS_CAPTION) << "no caption on a DS_CONTROL dialog";
            EXPECT_TRUE(GetWindowLongA(dlg, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
        } else {
            EXPECT_EQ(c.owned ? owner : nullptr, GetWindow(dlg, GW_OWNER));
        }
        DestroyWindow(dlg);
    }
    DestroyWindow(owner);
}

INT_PTR CALLBACK Answering(HWND, UINT m, WPARAM, LPARAM) { return m == WM_INITDIALOG ? TRUE : FALSE; }

LRESULT CALLBACK OwnDialogClassProc(HWND h, UINT m, WPARAM wp, LPARAM lp) { return DefDlgProcA(h, m, wp, lp); }

// A template that names a class makes the dialog of that class; a class
// that does not exist makes none.
TEST(DialogPlacement, TheApplicationsOwnDialogClass) {
    testsupport::TestClass cls{"OwnDialogClass", &OwnDialogClassProc};
    cls.windowExtra = DLGWINDOWEXTRA;
    testsupport::RegisterTestClass(cls);
    DialogTemplateWriter t(WS_POPUP | WS_CAPTION, 0, 0, 100, 50, "Own class");
    t.ClassName("OwnDialogClass");
    t.Control(testsupport::kButtonClass, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 4, 4, 40, 14);
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, &Answering, 0);
    ASSERT_TRUE(dlg);
    char name[32] = "";
    GetClassNameA(dlg, name, sizeof name);
    EXPECT_STREQ("OwnDialogClass", name);
    EXPECT_EQ(MAKELRESULT(IDOK, DC_HASDEFID), SendMessageA(dlg, DM_GETDEFID, 0, 0));
    DestroyWindow(dlg);

    DialogTemplateWriter missing(WS_POPUP, 0, 0, 100, 50, "Missing class");
    missing.ClassName("NoSuchDialogClass");
    EXPECT_EQ(nullptr, CreateDialogIndirectParamA(GetModuleHandleA(nullptr), missing.Get(), nullptr, nullptr, 0));
}

// EndDialog on a modeless dialog hides it and leaves it to DestroyWindow.
TEST(DialogPlacement, EndDialogHidesAModelessDialog) {
    DialogTemplateWriter t(WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 50, "Modeless");
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, &Answering, 0);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(IsWindowVisible(dlg));
    EXPECT_TRUE(EndDialog(dlg, 3));
    EXPECT_TRUE(IsWindow(dlg));
    EXPECT_FALSE(IsWindowVisible(dlg));
    DestroyWindow(dlg);
    SetLastError(0);
    EXPECT_FALSE(EndDialog(dlg, 3));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
}

// A window that is no dialog: EndDialog and MapDialogRect refuse it and
// leave it as it is.
TEST(DialogPlacement, NotADialog) {
    HWND plain =
        CreateWindowExA(0, "Static", "plain", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(EndDialog(plain, 1));
    EXPECT_TRUE(IsWindowVisible(plain));
    RECT r{0, 0, 4, 8};
    EXPECT_FALSE(MapDialogRect(plain, &r));
    EXPECT_EQ(4, r.right);
    EXPECT_EQ(8, r.bottom);
    DestroyWindow(plain);
}

}  // namespace
