#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"

#include <algorithm>
#include <optional>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/ObjectServices.h"

namespace { namespace ORVEX_FILE_ID {

int ExecutionOrderOf(Object* object) {
    IScriptingObjects* scripting = GetIScriptingObjects();
    if (scripting == nullptr || object == nullptr || !object->IsDerivedFrom(kClassMonoBehaviour)) return 0;
    return scripting->GetExecutionOrder(object);
}

// Queues this large, with IDs at most this spread out, awake with a table of their objects.
constexpr size_t kKnownObjectsMinimum = 64;
constexpr size_t kKnownObjectsSpread = 4;
// The consistency pass over a large batch touches each object cold: the object a few items on
// is asked for while this one is worked on (a pointer to a destroyed object is only never read).
constexpr size_t kPassLookahead = 8;

// The lines of an object a pass reads: a game object's check reads its list's room, two lines on.
constexpr size_t kPrefetchedLines = 3;
inline __attribute__((always_inline)) void PrefetchObject(const Object* object) {
    const char* const start = reinterpret_cast<const char*>(object);
    for (size_t line = 0; line < kPrefetchedLines; ++line) __builtin_prefetch(start + 64 * line, 1);
}

}}  // namespace ::ORVEX_FILE_ID

AwakeFromLoadQueue::AwakeFromLoadQueue(MemoryLabel label)
    : m_Buckets{dynamic_array<Item>(label), dynamic_array<Item>(label), dynamic_array<Item>(label),
                dynamic_array<Item>(label), dynamic_array<Item>(label), dynamic_array<Item>(label),
                dynamic_array<Item>(label), dynamic_array<Item>(label)},
      m_KnownObjects(label) {
    std::fill(std::begin(m_EngineClassBuckets), std::end(m_EngineClassBuckets), kBucketNotKnown);
}

int AwakeFromLoadQueue::BucketForClass(int classID) {
    if (classID == kClassAnimator) return 5;
    if (classID == kClassMonoBehaviour) return 7;
    if (classID == kClassTerrainData) return 6;
    if (classID == kClassRigidbody2D || classID == kClassRigidbody) return 2;
    if (classID == kClassGameObject) return 4;
    if (classID == kClassCanvas) return 3;
    if (Object::IsDerivedFromClassID(classID, kClassComponent)) return 4;
    if (Object::IsDerivedFromClassID(classID, kClassGameManager)) return 0;
    return 1;
}

__attribute__((noinline)) int AwakeFromLoadQueue::KeepBucketForClass(int classID) {
    const int bucket = BucketForClass(classID);
    if (uint32_t(classID) < kEngineClasses) m_EngineClassBuckets[classID] = uint8_t(bucket);
    return bucket;
}

const AwakeFromLoadQueue::Item* AwakeFromLoadQueue::BucketRunEnd(const Item* begin, const Item* last, int bucket) {
    // A load's classes take turns (a game object, its transform, its components), mostly into one
    // bucket: four items at a time, one branch for the four classes' range and one for their
    // kept buckets. A class not kept yet is not `bucket`'s: it stops the four and is asked below.
    const auto classOf = [&begin](int k) { return uint32_t(begin[k].classID); };
    const auto differs = [this, &classOf, bucket](int k) { return m_EngineClassBuckets[classOf(k)] ^ uint32_t(bucket); };
    for (const Item* const lastFour = begin + (last - begin) / 4 * 4; begin != lastFour; begin += 4) {
        if ((classOf(0) | classOf(1) | classOf(2) | classOf(3)) >= kEngineClasses) break;
        if ((differs(0) | differs(1) | differs(2) | differs(3)) != 0) break;
    }
    while (begin != last && KnownBucketForClass(begin->classID) == bucket) ++begin;
    return begin;
}

void AwakeFromLoadQueue::Add(Object& object) { Add(object, object.GetInstanceID(), object.GetClassIDFromFlags()); }

void AwakeFromLoadQueue::Add(const Item* items, size_t count) {
    if (count == 0) return;
    if (!m_HasItems) NoteFirstItem();
    const Item* const last = items + count;
    for (const Item* begin = items; begin != last;) {
        const int bucketIndex = KnownBucketForClass(begin->classID);
        const Item* end = BucketRunEnd(begin + 1, last, bucketIndex);
        dynamic_array<Item>& bucket = m_Buckets[bucketIndex];
        const size_t size = bucket.size();
        const size_t taken = size_t(end - begin);
        // Grown as its adds one by one would grow it: to twice its capacity at least.
        if (size + taken > bucket.capacity()) bucket.reserve(std::max(size + taken, 2 * bucket.capacity()));
        bucket.resize_uninitialized(size + taken);
        std::copy(begin, end, bucket.data() + size);
        begin = end;
    }
    if (m_FillingKnownObjects) FillKnownObjects(items, count);
    if (!m_FillingKnownObjects) m_KnownObjectsCurrent = false;
}

void AwakeFromLoadQueue::FillKnownObjects(const Item* items, size_t count) {
    size_t i = 0;
    while (i < count && m_FillingKnownObjects) {
        // The items that take the next places in order, as many as there are places left, with
        // the table's state in registers; each item's ID is compared with the next place's whole,
        // the same test as its offset's.
        const uint32_t firstID = uint32_t(m_KnownFirstID);
        const size_t stop = i + std::min(count - i, m_KnownObjects.size() - (m_KnownNextOffset >> 1));
        Object** place = m_KnownObjects.data() + (m_KnownNextOffset >> 1);
        uint32_t nextID = firstID + m_KnownNextOffset;
        const Item* item = items + i;
        const Item* const last = items + stop;
        const auto offBy = [&item, &nextID](int k) { return uint32_t(item[k].instanceID) - (nextID + 2 * uint32_t(k)); };
        // Four items at a time, one branch for the four IDs' compares.
        for (; last - item >= 4 && (offBy(0) | offBy(1) | offBy(2) | offBy(3)) == 0; item += 4, place += 4, nextID += 8)
            for (int k = 0; k < 4; ++k) place[k] = item[k].object;
        for (; item != last && uint32_t(item->instanceID) == nextID; ++item, nextID += 2) *place++ = item->object;
        i = size_t(item - items);
        m_KnownNextOffset = nextID - firstID;
        if (i < count) {
            FillKnownObjectAfterGap(*items[i].object, uint32_t(items[i].instanceID) - firstID);
            ++i;
        }
    }
}

void AwakeFromLoadQueue::NoteFirstItem() {
    m_DestroyedAtFirstAdd = Object::GetDestroyedObjectCount();
    m_HasItems = true;
}

void AwakeFromLoadQueue::Reserve(size_t count) {
    for (int bucket = 1; bucket < kBucketCount; ++bucket) m_Buckets[bucket].reserve(count);
}

void AwakeFromLoadQueue::ExpectIDRange(int firstID, int lastID) {
    if (m_HasItems || lastID < firstID || ((int64_t(lastID) - firstID) & 1) != 0) return;
    // Left unset: the places are entered or nulled in order as items are added.
    m_KnownObjects.clear();
    m_KnownObjects.resize(size_t((int64_t(lastID) - firstID) / 2 + 1));
    m_KnownNextOffset = m_KnownFirstItemOffset = 0;
    m_KnownFirstID = firstID;
    m_HasKnownObjects = m_KnownObjectsCurrent = m_FillingKnownObjects = true;
}

void AwakeFromLoadQueue::RegisterAll() {
    size_t count = 0;
    for (const dynamic_array<Item>& bucket : m_Buckets) count += bucket.size();
    Object::LockObjectMutex();
    Object::ReserveInstanceIDsNoLock(count);
    // Items that took the places of an expected range from the first item's on, none passed by,
    // have the IDs from the first item's: a whole file's load whose every entry gave an object.
    if (m_FillingKnownObjects && (m_KnownNextOffset - m_KnownFirstItemOffset) / 2 == count)
        Object::RegisterLoadedRangeNoLock(m_Buckets, kBucketCount, m_KnownFirstID + int(m_KnownFirstItemOffset));
    else
        for (const dynamic_array<Item>& bucket : m_Buckets) Object::RegisterLoadedNoLock(bucket.data(), bucket.size());
    Object::UnlockObjectMutex();
    CheckConsistency();
}

bool AwakeFromLoadQueue::TableHoldsOnly(const dynamic_array<Item>& bucket) const {
    if (!m_KnownObjectsFilledInOrder || !m_KnownObjectsCurrent || bucket.empty()) return false;
    size_t count = 0;
    for (const dynamic_array<Item>& each : m_Buckets) count += each.size();
    return count == bucket.size();
}

template <bool kPrefetch, class Visit>
void AwakeFromLoadQueue::VisitBucket(dynamic_array<Item>& bucket, Visit visit) {
    using namespace ORVEX_FILE_ID;
    size_t i = 0;
    if (TableHoldsOnly(bucket)) {
        i = bucket.size();
        // Places without an item hold null; an object destroyed since is looked up by its ID.
        Object* const* const last = m_KnownObjects.data() + m_KnownObjects.size();
        // The places with a place a few on, whose object is asked for ahead.
        Object* const* const lastAhead = last - std::min(m_KnownObjects.size(), kPassLookahead);
        for (Object* const* place = m_KnownObjects.data(); place != last; ++place) {
            if (kPrefetch && place < lastAhead) PrefetchObject(place[kPassLookahead]);
            Object* object = *place;
            if (object == nullptr) continue;
            if (Object::GetDestroyedObjectCount() != m_DestroyedAtFirstAdd)
                object = Object::IDToPointer(m_KnownFirstID + 2 * int(place - m_KnownObjects.data()));
            if (object != nullptr) visit(*object);
        }
    }
    for (; i < bucket.size(); ++i) {
        const Item* item = bucket.data() + i;
        if (kPrefetch && i + kPassLookahead < bucket.size()) PrefetchObject(item[kPassLookahead].object);
        if (Object* object = Resolve(*item)) visit(*object);
    }
}

void AwakeFromLoadQueue::CheckConsistency() {
    // References among the objects resolve through the queue's own pointers while they are
    // checked; a repair may destroy objects: after the first, each is looked up again.
    std::optional<KnownObjectsScope> known;
    OpenKnownObjects(known);
    for (dynamic_array<Item>& bucket : m_Buckets) VisitBucket<true>(bucket, [](Object& object) { object.CheckConsistency(); });
}

void FinishReadObject(Object& object, int awakeMode) {
    // A repair may hand the object to script code (a component its game object did not list joins
    // it and wakes), which may destroy it.
    const ObjectDestroyWatch watch(object);
    object.CheckConsistency();
    if (!watch.Gone()) object.FinishLoad(awakeMode);
}

void AwakeFromLoadQueue::FillKnownObjectAfterGap(Object& object, uint32_t offset) {
    if ((offset & 1) == 0 && offset > m_KnownNextOffset && (offset >> 1) < m_KnownObjects.size()) {
        if (m_KnownNextOffset == 0) m_KnownFirstItemOffset = offset;
        std::fill(m_KnownObjects.begin() + (m_KnownNextOffset >> 1), m_KnownObjects.begin() + (offset >> 1), nullptr);
        m_KnownObjects[offset >> 1] = &object;
        m_KnownNextOffset = offset + 2;
        return;
    }
    m_FillingKnownObjects = false;
    m_KnownObjectsCurrent = false;
}

bool AwakeFromLoadQueue::BuildKnownObjects() {
    using namespace ORVEX_FILE_ID;
    m_FillingKnownObjects = false;
    m_KnownObjectsFilledInOrder = false;
    m_KnownObjects.clear();
    size_t count = 0;
    int64_t lowest = 0, highest = 0;
    for (const dynamic_array<Item>& bucket : m_Buckets)
        for (const Item& item : bucket) {
            if (count++ == 0) lowest = highest = item.instanceID;
            lowest = std::min<int64_t>(lowest, item.instanceID);
            highest = std::max<int64_t>(highest, item.instanceID);
        }
    if (count < kKnownObjectsMinimum || ((highest - lowest) & 1) != 0) return false;
    const int64_t span = (highest - lowest) / 2 + 1;
    // Only IDs about as dense as the objects get a table: a load's preallocated range.
    if (span > int64_t(kKnownObjectsSpread * count)) return false;
    m_KnownObjects.resize(size_t(span), nullptr);
    for (const dynamic_array<Item>& bucket : m_Buckets)
        for (const Item& item : bucket) {
            if (((item.instanceID - lowest) & 1) != 0) {
                m_KnownObjects.clear();
                return false;
            }
            m_KnownObjects[size_t((item.instanceID - lowest) / 2)] = item.object;
        }
    m_KnownFirstID = int(lowest);
    return true;
}

void AwakeFromLoadQueue::OpenKnownObjects(std::optional<KnownObjectsScope>& scope) {
    // The expected range's places past the last item hold none: the filling ends here, and a
    // later Add has the table built again.
    if (m_FillingKnownObjects) {
        std::fill(m_KnownObjects.begin() + (m_KnownNextOffset >> 1), m_KnownObjects.end(), nullptr);
        m_FillingKnownObjects = false;
        m_KnownObjectsFilledInOrder = true;
    }
    if (!m_KnownObjectsCurrent) {
        m_HasKnownObjects = BuildKnownObjects();
        m_KnownObjectsCurrent = true;
    }
    if (m_HasKnownObjects)
        scope.emplace(m_KnownFirstID, m_KnownFirstID + 2 * int(m_KnownObjects.size() - 1), m_KnownObjects.data());
}

Object* AwakeFromLoadQueue::Resolve(const Item& item) const {
    if (Object::GetDestroyedObjectCount() == m_DestroyedAtFirstAdd) return item.object;
    return Object::IDToPointer(item.instanceID);
}

void AwakeFromLoadQueue::AwakeInInstanceOrder(int awakeMode) {
    using namespace ORVEX_FILE_ID;
    // References among the objects resolve through the queue's own pointers while they awake.
    std::optional<KnownObjectsScope> known;
    OpenKnownObjects(known);
    for (dynamic_array<Item>& bucket : m_Buckets) {
        const auto byID = [](const Item& a, const Item& b) { return a.instanceID < b.instanceID; };
        // Loads add their objects in ascending ID order already.
        if (!m_KnownObjectsFilledInOrder && !std::is_sorted(bucket.begin(), bucket.end(), byID))
            std::sort(bucket.begin(), bucket.end(), byID);
        // Asking for objects ahead does not pay here (measured): their first lines come in time
        // without it.
        VisitBucket<false>(bucket, [awakeMode](Object& object) { object.FinishLoad(awakeMode); });
    }
}

void AwakeFromLoadQueue::AwakeFromLoad(int awakeMode) {
    using namespace ORVEX_FILE_ID;
    dynamic_array<Item>& scripts = m_Buckets[kBucketCount - 1];
    dynamic_array<int> orders(kMemTempAlloc);
    orders.reserve(scripts.size());
    for (const Item& item : scripts) orders.push_back(ExecutionOrderOf(Resolve(item)));
    dynamic_array<size_t> order(kMemTempAlloc);
    order.reserve(scripts.size());
    for (size_t i = 0; i < scripts.size(); ++i) order.push_back(i);
    // Instance IDs are distinct, so the order is fully determined.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (orders[a] != orders[b]) return orders[a] < orders[b];
        return scripts[a].instanceID > scripts[b].instanceID;
    });
    dynamic_array<Item> sorted(kMemTempAlloc);
    sorted.reserve(scripts.size());
    for (size_t index : order) sorted.push_back(scripts[index]);
    for (size_t i = 0; i < scripts.size(); ++i) scripts[i] = sorted[i];
    // The script bucket is no longer in ID order.
    m_KnownObjectsFilledInOrder = false;
    // An earlier FinishLoad may have destroyed a later object: then each is looked up again.
    for (dynamic_array<Item>& bucket : m_Buckets) {
        for (size_t i = 0; i < bucket.size(); ++i) {
            if (Object* object = Resolve(bucket[i])) object->FinishLoad(awakeMode);
        }
    }
}
