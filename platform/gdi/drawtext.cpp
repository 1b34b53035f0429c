// DrawTextA with the formats the system controls use: alignment, single
// line with vertical centring, word breaks, '&' prefixes, tabs, end
// ellipsis, clipping and DT_CALCRECT.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gdi/draw.h"
#include "gdi/objects.h"
#include "gdi/text.h"

namespace {

using namespace orvx::gdi;

struct Line {
    std::string text;
    int prefix = -1;  // index of the underlined character
};

// Removes '&' prefixes: "&&" is one '&', "&x" underlines x.
Line StripPrefix(const std::string& s, UINT format) {
    Line line;
    if (format & DT_NOPREFIX) {
        line.text = s;
        return line;
    }
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size()) {
            ++i;
            if (s[i] != '&') line.prefix = static_cast<int>(line.text.size());
        } else if (s[i] == '&') {
            continue;
        }
        line.text += s[i];
    }
    return line;
}

std::string ExpandTabs(const std::string& s, UINT format) {
    if (!(format & DT_EXPANDTABS)) return s;
    std::string out;
    for (char c : s) {
        if (c == '\t') {
            do out += ' ';
            while (out.size() % 8);
        } else {
            out += c;
        }
    }
    return out;
}

int Width(DC& dc, SizedFace* face, const std::string& s) {
    return TextWidth(dc, face, s.data(), static_cast<int>(s.size()), nullptr);
}

// Breaks text into lines: at newlines unless DT_SINGLELINE, and at spaces
// to fit `width` with DT_WORDBREAK.
std::vector<Line> Layout(DC& dc, SizedFace* face, const std::string& text, UINT format, int width) {
    std::vector<std::string> paragraphs;
    if (format & DT_SINGLELINE) {
        std::string s;
        for (char c : text)
            if (c != '\r' && c != '\n') s += c;
        paragraphs.push_back(s);
    } else {
        std::string current;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                paragraphs.push_back(current);
                current.clear();
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else {
                current += text[i];
            }
        }
        paragraphs.push_back(current);
    }
    std::vector<Line> lines;
    for (const std::string& p : paragraphs) {
        Line whole = StripPrefix(ExpandTabs(p, format), format);
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE) || Width(dc, face, whole.text) <= width) {
            lines.push_back(whole);
            continue;
        }
        // Word wrap on the prefix-stripped text.
        const std::string& s = whole.text;
        size_t start = 0;
        while (start < s.size()) {
            size_t end = start, lastBreak = std::string::npos;
            while (end < s.size()) {
                if (s[end] == ' ') lastBreak = end;
                if (Width(dc, face, s.substr(start, end - start + 1)) > width) break;
                ++end;
            }
            if (end >= s.size()) {
                lastBreak = s.size();
            } else if (lastBreak == std::string::npos || lastBreak < start) {
                lastBreak = std::max(end, start + 1);  // a word longer than the line
            }
            Line l;
            l.text = s.substr(start, lastBreak - start);
            if (whole.prefix >= static_cast<int>(start) && whole.prefix < static_cast<int>(lastBreak))
                l.prefix = whole.prefix - static_cast<int>(start);
            lines.push_back(l);
            start = lastBreak;
            while (start < s.size() && s[start] == ' ') ++start;
        }
    }
    return lines;
}

void EndEllipsis(DC& dc, SizedFace* face, Line* line, int width) {
    if (Width(dc, face, line->text) <= width) return;
    std::string s = line->text;
    while (!s.empty() && Width(dc, face, s + "...") > width) s.pop_back();
    line->text = s + "...";
    if (line->prefix >= static_cast<int>(s.size())) line->prefix = -1;
}

}  // namespace

int DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    DC* dc = FindDC(hdc);
    if (!dc || !lprc || (!lpchText && cchText != 0)) return 0;
    const LOGFONTA* log = nullptr;
    SizedFace* face = FaceOf(*dc, &log);
    if (!face) return 0;
    std::string text = cchText < 0 ? std::string(lpchText) : std::string(lpchText, static_cast<size_t>(cchText));
    const FaceMetrics& m = MetricsOf(face);
    int lineHeight = m.ascent + m.descent + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);
    // Coordinates far outside any bitmap are brought in, so that the
    // layout's sums stay within an int.
    RECT r{Saturate(lprc->left, kTextCoordinateLimit - 1), Saturate(lprc->top, kTextCoordinateLimit - 1),
           Saturate(lprc->right, kTextCoordinateLimit - 1), Saturate(lprc->bottom, kTextCoordinateLimit - 1)};
    int width = r.right - r.left;
    std::vector<Line> lines = Layout(*dc, face, text, format, width);
    if (format & DT_END_ELLIPSIS)
        for (Line& l : lines) EndEllipsis(*dc, face, &l, width);
    int widest = 0;
    for (const Line& l : lines) widest = std::max(widest, Width(*dc, face, l.text));
    int total = Saturate(static_cast<long long>(lineHeight) * static_cast<long long>(lines.size()), kTextWidthLimit);
    if (format & DT_CALCRECT) {
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
            if (format & DT_CENTER) {
                int mid = (r.left + r.right) / 2;
                lprc->left = mid - widest / 2;
                lprc->right = lprc->left + widest;
            } else if (format & DT_RIGHT) {
                lprc->left = r.right - widest;
            } else {
                lprc->right = r.left + widest;
            }
        } else {
            lprc->right = r.left + widest;
        }
        lprc->bottom = r.top + total;
        return total;
    }
    int y = r.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) y = r.top + (r.bottom - r.top - lineHeight) / 2;
        else if (format & DT_BOTTOM) y = r.bottom - lineHeight;
    }
    UINT savedAlign = dc->textAlign;
    dc->textAlign = TA_LEFT | TA_TOP;
    UINT options = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
    for (const Line& l : lines) {
        int w = Width(*dc, face, l.text);
        int x = (format & DT_CENTER) ? r.left + (width - w) / 2 : (format & DT_RIGHT) ? r.right - w : r.left;
        DrawString(hdc, x, y, options, &r, l.text.data(), static_cast<int>(l.text.size()), nullptr);
        if (l.prefix >= 0 && !(format & DT_HIDEPREFIX)) {
            Drawing d;
            if (BeginDrawing(hdc, &d)) {
                int px = x + TextWidth(*dc, face, l.text.data(), l.prefix, nullptr);
                int cw = GlyphOf(face, static_cast<unsigned char>(l.text[static_cast<size_t>(l.prefix)])).advance;
                RECT u = d.Rect(RECT{px, y + m.ascent + 1, px + cw, y + m.ascent + 2});
                if (options) u = orvx::gdi::raster::Intersect(u, d.Rect(r));
                FillPixels(d, u, SolidPattern(d, dc->textColor), 0xF0);
            }
        }
        y = Saturate(static_cast<long long>(y) + lineHeight, kTextCoordinateLimit);
    }
    dc->textAlign = savedAlign;
    return total;
}
