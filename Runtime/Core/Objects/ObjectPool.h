// Blocks for the objects of one class under one memory label. Loads produce their objects here:
// blocks are handed out in address order from bubbles had under the label (so the label's totals
// and reports include them), a destroyed object's block goes back to its bubble for the next
// load, and a bubble whose blocks are all free goes back to the label. Each block starts with a
// header naming its bubble, so a free needs no search.
#pragma once
#include <cstddef>

#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Platform/LightweightMutex.h"

class ObjectPool {
    struct Bubble;

public:
    // Header in front of every object, keeping the object's 16-byte alignment.
    static constexpr size_t kHeaderSize = 16;

    // While a scope lives on a thread, the blocks that thread takes from a pool come from runs
    // of fresh blocks reserved under one hold of the pool's lock; the blocks a run has left go
    // back to their bubble when the scope ends. Loads open one around their reads.
    class RunScope {
    public:
        RunScope();
        ~RunScope();
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        friend class ObjectPool;
        struct Run {
            ObjectPool* pool = nullptr;
            // The pool's key, kept here so that finding a class's run reads no pool: a load's
            // classes alternate object by object.
            int classID = 0;
            size_t objectSize = 0;
            MemoryLabel label = kMemDefault;
            Bubble* bubble = nullptr;
            size_t next = 0;
            size_t end = 0;
        };
        static constexpr size_t kRunCount = 4;
        // The pool's slot with what is left of its run (Allocate reserves anew when nothing is);
        // a slot taken over from another pool gives that pool its run back first.
        Run& SlotFor(ObjectPool& pool);
        // The run of the class's pool under the label, or null when none is open.
        Run* FindRun(int classID, size_t objectSize, MemoryLabel label);

        Run m_Runs[kRunCount];
        size_t m_NextRun = 0;
        RunScope* m_Previous;
    };

    // The pool of the class under the label, made on first use and kept for the process.
    static ObjectPool& ForClass(int classID, size_t objectSize, MemoryLabel label);
    // The object's memory; null when no bubble can be had (already reported).
    void* Allocate();
    // Allocate from ForClass's pool, taken straight from this thread's open run for that pool
    // when it has blocks left, without finding the pool.
    static void* AllocateForClass(int classID, size_t objectSize, MemoryLabel label);
    // Memory from Allocate, back to the pool it came from.
    static void Free(void* object);

    size_t GetObjectSize() const { return m_ObjectSize; }
    MemoryLabel GetLabel() const { return m_Label; }
    size_t GetBubbleCount() const { return m_BubbleCount; }

private:
    ObjectPool(int classID, size_t objectSize, MemoryLabel label);
    Bubble* AddBubble();
    void Unlink(Bubble& bubble);
    void FreeBlock(Bubble& bubble, void* block);
    void FreeBlockNoLock(Bubble& bubble, void* block);
    // After blocks went back: an empty bubble goes back to the label, one with room is listed.
    void Settle(Bubble& bubble);
    // Marks the block as the bubble's and answers the object's memory in it.
    static void* HandOut(Bubble& bubble, char* block);
    char* BlockAt(Bubble& bubble, size_t index) const;
    // The blocks of the run not handed out go back to its bubble.
    void ReturnRun(RunScope::Run& run);

    // Never taken twice by one thread: a cheap lock serves every allocation that has no run.
    LightweightMutex m_Mutex;
    int m_ClassID;
    size_t m_ObjectSize;
    size_t m_BlockSize;
    size_t m_BlocksPerBubble;
    MemoryLabel m_Label;
    // Bubbles with a free block; the first serves the next allocation.
    Bubble* m_WithRoom = nullptr;
    size_t m_BubbleCount = 0;
};
