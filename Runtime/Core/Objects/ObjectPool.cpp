#include "Runtime/Core/Objects/ObjectPool.h"

#include <algorithm>
#include <new>
#include <vector>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/Mutex.h"

namespace { namespace ORVEX_FILE_ID {

// A pool's first bubble has room for several hundred small objects, and never less than one
// object; each further bubble it holds at once is twice the one before, up to the largest. A load
// of thousands of objects of a class then lays them in a few long stretches of address order,
// not in many bubbles scattered among the heap's other blocks, while a class with few objects
// keeps a small bubble.
constexpr size_t kFirstBubbleBytes = 128 * 1024;
constexpr size_t kLargestBubbleBytes = 2 * 1024 * 1024;
// The bubble's record, then the first block's header: the first object starts here.
constexpr size_t kBubbleHeaderSize = 64;

struct PoolKey {
    int classID;
    MemoryLabel label;
    size_t objectSize;
    ObjectPool* pool;
};

// Pools outlive every object (they are never destroyed), so a late free always finds its pool.
struct PoolRegistry {
    Mutex mutex;
    std::vector<PoolKey> pools;
};

// The pools this thread asked for last, replaced in turn: a load asks for the same few pools
// object after object. The engine library is loaded with the program, so its thread-locals can
// take the static model.
constexpr size_t kRecentPoolCount = 4;
struct RecentPools {
    PoolKey keys[kRecentPoolCount] = {};
    size_t next = 0;
};
__attribute__((tls_model("initial-exec"))) thread_local RecentPools t_RecentPools;

// Blocks a run reserves at a time: each new run takes the pool's lock and finds its slot, which a
// load then does once for so many objects of a class.
constexpr size_t kRunBlocks = 128;

PoolRegistry& Registry() {
    static PoolRegistry* registry = ORVEX_NEW(PoolRegistry, kMemPoolAlloc)();
    return *registry;
}

size_t RoundUp16(size_t size) { return (size + 15) & ~size_t(15); }

// The whole flags word an object of the class under the label starts with in the pool's blocks,
// made once a run: its producer then writes it as it is.
uint32_t ObjectFlagsFor(bool inHeapBlock, int classID, MemoryLabel label) {
    return Object::kPooledBit | (inHeapBlock ? Object::kHeapBlockBit : 0u) |
           (static_cast<uint32_t>(label) & Object::kLabelMask) | (static_cast<uint32_t>(classID) << Object::kClassIDShift);
}

}}  // namespace ::ORVEX_FILE_ID

struct ObjectPool::Bubble {
    ObjectPool* pool;
    Bubble* next;
    Bubble* previous;
    void* freeBlocks;
    // Counts of blocks: the bubble's, the ones handed out and not freed, the fresh stretch's start.
    uint32_t blocks;
    uint32_t live;
    uint32_t used;
    bool listed;
    bool inHeapBlock;
};


ObjectPool::ObjectPool(int classID, size_t objectSize, MemoryLabel label)
    : m_ClassID(classID),
      m_ObjectSize(objectSize),
      m_BlockSize(ORVEX_FILE_ID::RoundUp16(kHeaderSize + objectSize)),
      m_Label(label) {
    using namespace ORVEX_FILE_ID;
    static_assert(sizeof(Bubble) + kHeaderSize <= kBubbleHeaderSize, "the bubble's record and a header fit its space");
    static_assert((kLargestBubbleBytes - kBubbleHeaderSize) / 16 <= UINT32_MAX, "a bubble's block counts fit its record");
}

size_t ObjectPool::BlocksForNextBubble() const {
    using namespace ORVEX_FILE_ID;
    size_t bytes = kFirstBubbleBytes;
    for (size_t held = 0; held < m_BubbleCount && bytes < kLargestBubbleBytes; ++held) bytes *= 2;
    return std::max<size_t>(1, (std::min(bytes, kLargestBubbleBytes) - kBubbleHeaderSize) / m_BlockSize);
}

ObjectPool& ObjectPool::ForClass(int classID, size_t objectSize, MemoryLabel label) {
    using namespace ORVEX_FILE_ID;
    const auto matches = [&](const PoolKey& key) {
        return key.classID == classID && key.label == label && key.objectSize == objectSize;
    };
    RecentPools& recent = t_RecentPools;
    for (const PoolKey& key : recent.keys)
        if (key.pool != nullptr && matches(key)) return *key.pool;
    PoolKey& slot = recent.keys[recent.next];
    recent.next = (recent.next + 1) % kRecentPoolCount;
    PoolRegistry& registry = Registry();
    Mutex::AutoLock lock(registry.mutex);
    for (const PoolKey& key : registry.pools) {
        if (!matches(key)) continue;
        slot = key;
        return *key.pool;
    }
    ObjectPool* pool = ORVEX_NEW(ObjectPool, kMemPoolAlloc)(classID, objectSize, label);
    registry.pools.push_back(PoolKey{classID, label, objectSize, pool});
    slot = registry.pools.back();
    return *pool;
}

ObjectPool::Bubble* ObjectPool::AddBubble() {
    using namespace ORVEX_FILE_ID;
    const size_t blocks = BlocksForNextBubble();
    void* memory = LabelledAlloc(kBubbleHeaderSize + m_BlockSize * blocks, m_Label, 16, __FILE__, __LINE__);
    if (memory == nullptr) return nullptr;
    // What the label's allocator answers for the bubble holds for every block inside it.
    BaseAllocator* allocator = GetMemoryManager().GetAllocator(m_Label);
    const bool inHeapBlock = allocator != nullptr && allocator->GetHeapBlock(memory) != nullptr;
    Bubble* bubble = new (memory) Bubble{this, m_WithRoom, nullptr, nullptr, uint32_t(blocks), 0, 0, true, inHeapBlock};
    if (m_WithRoom != nullptr) m_WithRoom->previous = bubble;
    m_WithRoom = bubble;
    ++m_BubbleCount;
    return bubble;
}

void ObjectPool::Unlink(Bubble& bubble) {
    (bubble.previous != nullptr ? bubble.previous->next : m_WithRoom) = bubble.next;
    if (bubble.next != nullptr) bubble.next->previous = bubble.previous;
    bubble.next = bubble.previous = nullptr;
    bubble.listed = false;
}

char* ObjectPool::BlockAt(Bubble& bubble, size_t index) const {
    return reinterpret_cast<char*>(&bubble) + ORVEX_FILE_ID::kBubbleHeaderSize - kHeaderSize + m_BlockSize * index;
}

size_t ObjectPool::IndexOf(Bubble& bubble, const char* block) const {
    return size_t(block - BlockAt(bubble, 0)) / m_BlockSize;
}

ObjectPool::Bubble& ObjectPool::BubbleOf(void* object) {
    return **reinterpret_cast<Bubble**>(static_cast<char*>(object) - kHeaderSize);
}

void* ObjectPool::AllocateLocked(RunSet::Run* run, const RTTI& record) {
    using namespace ORVEX_FILE_ID;
    LightweightMutex::AutoLock lock(m_Mutex);
    Bubble* bubble = m_WithRoom != nullptr ? m_WithRoom : AddBubble();
    if (bubble == nullptr) return nullptr;
    char* block = nullptr;
    if (bubble->freeBlocks != nullptr) {
        block = static_cast<char*>(bubble->freeBlocks);
        bubble->freeBlocks = *reinterpret_cast<void**>(block + kHeaderSize);
    } else if (run != nullptr) {
        // A bubble without freed blocks has a fresh stretch: the run takes the blocks after this
        // one, counted live at once.
        const uint32_t taken = uint32_t(std::min<size_t>(kRunBlocks, bubble->blocks - bubble->used));
        block = BlockAt(*bubble, bubble->used);
        *run = RunSet::Run{this, {m_ClassID, m_Label}, bubble, block + m_BlockSize,
                             BlockAt(*bubble, bubble->used + taken), m_BlockSize,
                             ORVEX_FILE_ID::ObjectFlagsFor(bubble->inHeapBlock, m_ClassID, m_Label), &record,
                             run->following};
        bubble->used += taken;
        bubble->live += taken - 1;
    } else {
        block = BlockAt(*bubble, bubble->used++);
    }
    if (++bubble->live == bubble->blocks) Unlink(*bubble);
    return HandOut(*bubble, block);
}

ObjectPool::Block ObjectPool::AllocateForClass(const RTTI& record, MemoryLabel label) {
    const size_t objectSize = size_t(record.size);
    RunSet* runs = s_CurrentRuns;
    RunSet::Run* run = runs != nullptr ? runs->SearchRun(record.classID, label) : nullptr;
    // A run used up still names its pool, and its slot takes the next run.
    ObjectPool& pool =
        run != nullptr && run->pool != nullptr ? *run->pool : ForClass(record.classID, objectSize, label);
    if (runs != nullptr && (run == nullptr || run->pool == nullptr)) run = &runs->SlotFor(pool);
    void* memory = run != nullptr && run->next != run->end ? HandOutFromRun(*run) : pool.AllocateLocked(run, record);
    return Block{memory,
                 ORVEX_FILE_ID::ObjectFlagsFor(memory != nullptr && BubbleOf(memory).inHeapBlock, record.classID, label),
                 &record};
}

void ObjectPool::ReturnRun(RunSet::Run& run) {
    LightweightMutex::AutoLock lock(m_Mutex);
    Bubble& bubble = *run.bubble;
    const size_t next = IndexOf(bubble, run.next);
    const size_t end = IndexOf(bubble, run.end);
    if (bubble.used == end) {
        // Nothing was taken after the run: the fresh stretch is whole again.
        bubble.used = uint32_t(next);
        bubble.live -= uint32_t(end - next);
        run.next = run.end;
        Settle(bubble);
        return;
    }
    // Others took fresh blocks after the run: its unused ones join the free list, highest first
    // so that the lowest serves next (the last may give the bubble back).
    while (run.end != run.next) {
        run.end -= m_BlockSize;
        *reinterpret_cast<Bubble**>(run.end) = &bubble;
        FreeBlockNoLock(bubble, run.end);
    }
}

void ObjectPool::FreeBlock(Bubble& bubble, void* block) {
    LightweightMutex::AutoLock lock(m_Mutex);
    FreeBlockNoLock(bubble, block);
}

void ObjectPool::FreeBlockNoLock(Bubble& bubble, void* block) {
    *reinterpret_cast<void**>(static_cast<char*>(block) + kHeaderSize) = bubble.freeBlocks;
    bubble.freeBlocks = block;
    --bubble.live;
    Settle(bubble);
}

void ObjectPool::Settle(Bubble& bubble) {
    if (bubble.live == 0) {
        // An empty bubble goes back whole, so the next load fills fresh memory in address order.
        if (bubble.listed) Unlink(bubble);
        --m_BubbleCount;
        LabelledFree(&bubble, m_Label);
        return;
    }
    if (!bubble.listed) {
        bubble.next = m_WithRoom;
        bubble.previous = nullptr;
        if (m_WithRoom != nullptr) m_WithRoom->previous = &bubble;
        m_WithRoom = &bubble;
        bubble.listed = true;
    }
}

ObjectPool::RunSet::RunSet() {
    for (Run& run : m_Runs) run.following = &run;
}

ObjectPool::RunSet::~RunSet() {
    for (Run& run : m_Runs)
        if (run.pool != nullptr && run.next != run.end) run.pool->ReturnRun(run);
}

ObjectPool::RunSet::Run& ObjectPool::RunSet::SlotFor(ObjectPool& pool) {
    Run* slot = nullptr;
    for (Run& run : m_Runs) {
        if (run.pool != &pool) continue;
        slot = &run;
        break;
    }
    if (slot == nullptr) {
        // The run replaced in turn goes back first.
        slot = &m_Runs[m_NextRun];
        // Slots are first taken in order: each new one joins the turn of those taken, after the
        // last and before the first, so that the classes of a load taken in turn (one class alone
        // included) find their slot first time.
        if (m_TakenRuns < kRunCount) {
            slot->following = &m_Runs[0];
            if (m_TakenRuns != 0) m_Runs[m_TakenRuns - 1].following = slot;
            ++m_TakenRuns;
        }
        m_NextRun = (m_NextRun + 1) % kRunCount;
        if (slot->pool != nullptr && slot->next != slot->end) slot->pool->ReturnRun(*slot);
        *slot = Run{.following = slot->following};
    }
    return *slot;
}

ObjectPool::RunSet::Run* ObjectPool::RunSet::SearchRun(int classID, MemoryLabel label) {
    for (Run& run : m_Runs)
        if (run.Serves(classID, label)) return &run;
    return nullptr;
}

void ObjectPool::Free(void* object) {
    if (object == nullptr) return;
    Bubble& bubble = BubbleOf(object);
    char* block = static_cast<char*>(object) - kHeaderSize;
    if (FreeScope* frees = s_CurrentFrees)
        frees->Add(bubble, block);
    else
        bubble.pool->FreeBlock(bubble, block);
}

ObjectPool::FreeScope::FreeScope() : m_Previous(s_CurrentFrees) { s_CurrentFrees = this; }

ObjectPool::FreeScope::~FreeScope() {
    GiveBack();
    s_CurrentFrees = m_Previous;
}

void ObjectPool::FreeScope::Add(Bubble& bubble, char* block) {
    if (m_Count == kBatch) GiveBack();
    m_Bubbles[m_Count] = &bubble;
    m_Blocks[m_Count] = block;
    ++m_Count;
}

void ObjectPool::FreeScope::GiveBack() {
    // Each pool in the order its first block was freed, its blocks in the order they were. A
    // bubble goes back to its label with its last block, after which no entry names it.
    for (size_t first = 0; first < m_Count; ++first) {
        if (m_Bubbles[first] == nullptr) continue;
        ObjectPool& pool = *m_Bubbles[first]->pool;
        LightweightMutex::AutoLock lock(pool.m_Mutex);
        for (size_t i = first; i < m_Count; ++i) {
            if (m_Bubbles[i] == nullptr || m_Bubbles[i]->pool != &pool) continue;
            pool.FreeBlockNoLock(*m_Bubbles[i], m_Blocks[i]);
            m_Bubbles[i] = nullptr;
        }
    }
    m_Count = 0;
}
