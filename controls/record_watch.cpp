// RecordWatch: the stack of watches of one thread, cleared per record by
// the record's destructor.
#include "controls/record_watch.h"

namespace orvalis {

namespace {

// Innermost watch of this thread. Watches are automatic objects, so they
// end in the reverse order of their start and the list stays a stack.
thread_local RecordWatch* innermostWatch = nullptr;

}  // namespace

RecordWatch::RecordWatch(const TControl* Record, HWND Window) : record(Record), window(Window), outer(innermostWatch) {
    innermostWatch = this;
}

RecordWatch::~RecordWatch() { innermostWatch = outer; }

bool RecordWatch::Alive() const { return record && (!window || IsWindow(window)); }

void EndRecordWatches(const TControl* Record) {
    for (RecordWatch* w = innermostWatch; w; w = w->outer)
        if (w->record == Record) w->record = nullptr;
}

}  // namespace orvalis
