// The form's background brush: the one its Color setter made goes with the
// form, one handed in through SetBrush stays the caller's.
#include <gtest/gtest.h>

#include "orvalis.h"
#include "orvx.h"

using namespace orvalis;

namespace {

bool IsLiveBrush(HBRUSH brush) {
    LOGBRUSH check = {};
    return GetObjectA(brush, sizeof(check), &check) != 0;
}

}  // namespace

TEST(FormBrush, FormsWithoutWindowsLeaveNoObjectsBehind) {
    int before = OrvxGdiLiveObjectCount();
    for (int i = 0; i < 1000; ++i) {
        TForm form;
        form.SetColor(RGB(i & 0xFF, 0, 0));  // replaces the first brush
    }
    EXPECT_EQ(OrvxGdiLiveObjectCount(), before);
}

TEST(FormBrush, TheBrushMadeByColorGoesWithTheForm) {
    HBRUSH made;
    {
        TForm form;
        form.SetParent(nullptr);
        form.SetColor(RGB(10, 20, 30));
        made = form.GetBrush();
        ASSERT_TRUE(IsLiveBrush(made));
    }
    EXPECT_FALSE(IsLiveBrush(made));
}

TEST(FormBrush, AHandedInBrushStaysTheCallers) {
    HBRUSH handedIn = CreateSolidBrush(RGB(1, 2, 3));
    HBRUSH made;
    {
        TForm form;
        made = form.GetBrush();
        form.SetBrush(handedIn);
        EXPECT_EQ(form.GetBrush(), handedIn);
        EXPECT_EQ(form.GetColor(), RGB(1, 2, 3));
    }
    EXPECT_TRUE(IsLiveBrush(handedIn)) << "the form never deletes a brush it was given";
    // The form's own brush, replaced by the handed-in one, was given back
    // with the hand-over (the Brush setter keeps the old brush alive).
    EXPECT_TRUE(IsLiveBrush(made));
    DeleteObject(made);
    DeleteObject(handedIn);
}
