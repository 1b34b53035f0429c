// Global and local memory (GlobalAlloc, LocalAlloc and their families): one
// heap for both, as in 32-bit Windows. A fixed block's handle is the address
// of its data; a moveable block's handle is the address of a record whose
// first field holds the address of the data, so the block may move (it does
// when it grows) while the handle stays. Handles are checked against the
// table of live blocks, so a freed or made-up handle is refused with
// ERROR_INVALID_HANDLE instead of reaching freed memory.
#include "winapi/kernel.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

struct Block {
    void* data = nullptr;  // first: a moveable handle points here
    SIZE_T size = 0;
    bool moveable = false;
    bool discardable = false;
    unsigned locks = 0;  // moveable blocks only
};

// The largest block made: a request beyond it fails as on 32-bit Windows
// rather than succeeding on the promise of memory a 64-bit host overcommits.
constexpr SIZE_T kLargestBlock = 0x7FFF0000u;

struct Heap {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, Block*> byHandle;
    std::unordered_map<const void*, Block*> byData;
};

Heap& TheHeap() {
    static Heap* heap = new Heap;  // outlives every static destructor that frees memory
    return *heap;
}

HGLOBAL HandleOf(Block* b) { return b->moveable ? static_cast<HGLOBAL>(b) : b->data; }

Block* Find(Heap& heap, HGLOBAL h) {
    auto it = heap.byHandle.find(reinterpret_cast<std::uintptr_t>(h));
    return it == heap.byHandle.end() ? nullptr : it->second;
}

void Forget(Heap& heap, Block* b) {
    heap.byHandle.erase(reinterpret_cast<std::uintptr_t>(HandleOf(b)));
    if (b->data) heap.byData.erase(b->data);
}

void Remember(Heap& heap, Block* b) {
    heap.byHandle[reinterpret_cast<std::uintptr_t>(HandleOf(b))] = b;
    if (b->data) heap.byData[b->data] = b;
}

// A block of `bytes` bytes; a fixed block of 0 bytes still has an address of its own.
void* NewData(SIZE_T bytes, bool zero) {
    if (bytes > kLargestBlock) return nullptr;
    size_t n = bytes ? bytes : 1;
    return zero ? std::calloc(1, n) : std::malloc(n);
}

HGLOBAL Alloc(UINT flags, SIZE_T bytes, bool discardable) {
    Heap& heap = TheHeap();
    auto* b = new Block;
    b->size = bytes;
    b->moveable = (flags & GMEM_MOVEABLE) != 0;
    b->discardable = b->moveable && discardable;
    // A moveable block of no bytes is made discarded: a handle without memory.
    if (!(b->moveable && bytes == 0)) {
        b->data = NewData(bytes, (flags & GMEM_ZEROINIT) != 0);
        if (!b->data) {
            delete b;
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
    }
    std::lock_guard<std::mutex> hold(heap.lock);
    Remember(heap, b);
    return HandleOf(b);
}

HGLOBAL ReAlloc(HGLOBAL h, SIZE_T bytes, UINT flags, bool discardable) {
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    Block* b = Find(heap, h);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (flags & GMEM_MODIFY) {
        // Only the attributes change: a fixed block may become moveable,
        // a moveable one discardable or not.
        if (!b->moveable && (flags & GMEM_MOVEABLE)) {
            Forget(heap, b);
            b->moveable = true;
            Remember(heap, b);
        }
        if (b->moveable) b->discardable = discardable;
        return HandleOf(b);
    }
    if (b->moveable && bytes == 0) {
        // Discarding: the handle stays and its memory goes.
        if (b->locks > 0) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        if (b->data) heap.byData.erase(b->data);
        std::free(b->data);
        b->data = nullptr;
        b->size = 0;
        return HandleOf(b);
    }
    if (!b->moveable && !(flags & GMEM_MOVEABLE)) {
        // A fixed block that may not move keeps its address, which is its
        // handle: it cannot grow, and it shrinks where it is (realloc may
        // move even a shrinking block).
        if (bytes > b->size) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        b->size = bytes;
        return HandleOf(b);
    }
    void* data = bytes > kLargestBlock ? nullptr : std::realloc(b->data, bytes ? bytes : 1);
    if (!data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if ((flags & GMEM_ZEROINIT) && bytes > b->size) std::memset(static_cast<char*>(data) + b->size, 0, bytes - b->size);
    Forget(heap, b);
    b->data = data;
    b->size = bytes;
    Remember(heap, b);
    return HandleOf(b);
}

HGLOBAL Free(HGLOBAL h) {
    if (!h) return nullptr;
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    Block* b = Find(heap, h);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return h;
    }
    Forget(heap, b);
    std::free(b->data);
    delete b;
    return nullptr;
}

LPVOID Lock(HGLOBAL h) {
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    Block* b = Find(heap, h);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (b->moveable && b->data) ++b->locks;
    return b->data;
}

// A fixed block is never locked, and unlocking it is not an error.
BOOL Unlock(HGLOBAL h) {
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    Block* b = Find(heap, h);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!b->moveable) return TRUE;
    if (b->locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--b->locks > 0) return TRUE;
    SetLastError(NO_ERROR);
    return FALSE;
}

SIZE_T Size(HGLOBAL h) {
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    Block* b = Find(heap, h);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return b->size;
}

UINT Flags(HGLOBAL h, UINT discardableFlag) {
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    Block* b = Find(heap, h);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return GMEM_INVALID_HANDLE;
    }
    if (!b->moveable) return 0;
    UINT flags = b->locks < GMEM_LOCKCOUNT ? b->locks : GMEM_LOCKCOUNT;
    if (b->discardable) flags |= discardableFlag;
    if (!b->data) flags |= GMEM_DISCARDED;
    return flags;
}

// The handle of the block whose data starts at `p`.
HGLOBAL HandleOfData(LPCVOID p) {
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    auto it = heap.byData.find(p);
    if (it != heap.byData.end()) return HandleOf(it->second);
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes) { return Alloc(uFlags, dwBytes, (uFlags & GMEM_DISCARDABLE) != 0); }
HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
    return ReAlloc(hMem, dwBytes, uFlags, (uFlags & GMEM_DISCARDABLE) != 0);
}
HGLOBAL GlobalFree(HGLOBAL hMem) { return Free(hMem); }
LPVOID GlobalLock(HGLOBAL hMem) { return Lock(hMem); }
BOOL GlobalUnlock(HGLOBAL hMem) { return Unlock(hMem); }
SIZE_T GlobalSize(HGLOBAL hMem) { return Size(hMem); }
UINT GlobalFlags(HGLOBAL hMem) { return Flags(hMem, GMEM_DISCARDABLE); }
HGLOBAL GlobalHandle(LPCVOID pMem) { return HandleOfData(pMem); }

// LMEM_* values equal the GMEM_* ones, but for LMEM_DISCARDABLE.
HLOCAL LocalAlloc(UINT uFlags, SIZE_T uBytes) { return Alloc(uFlags, uBytes, (uFlags & LMEM_DISCARDABLE) != 0); }
HLOCAL LocalReAlloc(HLOCAL hMem, SIZE_T uBytes, UINT uFlags) {
    return ReAlloc(hMem, uBytes, uFlags, (uFlags & LMEM_DISCARDABLE) != 0);
}
HLOCAL LocalFree(HLOCAL hMem) { return Free(hMem); }
LPVOID LocalLock(HLOCAL hMem) { return Lock(hMem); }
BOOL LocalUnlock(HLOCAL hMem) { return Unlock(hMem); }
SIZE_T LocalSize(HLOCAL hMem) { return Size(hMem); }
UINT LocalFlags(HLOCAL hMem) { return Flags(hMem, LMEM_DISCARDABLE); }
HLOCAL LocalHandle(LPCVOID pMem) { return HandleOfData(pMem); }
