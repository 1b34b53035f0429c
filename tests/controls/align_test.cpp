// AlignChildren: the groups, their order, hidden children and the insets of
// a tab-control parent.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/controls/fixtures.h"

using namespace orvalis;

namespace {

struct ChildSpec {
    int align;
    int width;
    int height;
    bool visible;
};

struct Placed {
    int left, top, width, height;
};

// A borderless parent window of an exact client size on a form, with
// children of the given kinds added in order.
class AlignFixture {
  public:
    AlignFixture(int clientWidth, int clientHeight, const char* cls = "Static", const char* base = "") {
        form.SetWidth(clientWidth + 200);
        form.SetHeight(clientHeight + 200);
        form.SetParent(nullptr);
        form.SetVisible(1);  // the layout skips children that are not visible
        parent = std::make_unique<TControl>(cls, base, "", 0, 0, clientWidth, clientHeight, WS_CHILD | WS_VISIBLE, 0,
                                            nullptr);
        parent->SetParent(&form);
    }

    void Add(const std::vector<ChildSpec>& shapes) {
        for (const ChildSpec& shape : shapes) {
            auto child = std::make_unique<TControl>("Static", "", "", 7, 7, shape.width, shape.height,
                                                    WS_CHILD | WS_VISIBLE, 0, nullptr);
            child->Visible = shape.visible ? 1 : 0;
            child->SetParent(parent.get());
            child->Align = shape.align;
            children.push_back(std::move(child));
        }
        parent->AlignChildren();
    }

    // Where the window really is, in the parent's client coordinates.
    Placed WindowOf(int i) {
        RECT r = {};
        GetWindowRect(children[i]->Handle, &r);
        POINT corner = {r.left, r.top};
        ScreenToClient(parent->Handle, &corner);
        return {corner.x, corner.y, r.right - r.left, r.bottom - r.top};
    }

    TForm form;
    std::unique_ptr<TControl> parent;
    std::vector<std::unique_ptr<TControl>> children;
};

}  // namespace

TEST(Align, LayoutTable) {
    struct Case {
        const char* name;
        std::vector<ChildSpec> children;
        std::vector<Placed> expected;
    } cases[] = {
        {"top then client",
         {{AlignTop, 10, 30, true}, {AlignClient, 10, 10, true}},
         {{0, 0, 300, 30}, {0, 30, 300, 170}}},
        {"two tops stack downwards",
         {{AlignTop, 10, 20, true}, {AlignTop, 10, 30, true}},
         {{0, 0, 300, 20}, {0, 20, 300, 30}}},
        {"two bottoms stack upwards",
         {{AlignBottom, 10, 20, true}, {AlignBottom, 10, 30, true}},
         {{0, 180, 300, 20}, {0, 150, 300, 30}}},
        {"rights: the last added sits against the edge",
         {{AlignRight, 50, 10, true}, {AlignRight, 60, 10, true}},
         {{190, 0, 50, 200}, {240, 0, 60, 200}}},
        {"left between top and bottom",
         {{AlignLeft, 50, 10, true}, {AlignTop, 10, 30, true}, {AlignBottom, 10, 20, true}},
         {{0, 30, 50, 150}, {0, 0, 300, 30}, {0, 180, 300, 20}}},
        {"hidden top takes no space",
         {{AlignTop, 10, 40, false}, {AlignTop, 10, 30, true}},
         {{7, 7, 10, 40}, {0, 0, 300, 30}}},
        {"client between left and right, all clients alike",
         {{AlignClient, 1, 1, true}, {AlignLeft, 40, 1, true}, {AlignRight, 60, 1, true}, {AlignClient, 2, 2, true}},
         {{40, 0, 200, 200}, {0, 0, 40, 200}, {240, 0, 60, 200}, {40, 0, 200, 200}}},
        {"unknown and none are not moved",
         {{7, 11, 12, true}, {AlignNone, 13, 14, true}, {-1, 15, 16, true}},
         {{7, 7, 11, 12}, {7, 7, 13, 14}, {7, 7, 15, 16}}},
    };
    for (const Case& c : cases) {
        AlignFixture fixture(300, 200);
        fixture.Add(c.children);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const Placed& e = c.expected[i];
            TControl& child = *fixture.children[i];
            EXPECT_EQ(child.Left, e.left) << c.name << " child " << i;
            EXPECT_EQ(child.Top, e.top) << c.name << " child " << i;
            EXPECT_EQ(child.Width, e.width) << c.name << " child " << i;
            EXPECT_EQ(child.Height, e.height) << c.name << " child " << i;
            Placed w = fixture.WindowOf(static_cast<int>(i));
            EXPECT_EQ(w.left, e.left) << c.name << " window " << i;
            EXPECT_EQ(w.top, e.top) << c.name << " window " << i;
            EXPECT_EQ(w.width, e.width) << c.name << " window " << i;
            EXPECT_EQ(w.height, e.height) << c.name << " window " << i;
        }
    }
}

TEST(Align, AlignSetterLaysOutTheParent) {
    AlignFixture fixture(300, 200);
    fixture.Add({{AlignNone, 10, 30, true}});
    TControl& child = *fixture.children[0];
    child.SetAlign(AlignBottom);
    EXPECT_EQ(child.Top, 170);
    EXPECT_EQ(child.Width, 300);
}

TEST(Align, WindowlessChildAndParentUseTheStoredValues) {
    TControl parent("Static", "", "", 0, 0, 0, 0, 0, 0, nullptr);
    parent.ClientWidth = 120;  // an older value read from a window
    parent.ClientHeight = 80;
    TControl child("Static", "", "", 0, 0, 10, 10, WS_VISIBLE, 0, nullptr);
    child.Align = AlignClient;
    parent.AddChild(&child);
    parent.AlignChildren();
    EXPECT_EQ(child.Left, 0);
    EXPECT_EQ(child.Width, 120);
    EXPECT_EQ(child.Height, 80);
}

TEST(Align, FormResizeRealignsItsChildren) {
    TForm form;
    form.SetParent(nullptr);
    form.SetVisible(1);
    TControl bar("Static", "", "", 0, 0, 10, 25, WS_CHILD | WS_VISIBLE, 0, nullptr);
    bar.Align = AlignBottom;
    bar.SetParent(&form);
    form.SetHeight(form.Height + 40);
    form.SetWidth(form.Width + 30);
    EXPECT_EQ(bar.Top, form.GetClientHeight() - 25);
    EXPECT_EQ(bar.Width, form.GetClientWidth());
}

namespace {

bool TabClassExists() {
    WNDCLASSEXA info = {};
    info.cbSize = sizeof(info);
    if (GetClassInfoExA(nullptr, "SysTabControl32", &info)) return true;
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_TAB_CLASSES};
    InitCommonControlsEx(&init);
    return GetClassInfoExA(nullptr, "SysTabControl32", &info) != 0;
}

}  // namespace

TEST(Align, TabControlInsets) {
    if (!TabClassExists()) GTEST_SKIP() << "this platform has no \"SysTabControl32\" class yet";
    struct Case {
        const char* base;
        bool withTab;
    } cases[] = {{"SysTabControl32", true}, {"systabcontrol32", false}, {"SYSTABCONTROL32", true}};
    for (const Case& c : cases) {
        AlignFixture fixture(400, 300, "SysTabControl32", c.base);
        int rowBottom = 0;
        if (c.withTab) {
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            char text[] = "Page";
            item.pszText = text;
            SendMessageA(fixture.parent->Handle, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
            RECT r = {};
            ASSERT_TRUE(SendMessageA(fixture.parent->Handle, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r)));
            rowBottom = r.bottom;
            ASSERT_GT(rowBottom, 0);
        }
        fixture.Add({{AlignClient, 1, 1, true}, {AlignTop, 1, 10, true}, {AlignBottom, 1, 10, true}});
        int top = rowBottom + 2;
        TControl& client = *fixture.children[0];
        EXPECT_EQ(client.Left, 4) << c.base;
        EXPECT_EQ(client.Top, top + 10) << c.base;
        EXPECT_EQ(client.Width, 400 - 6 - 4) << c.base;
        EXPECT_EQ(client.Height, (300 - 4 - 10) - (top + 10)) << c.base;
        // Top and bottom groups span the full width from x 0.
        EXPECT_EQ(fixture.children[1]->Left, 0);
        EXPECT_EQ(fixture.children[1]->Top, top);
        EXPECT_EQ(fixture.children[1]->Width, 400);
        EXPECT_EQ(fixture.children[2]->Top, 300 - 4 - 10);
    }
}

TEST(Align, ClassNameAloneDoesNotMakeATabControl) {
    if (!TabClassExists()) GTEST_SKIP() << "this platform has no \"SysTabControl32\" class yet";
    AlignFixture fixture(400, 300, "SysTabControl32", "");
    fixture.Add({{AlignClient, 1, 1, true}});
    EXPECT_EQ(fixture.children[0]->Left, 0);
    EXPECT_EQ(fixture.children[0]->Top, 0);
    EXPECT_EQ(fixture.children[0]->Width, 400);
}
