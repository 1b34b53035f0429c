// What a parent knows of its children so that work on one child among
// many costs what that child costs:
// - their places in the z-order as numbers (Window::zKey, smaller is
//   higher), so that any set of children can be put in z-order;
// - their window rectangles by area, in a coarse grid of the parent's
//   client coordinates, to find the children that meet a rectangle;
// - the children below which painting work is due (an update area, an
//   internal paint or a frame for Work::Paint; a frame or a background for
//   Work::Erase), with each window's count of windows due in its subtree,
//   so that searches pass over whole subtrees with nothing to do.
// The tree (window/window_table.cpp) keeps the z-order numbers, the grid
// and the counts up to date as windows are linked, unlinked and moved;
// painting calls NoteWork whenever it changes what is due in a window.
#pragma once

#include "user/window/window.h"

#include <vector>

namespace orvx::user {

enum class Work { Paint = 0, Erase = 1 };

// ---- kept by the tree --------------------------------------------------------
void ChildrenChanging(Window* parent);  // a child is about to be linked or unlinked
void ChildLinked(Window* child);        // just linked into its parent's list
void ChildUnlinking(Window* child);     // about to leave its parent's list
void ChildMoved(Window* child);         // its window rectangle changed within its parent
void ChildrenMoved(Window* parent);     // the parent's client origin moved without its children

// ---- painting work -----------------------------------------------------------
// Works out again what is due in `w` itself from its update area, frame and
// erase flags, and passes the change on to its ancestors.
void NoteWork(Window* w);
// Whether work of the kind is due in w or anywhere below it.
inline bool WorkInSubtree(const Window* w, Work kind) { return w->workBelow[static_cast<int>(kind)] > 0; }

// The children of `parent` whose rectangles meet `area` (screen
// coordinates), in z-order, top first.
void ChildrenMeeting(const Window* parent, const RECT& area, std::vector<Window*>& out);

// Visits the children of `parent` below which work of the kind is due, in
// z-order, as they were when the walk began: a child destroyed on the way
// is left out, one added is not visited, one restacked keeps its place in
// the walk. Whether a child is due is asked when the walk comes to it, so
// a child that an earlier visit gave work is visited too. The walk follows
// the parent's list of due children while that list of children does not
// change; the first link or unlink among them takes the list of the
// children still to come, which the walk then follows.
class ChildWalk {
  public:
    ChildWalk(const Window* parent, Work kind);
    ~ChildWalk();
    ChildWalk(const ChildWalk&) = delete;
    ChildWalk& operator=(const ChildWalk&) = delete;
    Window* Next();  // null at the end

    void Freeze();  // the parent's children are about to change

  private:
    std::shared_ptr<ChildIndex> kids_;
    const Window* parent_;
    int kind_;
    bool started_ = false;
    bool frozen_ = false;
    Window* at_ = nullptr;  // the child visited last, while not frozen
    std::int64_t atKey_ = 0;
    std::vector<std::pair<Window*, HWND>> rest_;  // once frozen
    size_t restAt_ = 0;
};

}  // namespace orvx::user
