#include "Runtime/Core/Objects/ObjectPool.h"

#include <algorithm>
#include <new>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"

namespace { namespace ORVEX_FILE_ID {

// Room for several hundred small objects per bubble, and never less than one object.
constexpr size_t kBubbleBytes = 128 * 1024;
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

PoolRegistry& Registry() {
    static PoolRegistry* registry = ORVEX_NEW(PoolRegistry, kMemPoolAlloc)();
    return *registry;
}

size_t RoundUp16(size_t size) { return (size + 15) & ~size_t(15); }

}}  // namespace ::ORVEX_FILE_ID

struct ObjectPool::Bubble {
    ObjectPool* pool;
    Bubble* next;
    Bubble* previous;
    void* freeBlocks;
    size_t live;
    size_t used;
    bool listed;
};


ObjectPool::ObjectPool(size_t objectSize, MemoryLabel label)
    : m_ObjectSize(objectSize), m_BlockSize(kHeaderSize + ORVEX_FILE_ID::RoundUp16(objectSize)), m_Label(label) {
    using namespace ORVEX_FILE_ID;
    static_assert(sizeof(Bubble) <= kBubbleHeaderSize, "the bubble header fits its space");
    m_BlocksPerBubble = std::max<size_t>(1, (kBubbleBytes - kBubbleHeaderSize) / m_BlockSize);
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
    ObjectPool* pool = ORVEX_NEW(ObjectPool, kMemPoolAlloc)(objectSize, label);
    registry.pools.push_back(PoolKey{classID, label, objectSize, pool});
    slot = registry.pools.back();
    return *pool;
}

ObjectPool::Bubble* ObjectPool::AddBubble() {
    using namespace ORVEX_FILE_ID;
    void* memory = LabelledAlloc(kBubbleHeaderSize + m_BlockSize * m_BlocksPerBubble, m_Label, 16, __FILE__, __LINE__);
    if (memory == nullptr) return nullptr;
    Bubble* bubble = new (memory) Bubble{this, m_WithRoom, nullptr, nullptr, 0, 0, true};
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

void* ObjectPool::Allocate() {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(m_Mutex);
    Bubble* bubble = m_WithRoom != nullptr ? m_WithRoom : AddBubble();
    if (bubble == nullptr) return nullptr;
    char* block = nullptr;
    if (bubble->freeBlocks != nullptr) {
        block = static_cast<char*>(bubble->freeBlocks);
        bubble->freeBlocks = *reinterpret_cast<void**>(block + kHeaderSize);
    } else {
        block = reinterpret_cast<char*>(bubble) + kBubbleHeaderSize + m_BlockSize * bubble->used++;
    }
    if (++bubble->live == m_BlocksPerBubble) Unlink(*bubble);
    *reinterpret_cast<Bubble**>(block) = bubble;
    return block + kHeaderSize;
}

void ObjectPool::FreeBlock(Bubble& bubble, void* block) {
    Mutex::AutoLock lock(m_Mutex);
    *reinterpret_cast<void**>(static_cast<char*>(block) + kHeaderSize) = bubble.freeBlocks;
    bubble.freeBlocks = block;
    if (--bubble.live == 0) {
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

void ObjectPool::Free(void* object) {
    if (object == nullptr) return;
    void* block = static_cast<char*>(object) - kHeaderSize;
    Bubble* bubble = *static_cast<Bubble**>(block);
    bubble->pool->FreeBlock(*bubble, block);
}
