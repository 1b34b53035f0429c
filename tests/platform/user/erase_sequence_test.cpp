// Erasing inside SetWindowPos: a window that becomes visible, a top-level
// window that changes size, and a child that changes size or hides get
// their WM_NCPAINT and WM_ERASEBKGND before WM_WINDOWPOSCHANGED (for a
// child, those of its parent, and the child's own when the parent clips its
// children); what is left waits for WM_PAINT. Also UpdateWindow, which
// paints the children an invalidation of their parent reached.
#include "tests/platform/user/sequence_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace testsupport;
using seqtest::Log;

enum class Action { ShowBySetWindowPos, ShowByShowWindow, Grow, Shrink, Hide, GrowNoRedraw };

const int kMoveFlags = SWP_NOZORDER | SWP_NOACTIVATE;

class EraseSequence : public seqtest::SequenceTest {
  protected:
    void SetUp() override {
        SequenceTest::SetUp();
        Log().KeepOnly({WM_NCPAINT, WM_ERASEBKGND, WM_PAINT, WM_WINDOWPOSCHANGED});
    }
};

TEST_F(EraseSequence, ShowingAndSizing) {
    struct Case {
        const char* what;
        bool child;         // act on a bordered child of window 1, else on window 1
        DWORD parentStyle;  // added to WS_OVERLAPPEDWINDOW
        Action action;
        std::vector<MsgEntry> during;
        std::vector<MsgEntry> later;
    };
    const Case cases[] = {
        {"top-level shown by SetWindowPos",
         false,
         0,
         Action::ShowBySetWindowPos,
         {Sent(WM_NCPAINT, 1), Sent(WM_ERASEBKGND, 1), Sent(WM_WINDOWPOSCHANGED, 1)},
         {Posted(WM_PAINT, 1)}},
        {"top-level shown by ShowWindow",
         false,
         0,
         Action::ShowByShowWindow,
         {Sent(WM_NCPAINT, 1), Sent(WM_ERASEBKGND, 1), Sent(WM_WINDOWPOSCHANGED, 1)},
         {Posted(WM_PAINT, 1)}},
        {"top-level grows",
         false,
         0,
         Action::Grow,
         {Sent(WM_NCPAINT, 1), Sent(WM_ERASEBKGND, 1), Sent(WM_WINDOWPOSCHANGED, 1)},
         {Posted(WM_PAINT, 1)}},
        {"child shown by ShowWindow",
         true,
         0,
         Action::ShowByShowWindow,
         {Sent(WM_NCPAINT, 2), Sent(WM_ERASEBKGND, 2), Sent(WM_WINDOWPOSCHANGED, 2)},
         {Posted(WM_PAINT, 2)}},
        {"child shown by SetWindowPos, parent clips children",
         true,
         WS_CLIPCHILDREN,
         Action::ShowBySetWindowPos,
         {Sent(WM_NCPAINT, 2), Sent(WM_ERASEBKGND, 2), Sent(WM_WINDOWPOSCHANGED, 2)},
         {Posted(WM_PAINT, 2)}},
        {"child grows, parent clips children",
         true,
         WS_CLIPCHILDREN,
         Action::Grow,
         {Sent(WM_NCPAINT, 2), Sent(WM_ERASEBKGND, 2), Sent(WM_WINDOWPOSCHANGED, 2)},
         {Posted(WM_PAINT, 2)}},
        // A parent that does not clip its children paints over them first:
        // the child is erased after it, in its own WM_PAINT.
        {"child grows, parent paints over children",
         true,
         0,
         Action::Grow,
         {Sent(WM_WINDOWPOSCHANGED, 2)},
         {Posted(WM_PAINT, 2), SentDef(WM_NCPAINT, 2), SentDef(WM_ERASEBKGND, 2)}},
        // The parent's uncovered part is erased at once; the child's frame,
        // which moved in, waits for the child's WM_PAINT.
        {"child shrinks",
         true,
         0,
         Action::Shrink,
         {Sent(WM_ERASEBKGND, 1), Sent(WM_WINDOWPOSCHANGED, 2)},
         {Posted(WM_PAINT, 1), Posted(WM_PAINT, 2), SentDef(WM_NCPAINT, 2)}},
        {"child hides",
         true,
         WS_CLIPCHILDREN,
         Action::Hide,
         {Sent(WM_ERASEBKGND, 1), Sent(WM_WINDOWPOSCHANGED, 2)},
         {Posted(WM_PAINT, 1)}},
        {"child grows with SWP_NOREDRAW",
         true,
         WS_CLIPCHILDREN,
         Action::GrowNoRedraw,
         {Sent(WM_WINDOWPOSCHANGED, 2)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool showing = c.action == Action::ShowBySetWindowPos || c.action == Action::ShowByShowWindow;
        DWORD topVisible = (showing && !c.child) ? 0 : WS_VISIBLE;
        HWND top = Make(1, WS_OVERLAPPEDWINDOW | topVisible | c.parentStyle, nullptr, 0, 20, 30, 260, 200);
        ASSERT_TRUE(top);
        HWND target = top;
        if (c.child) {
            target = Make(2, WS_CHILD | WS_BORDER | (showing ? 0 : WS_VISIBLE), top, 0, 10, 10, 80, 60);
            ASSERT_TRUE(target);
        }
        Log().Pump();
        UpdateWindow(top);
        Log().Pump();
        Log().Clear();
        switch (c.action) {
        case Action::ShowBySetWindowPos:
            SetWindowPos(target, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | kMoveFlags);
            break;
        case Action::ShowByShowWindow:
            ShowWindow(target, c.child ? SW_SHOW : SW_SHOWNA);
            break;
        case Action::Grow:
            SetWindowPos(target, nullptr, 0, 0, c.child ? 120 : 300, c.child ? 90 : 240, SWP_NOMOVE | kMoveFlags);
            break;
        case Action::Shrink:
            SetWindowPos(target, nullptr, 0, 0, 40, 30, SWP_NOMOVE | kMoveFlags);
            break;
        case Action::Hide:
            ShowWindow(target, SW_HIDE);
            break;
        case Action::GrowNoRedraw:
            SetWindowPos(target, nullptr, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOREDRAW | kMoveFlags);
            break;
        }
        Log().Expect(c.during, "inside the call");
        Log().Clear();
        Log().Pump();
        Log().Expect(c.later, "from the queue afterwards");
        Log().Clear();
        DestroyWindow(top);
    }
}

// UpdateWindow on a parent paints the parent and then the children that
// have something to paint: those its invalidation reached (it does not clip
// its children) and those invalidated by themselves.
TEST_F(EraseSequence, UpdateWindowPaintsTheChildrenToo) {
    struct Case {
        const char* what;
        DWORD parentStyle;
        int invalidate;  // tag of the window InvalidateRect is given
        bool overChild;  // a rectangle over the child, else the whole client area
        std::vector<MsgEntry> expected;
    };
    const Case cases[] = {
        {"whole parent",
         0,
         1,
         false,
         {Sent(WM_PAINT, 1), SentDef(WM_ERASEBKGND, 1), Sent(WM_PAINT, 2), SentDef(WM_NCPAINT, 2),
          SentDef(WM_ERASEBKGND, 2)}},
        {"the part over the child",
         0,
         1,
         true,
         {Sent(WM_PAINT, 1), SentDef(WM_ERASEBKGND, 1), Sent(WM_PAINT, 2), SentDef(WM_NCPAINT, 2),
          SentDef(WM_ERASEBKGND, 2)}},
        {"whole parent that clips its children",
         WS_CLIPCHILDREN,
         1,
         false,
         {Sent(WM_PAINT, 1), SentDef(WM_ERASEBKGND, 1)}},
        {"the child alone", WS_CLIPCHILDREN, 2, false, {Sent(WM_PAINT, 2), SentDef(WM_ERASEBKGND, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND top = Make(1, WS_OVERLAPPEDWINDOW | WS_VISIBLE | c.parentStyle, nullptr, 0, 20, 30, 260, 200);
        HWND child = Make(2, WS_CHILD | WS_BORDER | WS_VISIBLE, top, 0, 10, 10, 80, 60);
        ASSERT_TRUE(top && child);
        Log().Pump();
        UpdateWindow(top);
        Log().Pump();
        Log().Clear();
        RECT over{0, 0, 40, 40};
        InvalidateRect(c.invalidate == 1 ? top : child, c.overChild ? &over : nullptr, TRUE);
        UpdateWindow(top);
        Log().Expect(c.expected, "UpdateWindow");
        Log().Clear();
        Log().Pump();
        Log().Expect({}, "nothing left to paint");
        Log().Clear();
        DestroyWindow(top);
    }
}

// RDW_UPDATENOW and RDW_ERASENOW reach the children with RDW_ALLCHILDREN,
// or when the window clips its children; the children of a parent that
// paints over them wait for their own WM_PAINT.
TEST_F(EraseSequence, NowFlagsReachChildrenThatAreClipped) {
    struct Case {
        const char* what;
        DWORD parentStyle;
        bool childInvalid;  // the child alone is invalidated first
        UINT flags;
        std::vector<MsgEntry> during;
        std::vector<MsgEntry> later;
    };
    const UINT invalidate = RDW_INVALIDATE | RDW_ERASE;
    const Case cases[] = {
        {"RDW_ERASENOW",
         0,
         false,
         invalidate | RDW_ERASENOW,
         {Sent(WM_ERASEBKGND, 1)},
         {Posted(WM_PAINT, 1), Posted(WM_PAINT, 2), SentDef(WM_NCPAINT, 2), SentDef(WM_ERASEBKGND, 2)}},
        {"RDW_ERASENOW | RDW_ALLCHILDREN",
         0,
         false,
         invalidate | RDW_ERASENOW | RDW_ALLCHILDREN,
         {Sent(WM_ERASEBKGND, 1), Sent(WM_NCPAINT, 2), Sent(WM_ERASEBKGND, 2)},
         {Posted(WM_PAINT, 1), Posted(WM_PAINT, 2)}},
        {"RDW_UPDATENOW",
         0,
         false,
         invalidate | RDW_UPDATENOW,
         {Sent(WM_PAINT, 1), SentDef(WM_ERASEBKGND, 1)},
         {Posted(WM_PAINT, 2), SentDef(WM_NCPAINT, 2), SentDef(WM_ERASEBKGND, 2)}},
        {"RDW_UPDATENOW | RDW_ALLCHILDREN",
         0,
         false,
         invalidate | RDW_UPDATENOW | RDW_ALLCHILDREN,
         {Sent(WM_PAINT, 1), SentDef(WM_ERASEBKGND, 1), Sent(WM_PAINT, 2), SentDef(WM_NCPAINT, 2),
          SentDef(WM_ERASEBKGND, 2)},
         {}},
        {"child, RDW_UPDATENOW on a parent that clips",
         WS_CLIPCHILDREN,
         true,
         RDW_UPDATENOW,
         {Sent(WM_PAINT, 2), SentDef(WM_ERASEBKGND, 2)},
         {}},
        {"child, RDW_UPDATENOW on a parent that paints over it",
         0,
         true,
         RDW_UPDATENOW,
         {},
         {Posted(WM_PAINT, 2), SentDef(WM_ERASEBKGND, 2)}},
        {"child, RDW_ERASENOW on a parent that clips",
         WS_CLIPCHILDREN,
         true,
         RDW_ERASENOW,
         {Sent(WM_ERASEBKGND, 2)},
         {Posted(WM_PAINT, 2)}},
        {"child, RDW_ERASENOW on a parent that paints over it",
         0,
         true,
         RDW_ERASENOW,
         {},
         {Posted(WM_PAINT, 2), SentDef(WM_ERASEBKGND, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND top = Make(1, WS_OVERLAPPEDWINDOW | WS_VISIBLE | c.parentStyle, nullptr, 0, 20, 30, 260, 200);
        HWND child = Make(2, WS_CHILD | WS_BORDER | WS_VISIBLE, top, 0, 10, 10, 80, 60);
        ASSERT_TRUE(top && child);
        Log().Pump();
        UpdateWindow(top);
        Log().Pump();
        Log().Clear();
        if (c.childInvalid) InvalidateRect(child, nullptr, TRUE);
        RedrawWindow(top, nullptr, nullptr, c.flags);
        Log().Expect(c.during, "RedrawWindow");
        Log().Clear();
        Log().Pump();
        Log().Expect(c.later, "from the queue afterwards");
        Log().Clear();
        DestroyWindow(top);
    }
}

}  // namespace
