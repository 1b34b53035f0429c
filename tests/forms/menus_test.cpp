// The form's menus: the PopupMenu and Menu members (their place, when they
// reach the window, how long they live) and the dispatch rows that use them
// without opening a menu: menu commands and owner-drawn menu entries.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/controls/fixtures.h"
#include "tests/forms/menu_form.h"
#include "tests/menus/menu_support.h"
#include "tests/support/msg_log.h"
#include "tests/support/pump.h"

using namespace orvalis;
using menuform::Clicks;
using menuform::RecordClick;
using menuform::ShownForm;
using menutest::CaptionsOf;
using menutest::Item;

TEST(FormMenus, MembersSitBetweenCanvasAndModalResult) {
    TForm form;
    auto at = [&](const void* f) { return static_cast<const char*>(f) - reinterpret_cast<const char*>(&form); };
    EXPECT_LT(at(&form.Canvas), at(&form.PopupMenu));
    EXPECT_LT(at(&form.PopupMenu), at(&form.Menu));
    EXPECT_LT(at(&form.Menu), at(&form.ModalResult));
    EXPECT_TRUE(IsMenu(form.PopupMenu.Handle));
    EXPECT_TRUE(IsMenu(form.Menu.Handle));
    EXPECT_EQ(form.PopupMenu.Window, nullptr);
    EXPECT_EQ(form.Menu.Window, nullptr);
    EXPECT_EQ(form.PopupMenu.Count, 0);
    EXPECT_EQ(form.Menu.Count, 0);
}

TEST(FormMenus, ParentSetterAttachesBothMenusAfterOnCreate) {
    static std::vector<std::string> seen;
    seen.clear();
    static Item file("&File");
    static Item early("Early");
    TForm form;
    form.Menu.Add(&early);
    form.OnCreate = [](TForm* f) {
        seen.push_back(GetMenu(f->Handle) ? "bar" : "no bar");
        seen.push_back(f->Menu.Window ? "menu window" : "no menu window");
        seen.push_back(f->PopupMenu.Window ? "popup window" : "no popup window");
        f->Menu.Add(&file);
    };
    form.SetParent(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"no bar", "no menu window", "no popup window"}));
    EXPECT_EQ(GetMenu(form.Handle), form.Menu.Handle);
    EXPECT_EQ(form.Menu.Window, form.Handle);
    EXPECT_EQ(form.PopupMenu.Window, form.Handle);
    EXPECT_EQ(CaptionsOf(GetMenu(form.Handle)), (std::vector<std::string>{"Early", "&File"}))
        << "items from before the window and from OnCreate are in the bar";
    form.Menu.Remove(&file);
    form.Menu.Remove(&early);
}

TEST(FormMenus, MenuBarIsTheMenuMembersAndNothingElse) {
    // An empty bar is attached too: the slot never holds the identifier.
    TForm form;
    form.SetParent(nullptr);
    EXPECT_EQ(form.ID, 1001);
    EXPECT_EQ(GetMenu(form.Handle), form.Menu.Handle);

    // A form inside another form is a child window: it has an identifier and
    // no menu bar.
    TForm inner;
    inner.SetStyle(WS_CHILD | WS_VISIBLE);
    inner.SetParent(&form);
    EXPECT_EQ(GetDlgCtrlID(inner.Handle), inner.ID);
    EXPECT_EQ(GetDlgItem(form.Handle, inner.ID), inner.Handle);
    EXPECT_EQ(GetMenu(form.Handle), form.Menu.Handle);
}

TEST(FormMenus, MenuCommandsFindTheirItems) {
    ShownForm shown;
    TForm& form = shown.form;
    Item file("File", 1), open("Open", 10), save("Save", 11), silent("Silent", 12);
    Item cut("Cut", 20), shadow("Shadow", 10);
    for (Item* item : {&file, &open, &save, &cut, &shadow}) item->OnClick = RecordClick;
    form.Menu.Add(&file);
    file.Add(&open);
    file.Add(&save);
    file.Add(&silent);
    form.PopupMenu.Add(&cut);
    form.PopupMenu.Add(&shadow);

    struct Case {
        WPARAM wParam;
        std::vector<std::string> clicks;
    } cases[] = {
        {MAKEWPARAM(10, 0), {"Open"}},                                // the menu bar's item before the popup menu's
        {MAKEWPARAM(11, 0), {"Save"}}, {MAKEWPARAM(1, 0), {"File"}},  // bar items are compared too
        {MAKEWPARAM(20, 0), {"Cut"}},                                 // a command of the popup menu
        {MAKEWPARAM(12, 0), {}},                                      // an item without OnClick
        {MAKEWPARAM(99, 0), {}},                                      // no item
        {MAKEWPARAM(0xFFFF, 0), {}},                                  // to the default processing
        {MAKEWPARAM(10, 1), {}},                                      // an accelerator
        {MAKEWPARAM(10, 2), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(LOWORD(c.wParam)) + " " + std::to_string(HIWORD(c.wParam)));
        Clicks().clear();
        EXPECT_EQ(shown.Send(WM_COMMAND, c.wParam, 0), 0);
        EXPECT_EQ(Clicks(), c.clicks);
    }
    EXPECT_TRUE(IsWindow(form.Handle));
}
TEST(FormMenus, OwnerDrawnMenuEntriesAreNotReflected) {
    ShownForm shown;
    TControl child("Static", "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, nullptr);
    child.ID = 77;
    child.SetParent(&shown.form);
    testsupport::MsgLog log;
    log.Watch(child.Handle, {WM_OWNERDRAWREFLECT});

    MEASUREITEMSTRUCT measure = {};
    measure.CtlType = ODT_MENU;
    measure.CtlID = 77;
    measure.itemID = 77;
    shown.Send(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_MENU;
    draw.CtlID = 77;
    draw.hwndItem = reinterpret_cast<HWND>(shown.form.PopupMenu.Handle);
    shown.Send(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ(log.Count(WM_OWNERDRAWREFLECT), 0);

    // The same structures for a control are reflected to it.
    measure.CtlType = ODT_BUTTON;
    shown.Send(WM_MEASUREITEM, 77, reinterpret_cast<LPARAM>(&measure));
    draw.CtlType = ODT_BUTTON;
    draw.hwndItem = child.Handle;
    shown.Send(WM_DRAWITEM, 77, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ(log.Count(WM_OWNERDRAWREFLECT), 2);
}

TEST(FormMenus, MenusGoWithTheForm) {
    Item file("File"), open("Open", 3), cut("Cut", 4);
    HMENU bar, popup, drop;
    {
        TForm form;
        form.Menu.Add(&file);
        file.Add(&open);
        form.PopupMenu.Add(&cut);
        form.SetParent(nullptr);
        bar = form.Menu.Handle;
        popup = form.PopupMenu.Handle;
        drop = file.SubMenu;
    }
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(popup));
    EXPECT_FALSE(IsMenu(drop)) << "the drop-down went with the bar";
    EXPECT_EQ(open.Caption, "Open") << "the items are the program's";
    EXPECT_EQ(file.FindItem(3), &open);

    // The window going first leaves the menus to the form, which shows them
    // again in its next window and destroys them itself.
    HMENU lonely;
    {
        TForm form;
        Item view("View"), zoom("Zoom", 8);
        form.Menu.Add(&view);
        view.Add(&zoom);
        form.SetParent(nullptr);
        bar = form.Menu.Handle;
        lonely = form.PopupMenu.Handle;
        drop = view.SubMenu;
        DestroyWindow(form.Handle);
        EXPECT_TRUE(IsMenu(bar));
        EXPECT_TRUE(IsMenu(drop));
        EXPECT_EQ(menutest::EntriesOf(drop), std::vector<TMenuItem*>{&zoom});

        form.RecreateHandle();
        form.SetParent(nullptr);
        EXPECT_EQ(GetMenu(form.Handle), bar);
        EXPECT_EQ(CaptionsOf(GetMenu(form.Handle)), std::vector<std::string>{"View"});
        EXPECT_EQ(GetSubMenu(bar, 0), drop);
        form.Menu.Remove(&view);
    }
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(lonely));
    EXPECT_FALSE(IsMenu(drop));
}

TEST(FormMenus, ChangesToTheBarsOwnEntriesRedrawTheBar) {
    ShownForm shown;
    TForm& form = shown.form;
    Item file("File"), open("Open", 3);
    form.Menu.Add(&file);
    file.Add(&open);
    auto settle = [&] {
        UpdateWindow(form.Handle);
        testsupport::PumpUntilIdle();
    };
    settle();
    testsupport::MsgLog log;
    log.Watch(form.Handle, {WM_NCPAINT});

    open.SetCaption("Open...");  // a drop-down's entry: drawn when it opens
    open.SetEnabled(0);
    settle();
    EXPECT_EQ(log.Count(WM_NCPAINT), 0);

    struct Case {
        const char* what;
        void (*change)(TMenuItem*);
    } cases[] = {
        {"caption", [](TMenuItem* i) { i->SetCaption("Document"); }},
        {"enabled", [](TMenuItem* i) { i->SetEnabled(0); }},
        {"checked", [](TMenuItem* i) { i->SetChecked(1); }},
        {"visible", [](TMenuItem* i) { i->SetVisible(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        c.change(&file);
        settle();
        EXPECT_GE(log.Count(WM_NCPAINT), 1);
    }
    EXPECT_EQ(GetMenuItemCount(form.Menu.Handle), 0);
}
