// Shared pieces of the form menu tests: a shown, active form and a record
// of the menu items clicked.
#pragma once

#include <string>
#include <vector>

#include "tests/controls/fixtures.h"
#include "tests/support/pump.h"

namespace menuform {

using orvalis::TForm;
using orvalis::TMenuItem;

inline std::vector<std::string>& Clicks() {
    static std::vector<std::string> clicks;
    return clicks;
}

inline void RecordClick(TMenuItem* item) { Clicks().push_back(item->Caption); }

// A shown form that is the active window.
struct ShownForm {
    ShownForm() {
        form.SetLeft(120);
        form.SetTop(90);
        form.SetParent(nullptr);
        form.SetVisible(1);
        SetForegroundWindow(form.Handle);
        testsupport::PumpUntilIdle();
        Clicks().clear();
    }
    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) { return SendMessageA(form.Handle, msg, wParam, lParam); }
    TForm form;
};

}  // namespace menuform
