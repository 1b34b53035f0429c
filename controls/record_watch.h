// RecordWatch: tells code that called out to the application (an event
// handler, or a message that runs one) whether its record and window are
// still there afterwards. A handler may destroy its own window, and with a
// heap form ("TForm" window property) the record goes with it; after such a
// call the caller must touch neither.
#pragma once

#include "winapi.h"

namespace orvalis {

struct TControl;

// Watches live on the stack of the thread that dispatches; each record's
// destructor clears the watches on it (EndRecordWatches), so a watch never
// reads the record it guards.
class RecordWatch {
  public:
    // Watches Record and, when not null, Window.
    RecordWatch(const TControl* Record, HWND Window);
    ~RecordWatch();
    RecordWatch(const RecordWatch&) = delete;
    RecordWatch& operator=(const RecordWatch&) = delete;

    // True while the record is not destroyed and the window (if one was
    // given) is still a window.
    bool Alive() const;

  private:
    friend void EndRecordWatches(const TControl* Record);
    const TControl* record_;
    HWND window_;
    RecordWatch* outer_;
};

// Called from the record's destructor: every watch on Record reports it gone.
void EndRecordWatches(const TControl* Record);

}  // namespace orvalis
