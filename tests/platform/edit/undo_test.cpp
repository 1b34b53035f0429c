// The edit control's one undo step: typing and deleting build it,
// EM_REPLACESEL only when asked, WM_SETTEXT and EM_EMPTYUNDOBUFFER drop it;
// EM_UNDO, WM_UNDO and Ctrl+Z take it back and select what came back, and
// a second undo redoes.
#include "tests/platform/edit/edit_fixture.h"

namespace {

using namespace edittest;

struct Step {
    enum Kind { kType, kKey, kCtrlZ, kSetSel, kReplace, kReplaceNoUndo, kMessage } kind;
    const char* text = nullptr;
    WORD key = 0;
    int a = 0, b = 0;
    UINT message = 0;
};

Step TypeS(const char* t) { return Step{Step::kType, t}; }
Step KeyS(WORD vk) { return Step{Step::kKey, nullptr, vk}; }
Step CtrlZ() { return Step{Step::kCtrlZ}; }
Step Sel(int a, int b) { return Step{Step::kSetSel, nullptr, 0, a, b}; }
Step Replace(const char* t) { return Step{Step::kReplace, t}; }
Step ReplaceNoUndo(const char* t) { return Step{Step::kReplaceNoUndo, t}; }
Step Message(UINT m) { return Step{Step::kMessage, nullptr, 0, 0, 0, m}; }

void Play(HWND e, const Step& s) {
    switch (s.kind) {
    case Step::kType:
        Type(s.text);
        break;
    case Step::kKey:
        Tap(s.key);
        break;
    case Step::kCtrlZ:
        Tap('Z', false, true);
        break;
    case Step::kSetSel:
        SendMessageA(e, EM_SETSEL, static_cast<WPARAM>(s.a), s.b);
        break;
    case Step::kReplace:
        SendMessageA(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(s.text));
        break;
    case Step::kReplaceNoUndo:
        SendMessageA(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(s.text));
        break;
    case Step::kMessage:
        SendMessageA(e, s.message, 0, 0);
        break;
    }
}

TEST_F(EditTest, UndoTable) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* text;
        Selection sel;
        bool canUndo;
    };
    const Case cases[] = {
        {"nothing to undo at first", {}, "hello", {5, 5}, false},
        {"typing can be undone", {TypeS("abc")}, "helloabc", {8, 8}, true},
        {"Ctrl+Z takes the typing back", {TypeS("abc"), CtrlZ()}, "hello", {5, 5}, true},
        {"a second undo redoes and selects", {TypeS("abc"), CtrlZ(), CtrlZ()}, "helloabc", {5, 8}, true},
        {"moving the caret starts a new step",
         {TypeS("ab"), KeyS(VK_LEFT), TypeS("x"), Message(EM_UNDO)},
         "helloab",
         {6, 6},
         true},
        {"Backspaces undo together", {KeyS(VK_BACK), KeyS(VK_BACK), Message(EM_UNDO)}, "hello", {3, 5}, true},
        {"a deleted selection comes back selected",
         {Sel(1, 4), KeyS(VK_DELETE), Message(WM_UNDO)},
         "hello",
         {1, 4},
         true},
        {"EM_REPLACESEL asked to be undoable", {Sel(1, 3), Replace("QQQ"), Message(EM_UNDO)}, "hello", {1, 3}, true},
        {"EM_REPLACESEL not undoable", {Sel(1, 3), ReplaceNoUndo("Q")}, "hQlo", {2, 2}, false},
        {"EM_EMPTYUNDOBUFFER drops it", {TypeS("ab"), Message(EM_EMPTYUNDOBUFFER)}, "helloab", {7, 7}, false},
        {"WM_CLEAR deletes the selection", {Sel(0, 2), Message(WM_CLEAR)}, "llo", {0, 0}, true},
        {"WM_CLEAR undone", {Sel(0, 2), Message(WM_CLEAR), Message(EM_UNDO)}, "hello", {0, 2}, true},
    };
    for (const Case& c : cases) {
        HWND e = Edit(ES_AUTOHSCROLL, "hello");
        SetFocus(e);
        SendMessageA(e, EM_SETSEL, 5, 5);
        for (const Step& s : c.steps) Play(e, s);
        EXPECT_EQ(c.text, TextOf(e)) << c.what;
        EXPECT_EQ(c.sel, SelectionOf(e)) << c.what;
        EXPECT_EQ(c.canUndo, SendMessageA(e, EM_CANUNDO, 0, 0) != 0) << c.what;
        DestroyWindow(e);
    }
    HWND e = Edit(ES_AUTOHSCROLL, "hello");
    SetFocus(e);
    Type("ab");
    SendMessageA(e, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("new"));
    EXPECT_FALSE(SendMessageA(e, EM_CANUNDO, 0, 0)) << "WM_SETTEXT drops the step";
    EXPECT_TRUE(SendMessageA(e, EM_UNDO, 0, 0)) << "a single-line control always answers TRUE";
    EXPECT_EQ("new", TextOf(e));
    SendMessageA(e, EM_SETREADONLY, TRUE, 0);
    SendMessageA(e, EM_SETSEL, 0, 1);
    SendMessageA(e, WM_CLEAR, 0, 0);
    EXPECT_EQ("new", TextOf(e)) << "WM_CLEAR leaves a read-only control alone";
}

}  // namespace
