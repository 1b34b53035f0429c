// The z-order numbers, the grid of children by area and the counts of
// painting work due (window/child_index.h).
//
// Z-order numbers leave wide gaps: a child linked between two others takes
// the middle of their gap, at the top or the bottom one gap beyond; when a
// gap is used up, the parent's children are numbered again in order.
//
// The grid holds each child with a rectangle in the cells of kCell pixels
// it covers, in the parent's client coordinates (so that moving the parent
// changes nothing in it); a child covering more than kMostCells cells is
// kept in a list of its own that every search looks at. A search over more
// than kMostSearched cells walks the children instead.
#include "user/window/child_index.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>

namespace orvx::user {

namespace {

constexpr std::int64_t kGap = std::int64_t{1} << 32;
constexpr LONG kCellShift = 6;  // cells of 64 pixels
constexpr std::int64_t kMostCells = 16;
constexpr std::int64_t kMostSearched = 64;

struct ByZ {
    using is_transparent = void;  // NOLINT(readability-identifier-naming): the standard's name
    bool operator()(const Window* a, const Window* b) const { return a->zKey < b->zKey; }
    bool operator()(std::int64_t key, const Window* c) const { return key < c->zKey; }
    bool operator()(const Window* c, std::int64_t key) const { return c->zKey < key; }
};

}  // namespace

struct ChildIndex {
    std::unordered_map<std::uint64_t, std::vector<Window*>> cells;
    std::vector<Window*> large;
    std::array<std::set<Window*, ByZ>, 2> due;  // children with work below, by Work
    std::vector<ChildWalk*> walks;              // walks over the children under way
};

namespace {

ChildIndex& KidsOf(Window* parent) {
    if (!parent->kids) parent->kids = std::make_shared<ChildIndex>();
    return *parent->kids;
}

std::uint64_t CellKey(std::int64_t cx, std::int64_t cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cy)) << 32) | static_cast<std::uint32_t>(cx);
}

struct CellRange {
    std::int64_t x0, y0, x1, y1;  // inclusive
    std::int64_t Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

CellRange CellsOf(const RECT& r) {
    // Arithmetic shifts round towards minus infinity, as cells need.
    return CellRange{r.left >> kCellShift, r.top >> kCellShift, (r.right - 1) >> kCellShift,
                     (r.bottom - 1) >> kCellShift};
}

LONG Clamped(std::int64_t v) {
    return static_cast<LONG>(
        std::clamp<std::int64_t>(v, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

// Worked out wide and held within LONG: only windows beyond two thousand
// million pixels could lose their last pixels, and searches look at the
// windows' own rectangles too.
RECT InParent(const Window* parent, const RECT& r) {
    std::int64_t dx = parent->clientRect.left, dy = parent->clientRect.top;
    return RECT{Clamped(r.left - dx), Clamped(r.top - dy), Clamped(r.right - dx), Clamped(r.bottom - dy)};
}

void Unplace(Window* child) {
    if (!child->indexed) return;
    child->indexed = false;
    ChildIndex& kids = KidsOf(child->parent);
    auto drop = [child](std::vector<Window*>& list) {
        auto it = std::find(list.begin(), list.end(), child);
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    };
    if (child->indexedLarge) {
        drop(kids.large);
        return;
    }
    CellRange range = CellsOf(child->indexedRect);
    for (std::int64_t y = range.y0; y <= range.y1; ++y)
        for (std::int64_t x = range.x0; x <= range.x1; ++x) {
            auto it = kids.cells.find(CellKey(x, y));
            if (it == kids.cells.end()) continue;
            drop(it->second);
            if (it->second.empty()) kids.cells.erase(it);
        }
}

// A child with an empty rectangle meets nothing and is not kept.
void Place(Window* child) {
    RECT r = InParent(child->parent, child->windowRect);
    if (r.left >= r.right || r.top >= r.bottom) return;
    ChildIndex& kids = KidsOf(child->parent);
    child->indexed = true;
    child->indexedRect = r;
    CellRange range = CellsOf(r);
    child->indexedLarge = range.Count() > kMostCells;
    if (child->indexedLarge) {
        kids.large.push_back(child);
        return;
    }
    for (std::int64_t y = range.y0; y <= range.y1; ++y)
        for (std::int64_t x = range.x0; x <= range.x1; ++x) kids.cells[CellKey(x, y)].push_back(child);
}

void Renumber(Window* parent) {
    std::int64_t key = 0;
    for (Window* c = parent->firstChild; c; c = c->next, key += kGap) c->zKey = key;
}

void NumberNew(Window* child) {
    Window* above = child->prev;
    Window* below = child->next;
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() - kGap;
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min() + kGap;
    if (!above && !below) child->zKey = 0;
    else if (!above && below->zKey > kLeast) child->zKey = below->zKey - kGap;
    else if (!below && above->zKey < kMost) child->zKey = above->zKey + kGap;
    else if (above && below && below->zKey - above->zKey > 1)
        child->zKey = above->zKey + (below->zKey - above->zKey) / 2;
    else Renumber(child->parent);
}

// Adds the counts to `w` and its ancestors, keeping each one's place in its
// parent's lists of children with work below.
void AddWork(Window* w, int paint, int erase) {
    std::array<int, 2> delta{paint, erase};
    for (Window* a = w; a && (delta[0] || delta[1]); a = a->parent)
        for (int k = 0; k < 2; ++k) {
            if (!delta[k]) continue;
            bool had = a->workBelow[k] > 0;
            a->workBelow[k] += delta[k];
            bool has = a->workBelow[k] > 0;
            if (had == has || !a->parent) continue;
            auto& due = KidsOf(a->parent).due[k];
            if (has) due.insert(a);
            else due.erase(a);
        }
}

}  // namespace

void ChildrenChanging(Window* parent) {
    if (!parent->kids) return;
    for (ChildWalk* walk : parent->kids->walks) walk->Freeze();
}

void ChildLinked(Window* child) {
    Window* parent = child->parent;
    NumberNew(child);
    Place(child);
    ChildIndex& kids = KidsOf(parent);
    for (int k = 0; k < 2; ++k)
        if (child->workBelow[k] > 0) kids.due[k].insert(child);
    AddWork(parent, child->workBelow[0], child->workBelow[1]);
}

void ChildUnlinking(Window* child) {
    Window* parent = child->parent;
    ChildrenChanging(parent);
    Unplace(child);
    ChildIndex& kids = KidsOf(parent);
    for (int k = 0; k < 2; ++k) kids.due[k].erase(child);
    AddWork(parent, -child->workBelow[0], -child->workBelow[1]);
}

void ChildMoved(Window* child) {
    if (!child->parent) return;
    Unplace(child);
    Place(child);
}

void ChildrenMoved(Window* parent) {
    for (Window* c = parent->firstChild; c; c = c->next) ChildMoved(c);
}

void NoteWork(Window* w) {
    bool paint = !w->update.empty() || w->internalPaint || w->frameUpdate;
    bool erase = w->frameUpdate || w->erasePending;
    int dp = static_cast<int>(paint) - static_cast<int>(w->workDue[0]);
    int de = static_cast<int>(erase) - static_cast<int>(w->workDue[1]);
    if (!dp && !de) return;
    w->workDue = {paint, erase};
    AddWork(w, dp, de);
}

void ChildrenMeeting(const Window* parent, const RECT& area, std::vector<Window*>& out) {
    out.clear();
    if (!parent->kids || !parent->firstChild) return;
    RECT r = InParent(parent, area);
    if (r.left >= r.right || r.top >= r.bottom) return;
    CellRange range = CellsOf(r);
    if (range.Count() > kMostSearched) {
        for (Window* c = parent->firstChild; c; c = c->next)
            if (c->indexed && Meet(c->indexedRect, r)) out.push_back(c);
        return;
    }
    const ChildIndex& kids = *parent->kids;
    for (std::int64_t y = range.y0; y <= range.y1; ++y)
        for (std::int64_t x = range.x0; x <= range.x1; ++x) {
            auto it = kids.cells.find(CellKey(x, y));
            if (it == kids.cells.end()) continue;
            for (Window* c : it->second)
                if (Meet(c->indexedRect, r)) out.push_back(c);
        }
    for (Window* c : kids.large)
        if (Meet(c->indexedRect, r)) out.push_back(c);
    std::sort(out.begin(), out.end(), ByZ{});
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

ChildWalk::ChildWalk(const Window* parent, Work kind) : parent_(parent), kind_(static_cast<int>(kind)) {
    if (!parent->kids) return;
    kids_ = parent->kids;
    kids_->walks.push_back(this);
}

ChildWalk::~ChildWalk() {
    if (!kids_) return;
    auto& walks = kids_->walks;
    walks.erase(std::find(walks.begin(), walks.end(), this));
}

void ChildWalk::Freeze() {
    if (frozen_) return;
    frozen_ = true;
    Window* c = started_ ? (at_ ? at_->next : nullptr) : parent_->firstChild;
    // A walk that has passed its last due child has nothing left to follow.
    if (started_ && !at_) c = nullptr;
    for (; c; c = c->next) rest_.emplace_back(c, c->handle);
}

Window* ChildWalk::Next() {
    if (!kids_) return nullptr;
    if (frozen_) {
        while (restAt_ < rest_.size()) {
            auto [c, h] = rest_[restAt_++];
            if (Alive(c, h) && c->workBelow[kind_] > 0) return c;
        }
        return nullptr;
    }
    auto& due = kids_->due[kind_];
    auto it = due.begin();
    if (started_) {
        // The first due child below the one visited last.
        it = due.upper_bound(atKey_);
    }
    started_ = true;
    if (it == due.end()) {
        at_ = nullptr;
        return nullptr;
    }
    at_ = *it;
    atKey_ = at_->zKey;
    return at_;
}

}  // namespace orvx::user
