// Many bitmap buttons whose windows own their records (the "TBitBtn"
// window property) on one form, destroyed with it. A parent's destruction
// sends WM_DESTROY to every child before the children's last messages, so
// all the released buttons are on their way out at once; however many
// there are, none of their remaining messages may find its record missing
// (an "Unlinked object." box would come up).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/fixtures.h"
#include "orvalis.h"

using namespace orvalis;

namespace {

std::string DescribeBoxes(const std::vector<fixtures::SeenBox>& boxes) {
    std::string text = std::to_string(boxes.size()) + " message box(es)";
    if (!boxes.empty()) text += ", the first captioned \"" + boxes[0].caption + "\"";
    return text;
}

TEST(ManyHeapButtons, GoWithTheirFormWithoutAnUnlinkedBox) {
    struct Case {
        const char* what;
        int buttons;
        bool heapForm;  // the form too belongs to its window ("TForm" property)
    };
    const Case cases[] = {
        {"a few buttons", 3, false},
        {"64 buttons", 64, false},
        {"65 buttons", 65, false},
        {"300 buttons", 300, false},
        {"300 buttons on a heap form", 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::BoxAnswerer answerer(IDOK);
        auto* form = new TForm;
        form->SetParent(nullptr);
        HWND formWindow = form->GetHandle();
        ASSERT_NE(nullptr, formWindow);
        std::vector<HWND> windows;
        for (int i = 0; i < c.buttons; ++i) {
            auto* button = new TBitBtn;
            button->SetLeft(4 * (i % 50));
            button->SetTop(4 * (i / 50));
            button->SetParent(form->AsControl());
            ASSERT_NE(nullptr, button->GetHandle()) << "button " << i;
            SetPropA(button->GetHandle(), "TBitBtn", button);
            windows.push_back(button->GetHandle());
        }
        if (c.heapForm) SetPropA(formWindow, "TForm", form);

        DestroyWindow(formWindow);
        EXPECT_FALSE(IsWindow(formWindow));
        int left = 0;
        for (HWND w : windows) left += IsWindow(w) ? 1 : 0;
        EXPECT_EQ(0, left) << "button windows outlived their form";
        EXPECT_TRUE(fixtures::BoxAnswerer::Seen().empty()) << DescribeBoxes(fixtures::BoxAnswerer::Seen());
        if (!c.heapForm) delete form;
    }
}

}  // namespace
