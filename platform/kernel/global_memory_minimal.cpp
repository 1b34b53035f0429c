// The global memory functions the clipboard's data handles need:
// GlobalAlloc (fixed and moveable blocks, zeroed on request), GlobalLock,
// GlobalUnlock, GlobalSize and GlobalFree. A fixed block's handle is its
// address; a moveable block's handle is a value of its own that GlobalLock
// turns into the address (the block never moves here) and that counts its
// locks. Every block is kept in one table under a lock, so any thread may
// use any handle.
#include "winapi/kernel.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace orvx::kernel {
namespace {

struct Block {
    void* memory = nullptr;
    SIZE_T size = 0;
    bool moveable = false;
    unsigned locks = 0;
};

struct Table {
    std::mutex lock;
    std::unordered_map<HGLOBAL, Block> blocks;
    // Moveable handles: aligned to 8 plus 4, as Windows' are, so they are
    // never the address of a block.
    ULONG_PTR nextHandle = 0x10004;
};

Table& Blocks() {
    static Table* table = new Table;  // never destroyed: handles may be freed during exit
    return *table;
}

}  // namespace
}  // namespace orvx::kernel

using namespace orvx::kernel;

// Difference from Windows: GMEM_MOVEABLE blocks never move, and the flags
// besides GMEM_MOVEABLE and GMEM_ZEROINIT are ignored.
HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
    // A block of no bytes still gets memory of its own, so its handle is
    // unique.
    void* memory =
        (uFlags & GMEM_ZEROINIT) ? std::calloc(dwBytes ? dwBytes : 1, 1) : std::malloc(dwBytes ? dwBytes : 1);
    if (!memory) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Table& t = Blocks();
    std::lock_guard<std::mutex> hold(t.lock);
    Block b{memory, dwBytes, (uFlags & GMEM_MOVEABLE) != 0, 0};
    HGLOBAL handle = memory;
    if (b.moveable) {
        handle = reinterpret_cast<HGLOBAL>(t.nextHandle);
        t.nextHandle += 8;
    }
    t.blocks[handle] = b;
    return handle;
}

// No known difference from Windows.
LPVOID GlobalLock(HGLOBAL hMem) {
    Table& t = Blocks();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.blocks.find(hMem);
    if (it == t.blocks.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (it->second.moveable) ++it->second.locks;
    return it->second.memory;
}

// No known difference from Windows.
BOOL GlobalUnlock(HGLOBAL hMem) {
    Table& t = Blocks();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.blocks.find(hMem);
    if (it == t.blocks.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    Block& b = it->second;
    if (!b.moveable || b.locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--b.locks == 0) {
        SetLastError(NO_ERROR);
        return FALSE;
    }
    return TRUE;
}

// No known difference from Windows.
SIZE_T GlobalSize(HGLOBAL hMem) {
    Table& t = Blocks();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.blocks.find(hMem);
    if (it == t.blocks.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return it->second.size;
}

// No known difference from Windows.
HGLOBAL GlobalFree(HGLOBAL hMem) {
    if (!hMem) return nullptr;
    void* memory = nullptr;
    {
        Table& t = Blocks();
        std::lock_guard<std::mutex> hold(t.lock);
        auto it = t.blocks.find(hMem);
        if (it == t.blocks.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return hMem;
        }
        memory = it->second.memory;
        t.blocks.erase(it);
    }
    std::free(memory);
    return nullptr;
}
