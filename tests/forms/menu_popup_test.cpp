// The form's popup menu in use: a right-button press opens it and runs the
// menu loop before OnMouseDown, the loop cancels the children's modes, and
// a chosen entry's command reaches its item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/forms/menu_form.h"
#include "tests/forms/sequence.h"
#include "tests/menus/menu_support.h"
#include "tests/support/msg_log.h"
#include "tests/support/pump.h"

using namespace orvalis;
using menuform::ShownForm;
using menutest::Item;

TEST(FormMenus, RightButtonOpensThePopupBeforeOnMouseDown) {
    ShownForm shown;
    TForm& form = shown.form;
    Item first("First", 31), second("Second", 32);
    first.OnClick = [](TMenuItem*) { sequence::Add("First clicked"); };
    second.OnClick = [](TMenuItem*) { sequence::Add("Second clicked"); };
    form.PopupMenu.Add(&first);
    form.PopupMenu.Add(&second);
    form.OnMouseDown = [](TForm*, int b, int x, int y, int k) {
        sequence::Add("OnMouseDown " + sequence::Num(b) + " " + sequence::Num(x) + " " + sequence::Num(y) + " " +
                      sequence::Num(k));
    };
    sequence::Recorder recorder;
    recorder.Watch(form.Handle, {WM_ENTERMENULOOP, WM_EXITMENULOOP, WM_COMMAND});

    RECT opened;
    {
        menutest::MenuDriver driver({VK_DOWN, VK_RETURN});
        shown.Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, 40));
        EXPECT_GT(driver.TicksOpen(), 0);
        opened = driver.FirstRect();
    }
    testsupport::PumpUntilIdle();
    recorder.Expect({"WM_ENTERMENULOOP", "WM_EXITMENULOOP", "OnMouseDown 1 30 40 2", "WM_COMMAND", "First clicked"},
                    "the menu loop runs inside WM_RBUTTONDOWN, the chosen command arrives after it");
    POINT corner = {30, 40};
    ClientToScreen(form.Handle, &corner);
    EXPECT_EQ(opened.left, corner.x) << "the popup opens at the pressed point";
    EXPECT_EQ(opened.top, corner.y);
}

TEST(FormMenus, MenuLoopCancelsTheChildrensModes) {
    ShownForm shown;
    TForm& form = shown.form;
    Item only("Only", 5);
    form.PopupMenu.Add(&only);
    TForm inner;
    inner.SetStyle(WS_CHILD | WS_VISIBLE);
    inner.SetParent(&form);
    testsupport::MsgLog log;
    log.Watch(inner.Handle, {WM_CANCELMODE});
    {
        menutest::MenuDriver driver({VK_ESCAPE});
        shown.Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    }
    EXPECT_EQ(log.Count(WM_CANCELMODE), 1);
    EXPECT_EQ(shown.Send(WM_ENTERMENULOOP, FALSE, 0), 0);
    EXPECT_EQ(log.Count(WM_CANCELMODE), 2);
}

TEST(FormMenus, RightButtonWithAnEmptyPopupMenuOpensNothing) {
    ShownForm shown;
    static int downs;
    downs = 0;
    shown.form.OnMouseDown = [](TForm*, int b, int, int, int) { downs += (b == mbRight); };
    menutest::MenuDriver driver({VK_ESCAPE});
    shown.Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(8, 8));
    EXPECT_EQ(driver.TicksOpen(), 0);
    EXPECT_EQ(downs, 1);
}
