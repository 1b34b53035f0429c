// "MDICLIENT" created the way the library creates it: a child with its
// CLIENTCREATESTRUCT, default processing, no active MDI child.
#include "tests/platform/comctl/comctl_fixture.h"

#include <strings.h>

namespace {

class MdiClient : public ::testing::Test {
  protected:
    void SetUp() override {
        frame_ = CreateWindowExA(0, comctltest::ParentClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, frame_);
        CLIENTCREATESTRUCT ccs{};
        ccs.hWindowMenu = nullptr;
        ccs.idFirstChild = 0xFF00;
        client_ =
            CreateWindowExA(0, "MDICLIENT", "", WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 200, 150, frame_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(0xCAC)), GetModuleHandleA(nullptr), &ccs);
    }
    void TearDown() override { DestroyWindow(frame_); }

    HWND frame_ = nullptr;
    HWND client_ = nullptr;
};

TEST_F(MdiClient, IsCreatedAsAChildWithItsStructure) {
    ASSERT_NE(nullptr, client_);
    char name[32] = {};
    GetClassNameA(client_, name, sizeof name);
    EXPECT_EQ(0, strcasecmp(name, "MDICLIENT")) << name;
    EXPECT_EQ(frame_, GetParent(client_));
    EXPECT_EQ(0xCAC, GetDlgCtrlID(client_));
    DWORD style = static_cast<DWORD>(GetWindowLongA(client_, GWL_STYLE));
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_TRUE(style & WS_CLIPCHILDREN);
    EXPECT_TRUE(IsWindowVisible(client_));
}

TEST_F(MdiClient, HasNoActiveChildWithoutChildren) {
    ASSERT_NE(nullptr, client_);
    EXPECT_EQ(0, SendMessageA(client_, WM_MDIGETACTIVE, 0, 0));
    BOOL maximized = FALSE;
    EXPECT_EQ(0, SendMessageA(client_, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
    EXPECT_FALSE(maximized);
}

TEST_F(MdiClient, LeavesOtherMessagesToDefaultProcessing) {
    ASSERT_NE(nullptr, client_);
    EXPECT_TRUE(SetWindowTextA(client_, "Workspace"));
    char text[32] = {};
    EXPECT_EQ(9, GetWindowTextA(client_, text, sizeof text));
    EXPECT_STREQ("Workspace", text);
    EXPECT_TRUE(MoveWindow(client_, 10, 20, 120, 90, TRUE));
    RECT r;
    GetClientRect(client_, &r);
    EXPECT_EQ(120, r.right);
    EXPECT_EQ(90, r.bottom);
    EXPECT_TRUE(DestroyWindow(client_));
    EXPECT_FALSE(IsWindow(client_));
}

}  // namespace
