// Blocks for the objects of one class under one memory label. Loads produce their objects here:
// blocks are handed out in address order from bubbles had under the label (so the label's totals
// and reports include them), a destroyed object's block goes back to its bubble for the next
// load, and a bubble whose blocks are all free goes back to the label. Each block starts with a
// header naming its bubble, so a free needs no search.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Platform/LightweightMutex.h"

struct RTTI;

class ObjectPool {
    struct Bubble;

public:
    // Header in front of every object: its bubble. Blocks are multiples of 16 bytes laid so that
    // each object starts 16-byte aligned, its header in the 8 bytes before it.
    static constexpr size_t kHeaderSize = sizeof(void*);

    // Runs of fresh blocks, each reserved under one hold of its pool's lock, for the pools a
    // thread takes blocks from while a scope has the set open; the blocks the runs have left go
    // back to their bubbles when the set ends. Used by one thread at a time.
    class RunSet {
    public:
        RunSet();
        ~RunSet();
        RunSet(const RunSet&) = delete;
        RunSet& operator=(const RunSet&) = delete;

    private:
        friend class ObjectPool;
        struct Run {
            ObjectPool* pool = nullptr;
            // The pool's key, kept here so that finding a class's run reads no pool: a load's
            // classes alternate object by object. The class's record gives the size.
            struct Key {
                int classID;
                MemoryLabel label;
            };
            Key key{0, kMemDefault};
            Bubble* bubble = nullptr;
            // The next block to hand out and the end of the run; equal when nothing is left.
            char* next = nullptr;
            char* end = nullptr;
            size_t blockSize = 0;
            // The flags the bubble's objects start with (class-ID bits and label included), kept
            // beside the blocks they cover.
            uint32_t objectFlags = 0;
            // The record of the class the run's objects are made of, so that a producer finding
            // the run looks up nothing more.
            const RTTI* record = nullptr;
            // The slot after this one in turn, among the slots that have taken a run; kept when
            // the slot takes another run.
            Run* following = nullptr;

            // The key's two halves compared as one word.
            bool Serves(int forClassID, MemoryLabel forLabel) const {
                return std::bit_cast<uint64_t>(key) == std::bit_cast<uint64_t>(Key{forClassID, forLabel});
            }
        };
        static constexpr size_t kRunCount = 4;
        // The pool's slot with what is left of its run (AllocateForClass reserves anew when
        // nothing is); a slot taken over from another pool gives that pool its run back first.
        Run& SlotFor(ObjectPool& pool);
        // The run of the class's pool under the label, or null when none is open. A slot without
        // a pool has no blocks left, so it may match: the caller then finds the pool. Classes
        // taken in turn find their run in the slot after the one found last, asked first.
        Run* FindRun(int classID, MemoryLabel label) {
            Run* run = m_Expected;
            if (!run->Serves(classID, label)) run = SearchRun(classID, label);
            if (run != nullptr) m_Expected = run->following;
            return run;
        }
        Run* SearchRun(int classID, MemoryLabel label);

        Run m_Runs[kRunCount];
        size_t m_NextRun = 0;
        // How many slots have taken a run: the first ones, in order (the next to take one is
        // then the next of them).
        size_t m_TakenRuns = 0;
        Run* m_Expected = m_Runs;
    };

    // While a scope lives on a thread, the blocks that thread takes from a pool come from the
    // runs of a set its owner keeps beyond the scope: a caller producing one object a call (a read
    // on demand) takes a pool's lock once a run rather than once an object.
    class HeldRunScope {
    public:
        explicit HeldRunScope(RunSet& runs) : m_Previous(Open(runs)) {}
        ~HeldRunScope() { s_CurrentRuns = m_Previous; }
        HeldRunScope(const HeldRunScope&) = delete;
        HeldRunScope& operator=(const HeldRunScope&) = delete;

    private:
        RunSet* m_Previous;
    };
    // The same with a set of the scope's own, which ends with it. Loads open one around their reads.
    class RunScope {
    public:
        RunScope() = default;
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        // Opened after the set is made, closed before it ends.
        RunSet m_Runs;
        HeldRunScope m_Open{m_Runs};
    };

    // While a scope lives on a thread, the blocks of pooled objects freed there go back to their
    // pools a batch at a time, each pool's under one hold of its lock, in the order they were
    // freed: an unload frees the objects of a few classes in turn, a lock round trip each
    // otherwise. All are back when the scope ends; no lock is held while objects are destroyed.
    class FreeScope {
    public:
        FreeScope();
        ~FreeScope();
        FreeScope(const FreeScope&) = delete;
        FreeScope& operator=(const FreeScope&) = delete;

    private:
        friend class ObjectPool;
        static constexpr size_t kBatch = 64;
        void Add(Bubble& bubble, char* block);
        // Gives every block kept back to its bubble.
        void GiveBack();

        Bubble* m_Bubbles[kBatch];
        char* m_Blocks[kBatch];
        size_t m_Count = 0;
        FreeScope* m_Previous;
    };

    // An object's memory, and the whole flags word an object built there starts with: its class-ID
    // bits and label, pooled, and inside one of the label's heap blocks when its allocator counts
    // it so (it does for the whole bubble it handed out, so the pool asks once a bubble); with the
    // record of the class it is for.
    struct Block {
        void* memory;
        uint32_t objectFlags;
        const RTTI* record;
    };

    // The pool of the class under the label, made on first use and kept for the process.
    static ObjectPool& ForClass(int classID, size_t objectSize, MemoryLabel label);
    // The next block of this thread's open run for the class under the label, taken without
    // finding the pool or the class's record; memory null when no open run has one left, and
    // AllocateForClass then serves. Inline: a load takes a block per object.
    static Block TakeFromOpenRun(int classID, MemoryLabel label) {
        if (RunSet* runs = s_CurrentRuns) {
            RunSet::Run* run = runs->FindRun(classID, label);
            if (run != nullptr && run->next != run->end)
                return Block{HandOutFromRun(*run), run->objectFlags, run->record};
        }
        return Block{nullptr, 0, nullptr};
    }
    // A block of ForClass's pool for the class of the record (its ID and size) when
    // TakeFromOpenRun has none: the class's slot of the thread's open scope, if it has one, takes
    // the pool's next run.
    static Block AllocateForClass(const RTTI& record, MemoryLabel label);
    // Memory from AllocateForClass, back to the pool it came from.
    static void Free(void* object);

    size_t GetObjectSize() const { return m_ObjectSize; }
    MemoryLabel GetLabel() const { return m_Label; }
    size_t GetBubbleCount() const { return m_BubbleCount; }

private:
    ObjectPool(int classID, size_t objectSize, MemoryLabel label);
    Bubble* AddBubble();
    // The block count of the bubble the pool adds next, from the bubbles it holds.
    size_t BlocksForNextBubble() const;
    void Unlink(Bubble& bubble);
    void FreeBlock(Bubble& bubble, void* block);
    void FreeBlockNoLock(Bubble& bubble, void* block);
    // After blocks went back: an empty bubble goes back to the label, one with room is listed.
    void Settle(Bubble& bubble);
    // Marks the block as the bubble's and answers the object's memory in it.
    static void* HandOut(Bubble& bubble, char* block) {
        *reinterpret_cast<Bubble**>(block) = &bubble;
        return block + kHeaderSize;
    }
    // The run's next block, handed out.
    static void* HandOutFromRun(RunSet::Run& run) {
        char* block = run.next;
        run.next += run.blockSize;
        return HandOut(*run.bubble, block);
    }
    // An object's memory, under the lock; null when no bubble can be had (already reported).
    // `run` is this pool's slot of the thread's scope, with no blocks left, or null outside a
    // scope; a run it takes is for the record's objects.
    void* AllocateLocked(RunSet::Run* run, const RTTI& record);
    // The bubble of an object's memory handed out, from the block's header.
    static Bubble& BubbleOf(void* object);
    char* BlockAt(Bubble& bubble, size_t index) const;
    size_t IndexOf(Bubble& bubble, const char* block) const;
    // The blocks of the run not handed out go back to its bubble.
    void ReturnRun(RunSet::Run& run);

    // The run set of this thread's innermost scope. The engine library is loaded with the
    // program, so its thread-locals can take the static model.
    __attribute__((tls_model("initial-exec"))) static inline thread_local RunSet* s_CurrentRuns = nullptr;
    // The innermost free scope of this thread.
    __attribute__((tls_model("initial-exec"))) static inline thread_local FreeScope* s_CurrentFrees = nullptr;
    // Makes `runs` the thread's current set; answers the one before.
    static RunSet* Open(RunSet& runs) {
        RunSet* previous = s_CurrentRuns;
        s_CurrentRuns = &runs;
        return previous;
    }

    // Never taken twice by one thread: a cheap lock serves every allocation that has no run.
    LightweightMutex m_Mutex;
    int m_ClassID;
    size_t m_ObjectSize;
    size_t m_BlockSize;
    MemoryLabel m_Label;
    // Bubbles with a free block; the first serves the next allocation.
    Bubble* m_WithRoom = nullptr;
    size_t m_BubbleCount = 0;
};
