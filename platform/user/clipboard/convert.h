// The clipboard's conversions between formats (clipboard/convert.cpp):
// the text formats and the desktop's UTF-8, CF_BITMAP and CF_DIB. Data
// handles are global memory blocks (GlobalAlloc), made moveable.
#pragma once

#include "winapi/user.h"

#include <string>

namespace orvx::user::clipboard {

enum class CodePage { kAnsi, kOem };

std::u16string ToUtf16(const std::string& bytes, CodePage page);
// Characters the code page lacks become '?'.
std::string FromUtf16(const std::u16string& text, CodePage page);
std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::u16string& text);

// The text of a CF_TEXT, CF_OEMTEXT or CF_UNICODETEXT block, up to its
// terminating null or its end.
std::u16string ReadText(HANDLE data, UINT format);
// A new block of the text in the format, null-terminated.
HANDLE MakeText(const std::u16string& text, UINT format);
// A CF_LOCALE block: the locale the text was written in.
HANDLE MakeLocale();

// A CF_DIB block of the bitmap's pixels; a new CF_BITMAP bitmap of a
// CF_DIB block. Null when the source cannot be read.
HANDLE DibFromBitmap(HBITMAP bitmap);
HANDLE BitmapFromDib(HANDLE dib);

}  // namespace orvx::user::clipboard
