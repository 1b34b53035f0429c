// The window manager's side of a live display (display/display.h): what
// changed goes out when the thread goes idle, and the desktop's events
// come back as input (paint/display_link.cpp, paint/surfaces.cpp).
#pragma once

#include <string>

namespace orvx::user {

// Hands a live display what changed since it was handed anything: the
// composed screen, or the visible top-level windows (display/display.h).
void PresentChanges();
// Turns the events a live display has waiting into input, activation and
// window commands; true if there were any.
bool PumpDisplayEvents();
// The thread is about to sleep or found nothing to do: a live display it
// serves is shown what changed, and the cursor.
void PresentIfIdle();

// The desktop's clipboard text (UTF-8) when a live display shares one with
// other programs and it holds text; and putting text there (false when the
// display keeps no clipboard). The clipboard (user/clipboard/) asks.
bool DesktopClipboardText(std::string* text);
bool SetDesktopClipboardText(const std::string& text);

}  // namespace orvx::user
