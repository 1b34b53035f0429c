// RecordWatch: the stack of watches of one thread, cleared per record by
// the record's destructor.
#include "controls/record_watch.h"

namespace orvalis {

namespace {

// Innermost watch of this thread. Watches are automatic objects, so they
// end in the reverse order of their start and the list stays a stack.
thread_local RecordWatch* innermostWatch = nullptr;

}  // namespace

RecordWatch::RecordWatch(const TControl* Record, HWND Window)
    : record_(Record), window_(Window), outer_(innermostWatch) {
    innermostWatch = this;
}

RecordWatch::~RecordWatch() { innermostWatch = outer_; }

bool RecordWatch::Alive() const { return record_ && (!window_ || IsWindow(window_)); }

void EndRecordWatches(const TControl* Record) {
    for (RecordWatch* w = innermostWatch; w; w = w->outer_)
        if (w->record_ == Record) w->record_ = nullptr;
}

}  // namespace orvalis
