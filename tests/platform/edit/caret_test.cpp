// The caret functions: one caret per thread, created hidden, shown and
// hidden cumulatively, moved, and destroyed.
#include "tests/platform/edit/edit_fixture.h"

namespace {

using namespace edittest;

TEST_F(EditTest, CaretLifeCycle) {
    HWND other = CreateWindowExA(0, "OrvxEditParent", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    DestroyCaret();
    POINT p{};
    EXPECT_FALSE(ShowCaret(parent_)) << "no caret yet";
    EXPECT_FALSE(HideCaret(parent_));
    EXPECT_TRUE(SetCaretPos(1, 1)) << "moving no caret is no failure";
    EXPECT_TRUE(DestroyCaret()) << "nor is destroying none";

    SetLastError(0);
    EXPECT_FALSE(CreateCaret(reinterpret_cast<HWND>(static_cast<INT_PTR>(0x4321)), nullptr, 2, 10));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());

    ASSERT_TRUE(CreateCaret(parent_, nullptr, 2, 10));
    EXPECT_TRUE(SetCaretPos(5, 6));
    ASSERT_TRUE(GetCaretPos(&p));
    EXPECT_EQ(5, p.x);
    EXPECT_EQ(6, p.y);
    EXPECT_FALSE(ShowCaret(other)) << "another window does not own it";
    EXPECT_TRUE(ShowCaret(parent_));
    EXPECT_TRUE(ShowCaret(nullptr)) << "null means the thread's caret";
    EXPECT_TRUE(HideCaret(nullptr));
    EXPECT_TRUE(SetCaretPos(7, 8)) << "the caret moves while hidden";
    ASSERT_TRUE(GetCaretPos(&p));
    EXPECT_EQ(7, p.x);

    // A new caret replaces the old one, whoever owned it.
    ASSERT_TRUE(CreateCaret(other, nullptr, 1, 5));
    EXPECT_FALSE(ShowCaret(parent_));
    EXPECT_TRUE(ShowCaret(other));
    EXPECT_TRUE(DestroyCaret());
    EXPECT_FALSE(ShowCaret(other)) << "destroyed";
    DestroyWindow(other);
}

}  // namespace
