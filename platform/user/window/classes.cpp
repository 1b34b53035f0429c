// Window classes: registration, lookup, class information and class longs.
// Application classes are found by name and module; system classes (and
// CS_GLOBALCLASS ones) by name from any module. Class atoms count from
// 0xC000 as Windows' do; the built-in classes keep their well-known atoms.
#include "user/controls/procs.h"
#include "user/menus/menu_internal.h"
#include "user/window/classes.h"
#include "user/window/window.h"

#include "comctl/register.h"

#include "base/text.h"

#include <cstring>
#include <memory>

namespace orvx::user {
namespace {

// Keeps the window classes of the process in one list and answers the calls that register, look
// up, read and change them. EnsureSystemClasses fills in the built-in classes before the first
// registration or search, and Register appends application classes after checking for clashes;
// both hold the lock while they add. FindClass and FindClassOfModule go through Lookup and hand
// out pointers to the stored records, which windows then share. Unregistering only clears a flag,
// so a record and its atom stay in the list. The class long calls reach a record through a window
// and read or write its fields or its extra bytes.
struct Registry {
    std::mutex lock;  // classes are registered from one thread, but guard anyway
    // Held by pointer because Lookup returns raw WindowClass pointers, which must stay valid when
    // the vector grows and moves its elements.
    std::vector<std::unique_ptr<WindowClass>> classes;
    ATOM nextAtom = 0xC000;
    bool systemReady = false;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry;  // never destroyed
    return *registry;
}

// A name may be an atom in the low word of the pointer, so that test comes first: such a value
// must not be read as text. Text compares without regard to case.
bool NameMatches(const WindowClass& c, LPCSTR name) {
    if (IS_INTRESOURCE(name)) return c.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
    return base::EqualNoCase(c.name, name);
}

// Searches in order of preference: a class of the module itself, then the first CS_GLOBALCLASS one
// of another module, then the built-in one. Only a match in the module ends the loop early, since
// a better match may still follow a global or system class. With exactModule the two fallbacks are
// dropped and the result is null.
WindowClass* Lookup(LPCSTR name, HINSTANCE instance, bool exactModule) {
    Registry& r = TheRegistry();
    WindowClass* global = nullptr;
    WindowClass* system = nullptr;
    for (auto& c : r.classes) {
        if (!c->registered || !NameMatches(*c, name)) continue;
        // Tested before the instance, so that a built-in class counts only as the last fallback
        // even when the caller passes user32's own handle.
        if (c->system) system = c.get();
        else if (c->instance == instance) return c.get();
        else if ((c->style & CS_GLOBALCLASS) && !global) global = c.get();
    }
    if (exactModule) return nullptr;
    return global ? global : system;
}

// Appends without locking: EnsureSystemClasses already holds the registry's lock, and a std::mutex
// must not be locked twice by the same thread.
void AddSystemClass(const char* name, ATOM atom, UINT style, WNDPROC proc, int wndExtra, LPCSTR cursor, HBRUSH brush) {
    auto c = std::make_unique<WindowClass>();
    c->name = name;
    // Atom 0 asks for the next free number. In the order EnsureSystemClasses uses, Button gets
    // 0xC000, Static 0xC001 and so on to ComboLBox with 0xC006, so reordering those calls changes
    // the atoms.
    c->atom = atom ? atom : TheRegistry().nextAtom++;
    c->style = style;
    c->proc = proc;
    c->windowExtraBytes = wndExtra;
    c->instance = User32Instance();
    c->cursor = cursor ? LoadCursorA(nullptr, cursor) : nullptr;
    c->background = brush;
    c->system = true;
    TheRegistry().classes.push_back(std::move(c));
}

LRESULT CALLBACK DesktopProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(hwnd, msg, wp, lp); }

// Both limits are inclusive: 40000 passes and 40001 fails. Refusing negative counts matters
// because Register converts the class count to size_t, where -1 would become an enormous size.
bool ValidExtraBytes(int cls, int wnd) { return cls >= 0 && wnd >= 0 && cls <= 40000 && wnd <= 40000; }

ATOM Register(const WNDCLASSEXA& wc) {
    // Must come before the lock is taken below, because the first call locks the same mutex
    // itself.
    EnsureSystemClasses();
    // The IS_INTRESOURCE test guards the reads of the name, as an atom is no readable address. A
    // text name must have 1 to 255 characters.
    if (!wc.lpszClassName || !wc.lpfnWndProc || !ValidExtraBytes(wc.cbClsExtra, wc.cbWndExtra) ||
        (!IS_INTRESOURCE(wc.lpszClassName) && (wc.lpszClassName[0] == 0 || std::strlen(wc.lpszClassName) > 255))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    // A null instance stands for the program's own module. FindClass and FindClassOfModule make
    // the same substitution, so a class registered with null is found again with null.
    HINSTANCE instance = wc.hInstance ? wc.hInstance : GetModuleHandleA(nullptr);
    for (auto& c : r.classes) {
        if (!c->registered || c->system || !NameMatches(*c, wc.lpszClassName)) continue;
        // Two modules may each have a private class "Foo", but if either the old or the new one is
        // CS_GLOBALCLASS the second is refused. System classes are passed over above, so an
        // application may register its own "Button", which Lookup then prefers within that module.
        if (c->instance == instance || ((c->style | wc.style) & CS_GLOBALCLASS)) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return 0;
        }
    }
    auto c = std::make_unique<WindowClass>();
    if (IS_INTRESOURCE(wc.lpszClassName)) {
        c->atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(wc.lpszClassName));
        // A class registered by atom gets a text name for GetClassNameA to return: atom 0x1234
        // becomes "#4660".
        c->name = "#" + std::to_string(c->atom);
    } else {
        c->name = wc.lpszClassName;
        // An atom already given to a class of that name (say, after
        // UnregisterClassA) is handed out again, as the atom table would.
        for (auto& old : r.classes)
            if (!old->system && base::EqualNoCase(old->name, c->name)) c->atom = old->atom;
        // Still zero only if no application class, registered or not, has had this name.
        if (!c->atom) c->atom = r.nextAtom++;
    }
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->classExtraBytes = wc.cbClsExtra;
    c->windowExtraBytes = wc.cbWndExtra;
    c->instance = instance;
    c->icon = wc.hIcon;
    c->smallIcon = wc.hIconSm;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    // A text menu name is copied, so the caller's buffer need not outlive the call; a resource
    // number is kept as the pointer value itself. MenuNameOf chooses between the two by whether
    // the text is empty.
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) {
        c->menuNameText = wc.lpszMenuName;
        c->menuName = nullptr;
    } else {
        c->menuName = wc.lpszMenuName;
    }
    // Class extra bytes start as zero, and the size of this block is the limit ReadClassValue
    // checks indexes against.
    c->extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
    // Read before the move on the next line, which leaves c null.
    ATOM atom = c->atom;
    r.classes.push_back(std::move(c));
    return atom;
}

LPCSTR MenuNameOf(const WindowClass& c) { return c.menuNameText.empty() ? c.menuName : c.menuNameText.c_str(); }

}  // namespace

HINSTANCE User32Instance() { return GetModuleHandleA("user32.dll"); }

void EnsureSystemClasses() {
    Registry& r = TheRegistry();
    if (r.systemReady) return;
    std::lock_guard<std::mutex> guard(r.lock);
    if (r.systemReady) return;
    r.systemReady = true;
    // A class background may be a system colour index plus one in place of a brush handle; the one
    // added keeps index 0 distinct from a null brush.
    AddSystemClass("#32769", 32769, 0, DesktopProc, 0, IDC_ARROW, reinterpret_cast<HBRUSH>(COLOR_BACKGROUND + 1));
    AddSystemClass(menus::kMenuClassName, 32768, CS_SAVEBITS | CS_DBLCLKS, menus::MenuWindowProc, 0, IDC_ARROW,
                   nullptr);
    AddSystemClass("#32770", 32770, CS_SAVEBITS | CS_DBLCLKS, controls::DialogProc, DLGWINDOWEXTRA, IDC_ARROW, nullptr);
    // The extra bytes are counted in LONG_PTR units so that they grow with the pointer size: three
    // are 24 bytes in a 64-bit build and 12 in a 32-bit one.
    AddSystemClass("Button", 0, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, controls::ButtonProc,
                   static_cast<int>(sizeof(LONG_PTR) * 3), IDC_ARROW, nullptr);
    AddSystemClass("Static", 0, CS_DBLCLKS | CS_PARENTDC, controls::StaticProc, static_cast<int>(sizeof(LONG_PTR) * 2),
                   IDC_ARROW, nullptr);
    AddSystemClass("Edit", 0, CS_DBLCLKS | CS_PARENTDC, controls::EditProc, static_cast<int>(sizeof(LONG_PTR) * 2),
                   IDC_IBEAM, nullptr);
    AddSystemClass("ScrollBar", 0, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, controls::ScrollBarProc,
                   static_cast<int>(sizeof(LONG_PTR)), IDC_ARROW, nullptr);
    AddSystemClass("ListBox", 0, CS_DBLCLKS | CS_PARENTDC, controls::ListBoxProc, static_cast<int>(sizeof(LONG_PTR)),
                   IDC_ARROW, nullptr);
    AddSystemClass("ComboBox", 0, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, controls::ComboBoxProc,
                   static_cast<int>(sizeof(LONG_PTR)), IDC_ARROW, nullptr);
    // Runs the same procedure as ListBox; the class styles differ.
    AddSystemClass("ComboLBox", 0, CS_DBLCLKS | CS_SAVEBITS, controls::ListBoxProc, static_cast<int>(sizeof(LONG_PTR)),
                   IDC_ARROW, nullptr);
}

WindowClass* FindClass(LPCSTR name, HINSTANCE instance) {
    EnsureSystemClasses();
    // The common controls' classes exist from the start too: the one call
    // of the window manager up into comctl/ (platform/README.md says why).
    orvx::comctl::RegisterClasses();
    if (!name) return nullptr;
    return Lookup(name, instance ? instance : GetModuleHandleA(nullptr), false);
}

// Unlike FindClass, never falls back to global classes of other modules or to system classes,
// which is what keeps UnregisterClassA from removing them.
WindowClass* FindClassOfModule(LPCSTR name, HINSTANCE instance) {
    EnsureSystemClasses();
    if (!name) return nullptr;
    return Lookup(name, instance ? instance : GetModuleHandleA(nullptr), true);
}

ATOM RegisterClassRecord(const WNDCLASSEXA& wc) { return Register(wc); }
LPCSTR ClassMenuName(const WindowClass& c) { return MenuNameOf(c); }

}  // namespace orvx::user

using namespace orvx::user;

// The size must be sizeof(WNDCLASSEXA); names are at most 255 characters.
ATOM RegisterClassExA(const WNDCLASSEXA* lpwcx) {
    // The size is checked here because Register does not look at cbSize; RegisterClassA fills it
    // in for itself.
    if (!lpwcx || lpwcx->cbSize != sizeof(WNDCLASSEXA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterClassRecord(*lpwcx);
}

// No known difference from Windows.
ATOM RegisterClassA(const WNDCLASSA* lpWndClass) {
    if (!lpWndClass) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Zeroed first, so that hIconSm, which WNDCLASSA lacks, is null.
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = lpWndClass->style;
    wc.lpfnWndProc = lpWndClass->lpfnWndProc;
    wc.cbClsExtra = lpWndClass->cbClsExtra;
    wc.cbWndExtra = lpWndClass->cbWndExtra;
    wc.hInstance = lpWndClass->hInstance;
    wc.hIcon = lpWndClass->hIcon;
    wc.hCursor = lpWndClass->hCursor;
    wc.hbrBackground = lpWndClass->hbrBackground;
    wc.lpszMenuName = lpWndClass->lpszMenuName;
    wc.lpszClassName = lpWndClass->lpszClassName;
    return RegisterClassRecord(wc);
}

// System classes cannot be unregistered (ERROR_CLASS_DOES_NOT_EXIST for a
// module that does not own them); a class with windows fails with 1412.
BOOL UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance) {
    EnsureSystemClasses();
    if (!lpClassName) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    WindowClass* c = FindClassOfModule(lpClassName, hInstance);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (c->windowCount > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    // The record stays so that pointers to it remain valid and Register can give its atom to a
    // later class of the same name. Lookup and the clash test skip it from now on.
    c->registered = false;
    return TRUE;
}

// Returns the class atom, as Windows does, which is nonzero on success.
BOOL GetClassInfoExA(HINSTANCE hInstance, LPCSTR lpszClass, LPWNDCLASSEXA lpwcx) {
    WindowClass* c = FindClass(lpszClass, hInstance);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (!lpwcx) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    lpwcx->style = c->style;
    lpwcx->lpfnWndProc = c->proc;
    lpwcx->cbClsExtra = c->classExtraBytes;
    lpwcx->cbWndExtra = c->windowExtraBytes;
    // For a system class the caller's own handle comes back, null included, and not user32's.
    lpwcx->hInstance = c->system ? hInstance : c->instance;
    lpwcx->hIcon = c->icon;
    lpwcx->hCursor = c->cursor;
    lpwcx->hbrBackground = c->background;
    // Points into the class record or holds a resource number, so the caller must not free it.
    lpwcx->lpszMenuName = ClassMenuName(*c);
    // The caller's own pointer, not the spelling stored at registration; GetClassNameA returns
    // that one.
    lpwcx->lpszClassName = lpszClass;
    lpwcx->hIconSm = c->smallIcon;
    return c->atom;
}

// No known difference from Windows.
BOOL GetClassInfoA(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASSA lpWndClass) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    // A null output is passed on as null so that GetClassInfoExA sets the error. A nonzero result
    // therefore means lpWndClass can be written.
    BOOL atom = GetClassInfoExA(hInstance, lpClassName, lpWndClass ? &wc : nullptr);
    if (!atom) return FALSE;
    lpWndClass->style = wc.style;
    lpWndClass->lpfnWndProc = wc.lpfnWndProc;
    lpWndClass->cbClsExtra = wc.cbClsExtra;
    lpWndClass->cbWndExtra = wc.cbWndExtra;
    lpWndClass->hInstance = wc.hInstance;
    lpWndClass->hIcon = wc.hIcon;
    lpWndClass->hCursor = wc.hCursor;
    lpWndClass->hbrBackground = wc.hbrBackground;
    lpWndClass->lpszMenuName = wc.lpszMenuName;
    lpWndClass->lpszClassName = wc.lpszClassName;
    return atom;
}

// Copies at most nMaxCount - 1 characters and a terminator; returns the
// number copied.
int GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
    Window* w = CheckWindow(hWnd);
    if (!w) return 0;
    if (!lpClassName || nMaxCount <= 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const std::string& name = w->windowClass->name;
    // One place is kept for the terminator: "Button" with nMaxCount 4 gives "But" and returns 3,
    // and with nMaxCount 1 gives an empty string and returns 0.
    size_t n = std::min(name.size(), static_cast<size_t>(nMaxCount - 1));
    std::memcpy(lpClassName, name.data(), n);
    lpClassName[n] = 0;
    return static_cast<int>(n);
}

namespace {

using orvx::user::ClassMenuName;

// The size matters only for extra bytes. Negative indexes give the field's full value, which
// GetClassLongA then cuts to 32 bits.
bool ReadClassValue(WindowClass* c, int index, ULONG_PTR* value, size_t size) {
    if (index >= 0) {
        // The whole value must fit: with 8 extra bytes a DWORD can be read at index 4 (4 + 4 = 8)
        // but not at 5.
        if (static_cast<size_t>(index) + size > c->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return false;
        }
        // Cleared because a DWORD read fills only part of a 64-bit value. The copy goes through
        // memcpy since the index need not be aligned.
        ULONG_PTR v = 0;
        std::memcpy(&v, c->extra.data() + index, size);
        *value = v;
        return true;
    }
    switch (index) {
    case GCL_STYLE:
        *value = c->style;
        return true;
    case GCL_CBWNDEXTRA:
        *value = static_cast<ULONG_PTR>(c->windowExtraBytes);
        return true;
    case GCL_CBCLSEXTRA:
        *value = static_cast<ULONG_PTR>(c->classExtraBytes);
        return true;
    case GCLP_HBRBACKGROUND:
        *value = reinterpret_cast<ULONG_PTR>(c->background);
        return true;
    case GCLP_HCURSOR:
        *value = reinterpret_cast<ULONG_PTR>(c->cursor);
        return true;
    case GCLP_HICON:
        *value = reinterpret_cast<ULONG_PTR>(c->icon);
        return true;
    case GCLP_HICONSM:
        *value = reinterpret_cast<ULONG_PTR>(c->smallIcon);
        return true;
    case GCLP_HMODULE:
        *value = reinterpret_cast<ULONG_PTR>(c->instance);
        return true;
    case GCLP_WNDPROC:
        *value = reinterpret_cast<ULONG_PTR>(c->proc);
        return true;
    case GCLP_MENUNAME:
        *value = reinterpret_cast<ULONG_PTR>(ClassMenuName(*c));
        return true;
    case GCW_ATOM:
        *value = c->atom;
        return true;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
}

// Reads the old value first, both to return it and to have the range of extra bytes checked, so
// the copy below needs no check of its own.
bool WriteClassValue(WindowClass* c, int index, ULONG_PTR value, size_t size, ULONG_PTR* old) {
    if (!ReadClassValue(c, index, old, size)) return false;
    if (index >= 0) {
        std::memcpy(c->extra.data() + index, &value, size);
        return true;
    }
    switch (index) {
    case GCL_STYLE:
        // Lookup and Register read CS_GLOBALCLASS from this field, so changing the bit also
        // changes which modules find the class.
        c->style = static_cast<UINT>(value);
        return true;
    case GCL_CBWNDEXTRA:
        c->windowExtraBytes = static_cast<int>(value);
        return true;
    // Leaving the field alone keeps it equal to the size of the extra block.
    case GCL_CBCLSEXTRA:
        // Windows accepts the value but never resizes the existing bytes.
        return true;
    case GCLP_HBRBACKGROUND:
        c->background = reinterpret_cast<HBRUSH>(value);
        return true;
    case GCLP_HCURSOR:
        c->cursor = reinterpret_cast<HCURSOR>(value);
        return true;
    case GCLP_HICON:
        c->icon = reinterpret_cast<HICON>(value);
        return true;
    case GCLP_HICONSM:
        c->smallIcon = reinterpret_cast<HICON>(value);
        return true;
    case GCLP_HMODULE:
        // Moves the class to another module as far as Lookup is concerned.
        c->instance = reinterpret_cast<HINSTANCE>(value);
        return true;
    case GCLP_WNDPROC:
        c->proc = reinterpret_cast<WNDPROC>(value);
        return true;
    case GCW_ATOM:
        // Later searches by atom go by the new number; searches by text are unaffected.
        c->atom = static_cast<ATOM>(value);
        return true;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
}

}  // namespace

// Negative indexes name class fields; 0 and up address the class extra bytes
// (1413 when the value would reach past them).
DWORD GetClassLongA(HWND hWnd, int nIndex) {
    Window* w = CheckWindow(hWnd);
    ULONG_PTR v = 0;
    // Zero is also a valid stored value, so the result alone does not tell failure from success.
    if (!w || !ReadClassValue(w->windowClass, nIndex, &v, sizeof(DWORD))) return 0;
    return static_cast<DWORD>(v);
}

// No known difference from Windows.
DWORD SetClassLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
    Window* w = CheckWindow(hWnd);
    ULONG_PTR old = 0;
    // The step through DWORD prevents sign extension: -1 is passed on as 0xFFFFFFFF and not as 64
    // set bits.
    if (!w || !WriteClassValue(w->windowClass, nIndex, static_cast<ULONG_PTR>(static_cast<DWORD>(dwNewLong)),
                               sizeof(DWORD), &old))
        return 0;
    return static_cast<DWORD>(old);
}

// No known difference from Windows.
ULONG_PTR GetClassLongPtrA(HWND hWnd, int nIndex) {
    Window* w = CheckWindow(hWnd);
    ULONG_PTR v = 0;
    if (!w || !ReadClassValue(w->windowClass, nIndex, &v, sizeof(ULONG_PTR))) return 0;
    return v;
}

// No known difference from Windows.
ULONG_PTR SetClassLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    Window* w = CheckWindow(hWnd);
    ULONG_PTR old = 0;
    // Takes the value at full pointer width, so on 64-bit a write to the extra bytes covers 8 of
    // them, where SetClassLongA covers 4.
    if (!w || !WriteClassValue(w->windowClass, nIndex, static_cast<ULONG_PTR>(dwNewLong), sizeof(ULONG_PTR), &old))
        return 0;
    return old;
}
