// TBitBtn's ModalResult: the value a click on the button gives the form it
// is on while the form is shown modally. It is the button window's
// "ModalResult" property while the window lives: set at once, or when a
// window made later is made, and gone with 0 (a click then answers 0).
#include <gtest/gtest.h>

#include "orvalis.h"
#include "tests/support/timed_steps.h"

using namespace orvalis;

namespace {

HANDLE PropertyOf(TBitBtn& button) { return GetPropA(button.GetHandle(), "ModalResult"); }

}  // namespace

TEST(BitBtnModalResult, AClickEndsTheModalFormWithTheButtonsValue) {
    const struct {
        bool beforeWindow;  // the value is given before the button has its window
        int value;
        int expected;  // what ShowModal returns
    } cases[] = {
        {false, IDOK, IDOK},
        {true, IDCANCEL, IDCANCEL},
        {false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TForm form;
        form.SetParent(nullptr);
        TBitBtn button;
        if (c.beforeWindow) button.SetModalResult(c.value);
        button.SetParent(form.AsControl());
        if (!c.beforeWindow) button.SetModalResult(c.value);
        EXPECT_EQ(button.GetModalResult(), c.value);
        EXPECT_EQ(PropertyOf(button), reinterpret_cast<HANDLE>(static_cast<INT_PTR>(c.value)));

        form.ModalResult = 5;  // replaced by the click's answer
        testsupport::TimedSteps steps([&] { ShowWindow(form.GetHandle(), SW_HIDE); });
        steps.Start({[&] {
            SendMessageA(button.GetHandle(), BM_CLICK, 0, 0);
            return true;
        }});
        int result = form.ShowModal();
        steps.Stop();
        EXPECT_FALSE(steps.GaveUp());
        EXPECT_EQ(result, c.expected);
    }
}

TEST(BitBtnModalResult, ZeroTakesThePropertyAway) {
    TForm form;
    form.SetParent(nullptr);
    TBitBtn button;
    button.SetParent(form.AsControl());
    button.SetModalResult(7);
    ASSERT_NE(PropertyOf(button), nullptr);
    button.SetModalResult(0);
    EXPECT_EQ(PropertyOf(button), nullptr);
    EXPECT_EQ(button.GetModalResult(), 0);
}
