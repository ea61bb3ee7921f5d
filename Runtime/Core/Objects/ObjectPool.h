// Blocks for the objects of one class under one memory label. Loads produce their objects here:
// blocks are handed out in address order from bubbles had under the label (so the label's totals
// and reports include them), a destroyed object's block goes back to its bubble for the next
// load, and a bubble whose blocks are all free goes back to the label. Each block starts with a
// header naming its bubble, so a free needs no search.
#pragma once
#include <cstddef>

#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Platform/Mutex.h"

class ObjectPool {
public:
    // Header in front of every object, keeping the object's 16-byte alignment.
    static constexpr size_t kHeaderSize = 16;

    // The pool of the class under the label, made on first use and kept for the process.
    static ObjectPool& ForClass(int classID, size_t objectSize, MemoryLabel label);
    // The object's memory; null when no bubble can be had (already reported).
    void* Allocate();
    // Memory from Allocate, back to the pool it came from.
    static void Free(void* object);

    size_t GetObjectSize() const { return m_ObjectSize; }
    MemoryLabel GetLabel() const { return m_Label; }
    size_t GetBubbleCount() const { return m_BubbleCount; }

private:
    struct Bubble;

    ObjectPool(size_t objectSize, MemoryLabel label);
    Bubble* AddBubble();
    void Unlink(Bubble& bubble);
    void FreeBlock(Bubble& bubble, void* block);

    Mutex m_Mutex;
    size_t m_ObjectSize;
    size_t m_BlockSize;
    size_t m_BlocksPerBubble;
    MemoryLabel m_Label;
    // Bubbles with a free block; the first serves the next allocation.
    Bubble* m_WithRoom = nullptr;
    size_t m_BubbleCount = 0;
};
