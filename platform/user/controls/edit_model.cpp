// The edit control's text model: character widths from the measured font,
// the line layout (a multiline control breaks at "\r\n" and, unless it
// scrolls sideways, wraps long lines after a space), positions from points
// within a line, and the caret's steps by character and by word. Nothing
// here draws or sends messages.
#include "user/controls/common.h"
#include "user/controls/edit_internal.h"

#include <algorithm>
#include <cctype>

namespace orvx::user::controls::edit {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Dialog template units across, a quarter of an average character each.
int Across(const State& s, int units) { return units * s.averageWidth / 4; }

// The x after one more character of a line. A tab goes to the next tab
// stop: one every 32 units, every n units for a single stop set, or the
// stops listed (and every 32 units past the last of them).
int Advance(const State& s, HWND w, unsigned char c, int x) {
    if (c != '\t' || Password(w, s)) return x + CharWidth(s, w, c);
    if (s.tabStops.size() > 1) {
        for (int stop : s.tabStops)
            if (Across(s, stop) > x) return Across(s, stop);
    }
    int every = std::max(1, Across(s, s.tabStops.size() == 1 ? s.tabStops[0] : 32));
    return (x / every + 1) * every;
}

}  // namespace

bool Multiline(HWND w) { return (Style(w) & ES_MULTILINE) != 0; }

bool ScrollsAcross(HWND w) { return (Style(w) & (ES_AUTOHSCROLL | WS_HSCROLL)) != 0; }

bool Password(HWND w, const State& s) { return !Multiline(w) && (Style(w) & ES_PASSWORD) && s.passwordChar; }

int CharWidth(const State& s, HWND w, unsigned char c) {
    if (Password(w, s)) c = static_cast<unsigned char>(s.passwordChar);
    return s.charWidth[c];
}

int TextWidth(const State& s, HWND w, size_t start, size_t count) {
    int x = 0;
    size_t end = std::min(s.text.size(), start + count);
    for (size_t i = start; i < end; ++i) x = Advance(s, w, static_cast<unsigned char>(s.text[i]), x);
    return x;
}

void Layout(State& s, HWND w) {
    s.lines.clear();
    const std::string& t = s.text;
    size_t n = t.size();
    if (!Multiline(w)) {
        s.lines.push_back(Line{0, n, n});
        return;
    }
    bool wrap = !ScrollsAcross(w);
    int width = std::max<int>(1, Width(s.format));
    size_t pos = 0;
    for (;;) {
        size_t eol = t.find("\r\n", pos);
        size_t hardEnd = eol == std::string::npos ? n : eol;
        size_t start = pos;
        while (wrap && start < hardEnd) {
            size_t fit = start;
            int x = 0;
            while (fit < hardEnd) {
                int next = Advance(s, w, static_cast<unsigned char>(t[fit]), x);
                if (next > width) break;
                x = next;
                ++fit;
            }
            if (fit == hardEnd) break;
            size_t brk = fit;
            if (t[fit] == ' ') {
                // Spaces at a break stay at the end of the upper line.
                while (brk < hardEnd && t[brk] == ' ') ++brk;
            } else {
                size_t space = t.rfind(' ', fit);
                if (space != std::string::npos && space >= start && space + 1 > start && space < fit) brk = space + 1;
            }
            if (brk == start) brk = start + 1;  // a character wider than the line
            if (brk >= hardEnd) break;
            s.lines.push_back(Line{start, brk - start, brk});
            start = brk;
        }
        if (eol == std::string::npos) {
            s.lines.push_back(Line{start, n - start, n});
            return;
        }
        s.lines.push_back(Line{start, eol - start, eol + 2});
        pos = eol + 2;
    }
}

size_t LineOf(const State& s, size_t pos) {
    auto it =
        std::upper_bound(s.lines.begin(), s.lines.end(), pos, [](size_t p, const Line& l) { return p < l.start; });
    if (it == s.lines.begin()) return 0;
    return static_cast<size_t>(it - s.lines.begin()) - 1;
}

size_t PosInLine(const State& s, HWND w, size_t line, int x) {
    if (s.lines.empty()) return 0;
    const Line& l = s.lines[std::min(line, s.lines.size() - 1)];
    size_t end = l.start + l.length;
    // The end of a wrapped line is the start of the next one; stop before it.
    if (l.next == end && l.length > 0 && end < s.text.size()) --end;
    int cur = 0;
    for (size_t i = l.start; i < end; ++i) {
        int next = Advance(s, w, static_cast<unsigned char>(s.text[i]), cur);
        if (x < (cur + next + 1) / 2) return i;
        cur = next;
    }
    return end;
}

size_t ClampPos(const State& s, size_t pos) {
    pos = std::min(pos, s.text.size());
    if (pos > 0 && pos < s.text.size() && s.text[pos - 1] == '\r' && s.text[pos] == '\n') --pos;
    return pos;
}

size_t PrevPos(const State& s, size_t pos) {
    if (pos == 0) return 0;
    if (pos >= 2 && s.text[pos - 1] == '\n' && s.text[pos - 2] == '\r') return pos - 2;
    return pos - 1;
}

size_t NextPos(const State& s, size_t pos) {
    if (pos >= s.text.size()) return s.text.size();
    if (s.text[pos] == '\r' && pos + 1 < s.text.size() && s.text[pos + 1] == '\n') return pos + 2;
    return pos + 1;
}

size_t WordLeft(const State& s, size_t pos) {
    const std::string& t = s.text;
    pos = std::min(pos, t.size());
    while (pos > 0 && IsSpace(t[pos - 1])) --pos;
    while (pos > 0 && !IsSpace(t[pos - 1])) --pos;
    return pos;
}

size_t WordRight(const State& s, size_t pos) {
    const std::string& t = s.text;
    size_t n = t.size();
    while (pos < n && !IsSpace(t[pos])) ++pos;
    while (pos < n && IsSpace(t[pos])) ++pos;
    return pos;
}

void WordAt(const State& s, size_t pos, size_t* start, size_t* end) {
    // A word with the spaces after it; on spaces, the word before them.
    const std::string& t = s.text;
    size_t a = std::min(pos, t.size());
    while (a > 0 && a < t.size() && IsSpace(t[a]) && t[a] != '\r' && t[a] != '\n') --a;
    if (a == t.size() && a > 0) --a;
    while (a > 0 && !IsSpace(t[a - 1])) --a;
    size_t b = a;
    while (b < t.size() && !IsSpace(t[b])) ++b;
    while (b < t.size() && (t[b] == ' ' || t[b] == '\t')) ++b;
    *start = a;
    *end = b;
}

std::string FilterInput(HWND w, const std::string& in) {
    std::string out = in;
    if (Style(w) & ES_UPPERCASE)
        for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    else if (Style(w) & ES_LOWERCASE)
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace orvx::user::controls::edit
