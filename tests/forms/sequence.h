// Form events in the suite's sequence recorder: the messages a form window
// receives (those a test watches, with the arguments that matter) and the
// form's handler calls, in one list, compared with a table of expected
// entries. An expected entry that starts with '?' may be missing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvalis.h"
#include "tests/support/msg_log.h"

namespace sequence {

using orvalis::TForm;

// The suite's recorder (support/msg_log.h) for a form test: while it lives,
// Add notes handler calls in it.
class Recorder : public testsupport::MsgLog {
  public:
    Recorder() { Current() = this; }
    ~Recorder() {
        if (Current() == this) Current() = nullptr;
    }
    static Recorder*& Current() {
        static Recorder* current = nullptr;
        return current;
    }
    std::vector<std::string> Got() const { return Texts(); }
    void Expect(const std::vector<std::string>& want, const std::string& what) const { ExpectTexts(want, what); }
};

inline void Add(const std::string& entry) {
    if (Recorder* r = Recorder::Current()) r->Note(entry);
}
// Forgets what the current recorder holds.
inline void Clear() {
    if (Recorder* r = Recorder::Current()) r->Clear();
}

inline std::string Num(long long value) { return std::to_string(value); }

inline std::string Prefix(const std::string& name) { return name.empty() ? std::string() : name + " "; }

// The name a form has in the log: its Tag picks one of these.
inline std::string NameOf(TForm* form) {
    static const char* names[] = {"", "A", "B", "C"};
    return form->Tag >= 0 && form->Tag < 4 ? names[form->Tag] : std::string("?");
}

// Gives every event slot of the form a handler that records the call with
// its arguments.
inline void RecordEvents(TForm& form) {
    form.OnCreate = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnCreate"); };
    form.OnPaint = [](TForm* f, HDC) { Add(Prefix(NameOf(f)) + "OnPaint"); };
    form.OnActivate = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnActivate"); };
    form.OnDeactivate = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnDeactivate"); };
    form.OnResize = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnResize"); };
    form.OnShow = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnShow"); };
    form.OnHide = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnHide"); };
    form.OnMouseDown = [](TForm* f, int b, int x, int y, int k) {
        Add(Prefix(NameOf(f)) + "OnMouseDown " + Num(b) + " " + Num(x) + " " + Num(y) + " " + Num(k));
    };
    form.OnMouseUp = [](TForm* f, int b, int x, int y, int k) {
        Add(Prefix(NameOf(f)) + "OnMouseUp " + Num(b) + " " + Num(x) + " " + Num(y) + " " + Num(k));
    };
    form.OnMouseMove = [](TForm* f, int x, int y, int k) {
        Add(Prefix(NameOf(f)) + "OnMouseMove " + Num(x) + " " + Num(y) + " " + Num(k));
    };
    form.OnMouseWheel = [](TForm* f, int d, int x, int y, int k) {
        Add(Prefix(NameOf(f)) + "OnMouseWheel " + Num(d) + " " + Num(x) + " " + Num(y) + " " + Num(k));
    };
    form.OnKeyPress = [](TForm* f, unsigned char key) { Add(Prefix(NameOf(f)) + "OnKeyPress " + Num(key)); };
    form.OnKeyDown = [](TForm* f, unsigned short key, int code) {
        Add(Prefix(NameOf(f)) + "OnKeyDown " + Num(key) + " " + Num(code));
    };
    form.OnKeyUp = [](TForm* f, unsigned short key, int code) {
        Add(Prefix(NameOf(f)) + "OnKeyUp " + Num(key) + " " + Num(code));
    };
}

}  // namespace sequence
