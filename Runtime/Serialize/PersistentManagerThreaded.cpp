// Loading on the preload thread and the hand-over of its objects to the main thread.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/ObjectPool.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/SerializedFileReads.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kAwakeFromThreadedLoad = kAwakeFromRead | kAwakeFromReadThreaded;
constexpr double kIntegrationPollSeconds = 0.1;
// Loads append this many list entries under one hold of the integration lock, then read them.
constexpr size_t kAppendRun = 64;
// A load's entries are kept in a table by path ID when its path IDs are about as dense as its objects.
constexpr size_t kTablePathIDsPerObject = 4;

// Files an entry in the map of list entries by ID. Kept out of line, as is the map's find: a whole
// file's load files its entries in the table, and the map's code inlined would crowd the
// appends' registers.
template <class Map, class Entry>
__attribute__((noinline)) void FileInMap(Map& map, int instanceID, Entry* entry) {
    map[instanceID] = entry;
}

// The IDs of a preallocated range from `first` for path IDs: first + 2 * pathID, none for a path
// ID that names nothing a file can hold. Four at a time: a whole file takes them all.
void InstanceIDsInRange(const int* pathIDs, int count, int first, int* instanceIDs) {
    using Lanes = int __attribute__((vector_size(16)));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Lanes lanes;
        std::memcpy(&lanes, pathIDs + i, sizeof(lanes));
        lanes = (lanes > 0) & (first + 2 * lanes);
        std::memcpy(instanceIDs + i, &lanes, sizeof(lanes));
    }
    for (; i < count; ++i) instanceIDs[i] = pathIDs[i] > 0 ? first + 2 * pathIDs[i] : 0;
}

// A list entry's instance ID and class ID are its first six bytes; the item's are eight in a
// row, the class ID widened: one load, a mask and one store for both.
template <class Entry>
void CopyIDsToItem(const Entry& entry, LoadedObject& item) {
    static_assert(std::endian::native == std::endian::little && offsetof(Entry, instanceID) == 0 &&
                  offsetof(Entry, classID) == 4 && sizeof(entry.classID) == 2 &&
                  offsetof(LoadedObject, classID) == offsetof(LoadedObject, instanceID) + 4);
    constexpr uint64_t kInstanceAndClassID = (uint64_t(1) << 48) - 1;
    uint64_t ids;
    std::memcpy(&ids, reinterpret_cast<const char*>(&entry), sizeof(ids));
    ids &= kInstanceAndClassID;
    std::memcpy(reinterpret_cast<char*>(&item) + offsetof(LoadedObject, instanceID), &ids, sizeof(ids));
}

}}  // namespace ::ORVEX_FILE_ID

// Inline: the appends ask it for each ID.
inline __attribute__((always_inline)) PersistentManager::ThreadLoadedEntry* PersistentManager::EntryTableSlot(
    ThreadLoadedEntry* places, size_t placeCount, int firstID, int instanceID) {
    const uint64_t place = PlaceOfInstanceID(instanceID, firstID);
    if (place >= placeCount) return nullptr;
    // A table with places has storage: told so, the callers' tests of the slot fold into this one.
    if (places == nullptr) __builtin_unreachable();
    return places + place;
}

inline __attribute__((always_inline)) bool PersistentManager::ClaimEntryTablePlace(ThreadLoadedEntry* slot,
                                                                               ThreadLoadedEntry*& written) {
    if (slot < written) return false;
    for (; written != slot; ++written) new (written) ThreadLoadedEntry(0);
    written = slot + 1;
    return true;
}

PersistentManager::ThreadLoadedEntry* PersistentManager::ClaimEntryTablePlaceNoLock(int instanceID) {
    ThreadLoadedEntry* const places = m_EntryTable.data();
    ThreadLoadedEntry* slot = EntryTableSlot(places, m_EntryTable.size(), m_EntryTableFirstID, instanceID);
    ThreadLoadedEntry* written = places + m_EntryTableWritten;
    if (slot == nullptr || m_FirstAfterTable != nullptr || !ClaimEntryTablePlace(slot, written)) return nullptr;
    m_EntryTableWritten = size_t(written - places);
    return slot;
}

PersistentManager::ThreadLoadedEntry* PersistentManager::TableEntryNoLock(int instanceID) {
    const uint64_t place = PlaceOfInstanceID(instanceID, m_EntryTableFirstID);
    if (place >= m_EntryTableWritten || m_EntryTable[place].instanceID == 0) return nullptr;
    return &m_EntryTable[place];
}

// Inlined into the appends: a whole file's load adds one entry per object.
inline __attribute__((always_inline)) PersistentManager::ThreadLoadedEntry* PersistentManager::AddTableEntryNoLock(
    ThreadLoadedEntry* place, int instanceID) {
    ++m_EntryTableCount;
    return new (place) ThreadLoadedEntry(instanceID);
}

PersistentManager::ThreadLoadedEntry* PersistentManager::LinkThreadLoadedNoLock(int instanceID) {
    LinkedEntry* linked = new (m_EntryPool->Allocate()) LinkedEntry(instanceID);
    linked->previous = m_ThreadLoadedLast;
    (m_ThreadLoadedLast != nullptr ? m_ThreadLoadedLast->next : m_ThreadLoadedFirst) = linked;
    m_ThreadLoadedLast = linked;
    // Loaded after the table's entries: the table takes no more, whose places would come first.
    if (m_EntryTableCount != 0 && m_FirstAfterTable == nullptr) m_FirstAfterTable = linked;
    ORVEX_FILE_ID::FileInMap(m_ThreadLoadedByID, instanceID, linked);
    return &linked->entry;
}

PersistentManager::ThreadLoadedEntry* PersistentManager::AppendThreadLoaded(int instanceID) {
    Mutex::AutoLock lock(m_IntegrationMutex);
    ThreadLoadedEntry* place = ClaimEntryTablePlaceNoLock(instanceID);
    ThreadLoadedEntry* entry =
        place != nullptr ? AddTableEntryNoLock(place, instanceID) : LinkThreadLoadedNoLock(instanceID);
    m_BeingLoaded.insert(instanceID);
    m_ThreadLoadedCount.fetch_add(1, std::memory_order_relaxed);
    return entry;
}

__attribute__((noinline)) size_t PersistentManager::AppendAtNextPlacesNoLock(const int* instanceIDs, size_t count,
                                                                          ThreadLoadedEntry** entries,
                                                                          ThreadLoadedEntry*& written,
                                                                          ThreadLoadedEntry* placesEnd, int64_t nextID) {
    // Kept here rather than through the reference, which the entries' stores could alias.
    ThreadLoadedEntry* place = written;
    const size_t stop = std::min(count, size_t(placesEnd - place));
    size_t i = 0;
    for (; i < stop && instanceIDs[i] == nextID; ++i, ++place, nextID += 2)
        entries[i] = new (place) ThreadLoadedEntry(instanceIDs[i]);
    m_EntryTableCount += i;
    written = place;
    return i;
}

// Out of line: inlined into the lock's holder, the loop's values do not all keep a register.
template <bool kTrackBeingLoaded>
__attribute__((noinline)) int PersistentManager::AppendThreadLoadedRunNoLock(const int* instanceIDs, size_t count, ThreadLoadedEntry** entries) {
    int appended = 0;
    // The entry table is kept here for the run: the entries' stores would otherwise make it be
    // read again after each.
    ThreadLoadedEntry* const places = m_EntryTable.data();
    const size_t placeCount = m_EntryTable.size();
    const int firstID = m_EntryTableFirstID;
    ThreadLoadedEntry* written = places + m_EntryTableWritten;
    for (size_t i = 0; i < count; ++i) {
        const bool tableTakes = m_FirstAfterTable == nullptr;
        // Untracked IDs of a whole file's load take the table's places in order: from one that is
        // the next place's, the common run goes on without this loop's tests.
        const int64_t nextID = firstID + 2 * int64_t(written - places);
        if (!kTrackBeingLoaded && tableTakes && written != places + placeCount && instanceIDs[i] == nextID) {
            const size_t taken =
                AppendAtNextPlacesNoLock(instanceIDs + i, count - i, entries + i, written, places + placeCount, nextID);
            appended += int(taken);
            i += taken;
            if (i == count) break;
        }
        const int id = instanceIDs[i];
        ThreadLoadedEntry* added = nullptr;
        if (id != 0 && !(kTrackBeingLoaded && m_BeingLoaded.count(id) != 0)) {
            // An ID read on demand before its run came (a reference from an earlier run) has its
            // entry already: a second one would read the object twice under one ID.
            ThreadLoadedEntry* slot = EntryTableSlot(places, placeCount, firstID, id);
            if (slot != nullptr && m_FirstAfterTable == nullptr && ClaimEntryTablePlace(slot, written))
                added = AddTableEntryNoLock(slot, id);
            else if (!(slot != nullptr && slot < written && slot->instanceID != 0) && FindThreadLoadedNoLock(id) == nullptr)
                added = LinkThreadLoadedNoLock(id);
            if (added != nullptr && kTrackBeingLoaded) m_BeingLoaded.insert(id);
        }
        entries[i] = added;
        appended += added != nullptr ? 1 : 0;
    }
    m_EntryTableWritten = size_t(written - places);
    return appended;
}

void PersistentManager::AppendThreadLoadedRun(const int* instanceIDs, size_t count, bool trackBeingLoaded,
                                              ThreadLoadedEntry** entries) {
    Mutex::AutoLock lock(m_IntegrationMutex);
    const int appended = trackBeingLoaded ? AppendThreadLoadedRunNoLock<true>(instanceIDs, count, entries)
                                          : AppendThreadLoadedRunNoLock<false>(instanceIDs, count, entries);
    // One count for the whole run, added while the lock is held.
    m_ThreadLoadedCount.fetch_add(appended, std::memory_order_relaxed);
}

// Room for this many more list entries, so that a load's inserts never rehash midway.
void PersistentManager::ReserveThreadLoaded(size_t count, bool trackBeingLoaded) {
    Mutex::AutoLock lock(m_IntegrationMutex);
    m_ThreadLoadedByID.resize(m_ThreadLoadedByID.size() + count);
    if (trackBeingLoaded) m_BeingLoaded.resize(m_BeingLoaded.size() + count);
}

bool PersistentManager::OpenEntryTable(int firstID, int highestPathID, size_t count) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(m_IntegrationMutex);
    const size_t span = size_t(highestPathID > 0 ? highestPathID : 0) + 1;
    if (m_EntryTableCount != 0 || span > kTablePathIDsPerObject * count + kAppendRun) return false;
    m_EntryTable.resize_uninitialized(span);
    m_EntryTableWritten = m_EntryTableFirstKept = 0;
    m_EntryTableFirstID = firstID;
    return true;
}

void PersistentManager::ReleaseEntryTableNoLock() {
    dynamic_array<ThreadLoadedEntry>(kMemSerialization).swap(m_EntryTable);
    m_EntryTableWritten = m_EntryTableCount = m_EntryTableFirstKept = 0;
    m_FirstAfterTable = nullptr;
}

// The caller holds the integration lock; a linked entry goes back to the pool.
void PersistentManager::UnlinkThreadLoaded(ThreadLoadedEntry* entry) {
    if (TableEntryNoLock(entry->instanceID) == entry) {
        new (entry) ThreadLoadedEntry(0);
        if (--m_EntryTableCount == 0) ReleaseEntryTableNoLock();
    } else {
        LinkedEntry* linked = reinterpret_cast<LinkedEntry*>(entry);
        (linked->previous != nullptr ? linked->previous->next : m_ThreadLoadedFirst) = linked->next;
        (linked->next != nullptr ? linked->next->previous : m_ThreadLoadedLast) = linked->previous;
        if (m_FirstAfterTable == linked) m_FirstAfterTable = linked->next;
        m_ThreadLoadedByID.erase(entry->instanceID);
        linked->~LinkedEntry();
        m_EntryPool->Deallocate(linked);
    }
    m_ThreadLoadedCount.fetch_sub(1, std::memory_order_release);
}

__attribute__((noinline)) PersistentManager::ThreadLoadedEntry* PersistentManager::FindThreadLoadedNoLock(int instanceID) {
    if (ThreadLoadedEntry* entry = TableEntryNoLock(instanceID)) return entry;
    auto found = m_ThreadLoadedByID.find(instanceID);
    return found != m_ThreadLoadedByID.end() ? &found->second->entry : nullptr;
}

PersistentManager::ThreadLoadedEntry* PersistentManager::FirstThreadLoadedNoLock() {
    if (m_ThreadLoadedFirst != m_FirstAfterTable) return &m_ThreadLoadedFirst->entry;
    if (m_EntryTableCount != 0) {
        while (m_EntryTable[m_EntryTableFirstKept].instanceID == 0) ++m_EntryTableFirstKept;
        return &m_EntryTable[m_EntryTableFirstKept];
    }
    return m_ThreadLoadedFirst != nullptr ? &m_ThreadLoadedFirst->entry : nullptr;
}

void PersistentManager::ClearBeingLoaded() {
    Mutex::AutoLock lock(m_IntegrationMutex);
    m_BeingLoaded.clear();
}

// Objects nobody integrated are deleted with the list (they never entered the instance-ID map).
void PersistentManager::ClearThreadLoaded() {
    Mutex::AutoLock lock(m_IntegrationMutex);
    while (ThreadLoadedEntry* entry = FirstThreadLoadedNoLock()) {
        if (Object* object = entry->object.load(std::memory_order_acquire)) {
            Object::LockObjectMutex();
            Object::CleanupBeforeDelete(object);
            Object::DeleteObjectNoCleanup(object);
            Object::UnlockObjectMutex();
        }
        UnlinkThreadLoaded(entry);
    }
    m_BeingLoaded.clear();
}

void PersistentManager::FilterLoadedIDs(int* instanceIDs, int count) {
    {
        Mutex::AutoLock lock(m_IntegrationMutex);
        for (int i = 0; i < count; ++i)
            if (FindThreadLoadedNoLock(instanceIDs[i]) != nullptr) instanceIDs[i] = 0;
    }
    Object::LockObjectMutex();
    Object::ZeroLoadedInstanceIDs(instanceIDs, count);
    Object::UnlockObjectMutex();
}

// Reads one object into its list entry; the entry is marked done last, and may be integrated
// from then on. Inlined into the loads' loops, which call it once per object.
inline __attribute__((always_inline)) Object* PersistentManager::ReadOnLoadingThread(SerializedFile& file, int fileIndex,
                                                                                     int pathID, ThreadLoadedEntry* entry,
                                                                                     bool persistent,
                                                                                     SerializedFile::ReadRun* run) {
    entry->started = true;
    // A run's load keeps its file active for the whole run.
    if (run == nullptr) m_ActiveFiles.push_back(fileIndex);
    Object* object = nullptr;
    bool didTypeTreeConversion = false;
    if (run != nullptr)
        run->Read(pathID, entry->instanceID, persistent, &didTypeTreeConversion, object);
    else
        file.ReadStoredObject(pathID, entry->instanceID, true, persistent, &didTypeTreeConversion, object);
    entry->didTypeTreeConversion = didTypeTreeConversion;
    if (object != nullptr) entry->classID = object->WriteClassIDBits();
    entry->object.store(object, std::memory_order_release);
    if (object != nullptr) object->FinishLoadOnLoadingThread();
    if (run == nullptr) m_ActiveFiles.pop_back();
    entry->done.store(true, std::memory_order_release);
    return object;
}

Object* PersistentManager::LoadObjectOnLoadingThread(int instanceID) {
    Mutex::AutoLock mainLock(m_MainMutex);
    ThreadLoadedEntry* pending = nullptr;
    {
        Mutex::AutoLock lock(m_IntegrationMutex);
        if (ThreadLoadedEntry* entry = FindThreadLoadedNoLock(instanceID)) {
            if (entry->started) return entry->object.load(std::memory_order_acquire);
            pending = entry;
        }
    }
    SerializedObjectIdentifier identifier;
    if (instanceID == 0 || !m_Remapper.Find(instanceID, identifier)) return nullptr;
    SerializedFile* file = GetSerializedFile(identifier.fileIndex);
    if (file == nullptr) return nullptr;
    const bool persistent = !m_Remapper.IsInPreallocatedRange(instanceID);
    // An entry of the run being loaded whose turn has not come: it is read now, and the run
    // passes it by.
    if (pending != nullptr) return ReadOnLoadingThread(*file, identifier.fileIndex, identifier.pathID, pending, persistent);
    ThreadLoadedEntry* entry = AppendThreadLoaded(instanceID);
    Object* object = ReadOnLoadingThread(*file, identifier.fileIndex, identifier.pathID, entry, persistent);
    Mutex::AutoLock lock(m_IntegrationMutex);
    // A stale mark would make later list loads skip the ID for good.
    m_BeingLoaded.erase(instanceID);
    return object;
}

void PersistentManager::LoadObjectListOnLoadingThread(const int* instanceIDs, int count, LoadProgress& progress) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock mainLock(m_MainMutex);
    std::vector<int> ids(instanceIDs, instanceIDs + (count > 0 ? count : 0));
    FilterLoadedIDs(ids.data(), int(ids.size()));
    ReserveThreadLoaded(ids.size(), true);
    ObjectPool::RunScope poolRuns;
    SerializedObjectIdentifier identifiers[kAppendRun];
    SerializedFile* files[kAppendRun];
    ThreadLoadedEntry* entries[kAppendRun];
    for (size_t begin = 0; begin < ids.size(); begin += kAppendRun) {
        const size_t runLength = std::min(ids.size() - begin, kAppendRun);
        int* run = ids.data() + begin;
        // Unknown IDs and files that cannot be opened are passed by like IDs of 0.
        for (size_t i = 0; i < runLength; ++i) {
            files[i] = run[i] != 0 && m_Remapper.Find(run[i], identifiers[i]) ? GetSerializedFile(identifiers[i].fileIndex)
                                                                               : nullptr;
            if (files[i] == nullptr) run[i] = 0;
        }
        AppendThreadLoadedRun(run, runLength, true, entries);
        for (size_t i = 0; i < runLength; ++i) {
            if (entries[i] != nullptr && !entries[i]->started)
                ReadOnLoadingThread(*files[i], identifiers[i].fileIndex, identifiers[i].pathID, entries[i], true);
            progress.Increment(1);
        }
    }
    ClearBeingLoaded();
}

bool PersistentManager::LoadFileOnLoadingThread(const std::string& path, const int* pathIDs, int* instanceIDs,
                                                int count, bool preallocate, LoadProgress& progress) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock mainLock(m_MainMutex);
    const int fileIndex = IndexForPath(path, true);
    SerializedFile* file = GetSerializedFile(fileIndex, false);
    if (file == nullptr) return true;
    // The whole file's path IDs, then its instance IDs: both are written in full before use.
    std::unique_ptr<int[]> allIDs;
    const bool wholeFile = count == -1;
    if (wholeFile) {
        const size_t objectCount = file->GetObjectCount();
        allIDs = std::make_unique_for_overwrite<int[]>(2 * objectCount);
        pathIDs = allIDs.get();
        instanceIDs = allIDs.get() + objectCount;
        count = int(file->ListLiveObjects(allIDs.get()));
        progress.total += count;
    }
    if (count < 0 || (count > 0 && (pathIDs == nullptr || instanceIDs == nullptr))) return false;
    int highestPathID = 0;
    int first = 0;
    if (preallocate) {
        // A whole file's list is in ascending order.
        if (wholeFile && count > 0)
            highestPathID = std::max(pathIDs[count - 1], 0);
        else
            for (int i = 0; i < count; ++i) highestPathID = pathIDs[i] > highestPathID ? pathIDs[i] : highestPathID;
        if (!m_Remapper.PreallocateRange(fileIndex, highestPathID, first)) return true;
        // IDs the file's own table knows answer before the range: only without them may reads
        // take references from the range directly.
        if (m_Files[size_t(fileIndex)].instanceIDsByPathID.empty()) file->SetLocalIDRange(first, first + 2 * highestPathID);
        InstanceIDsInRange(pathIDs, count, first, instanceIDs);
    } else {
        for (int i = 0; i < count; ++i) instanceIDs[i] = pathIDs[i] > 0 ? m_Remapper.GetOrCreate(fileIndex, pathIDs[i]) : 0;
        FilterLoadedIDs(instanceIDs, count);
    }
    // Preallocated IDs are new: nothing else can be loading them, and until they are integrated
    // their list entries answer for them.
    if (!preallocate || !OpenEntryTable(first, highestPathID, size_t(count))) ReserveThreadLoaded(size_t(count), !preallocate);
    {
        ObjectPool::RunScope poolRuns;
        SerializedFile::ReadRun reads(*file);
        m_ActiveFiles.push_back(fileIndex);
        ThreadLoadedEntry* entries[kAppendRun];
        // The load's two choices, whether its objects are persistent and whether its progress is
        // published object by object, are made once: each pair has a loop of its own, which
        // tests neither per object.
        const auto readRuns = [&](auto persistent, auto publishEachStep) {
            for (size_t begin = 0; begin < size_t(count); begin += kAppendRun) {
                const size_t runLength = std::min(size_t(count) - begin, kAppendRun);
                AppendThreadLoadedRun(instanceIDs + begin, runLength, persistent, entries);
                for (size_t i = 0; i < runLength; ++i) {
                    if (entries[i] != nullptr && !entries[i]->started)
                        ReadOnLoadingThread(*file, fileIndex, pathIDs[begin + i], entries[i], persistent, &reads);
                    if constexpr (publishEachStep) progress.Increment(1);
                }
                if constexpr (!publishEachStep) progress.Increment(int(runLength));
            }
        };
        const bool publishEachStep = progress.PublishesEachStep();
        if (preallocate)
            publishEachStep ? readRuns(std::false_type(), std::true_type()) : readRuns(std::false_type(), std::false_type());
        else
            publishEachStep ? readRuns(std::true_type(), std::true_type()) : readRuns(std::true_type(), std::false_type());
        m_ActiveFiles.pop_back();
    }
    ClearBeingLoaded();
    if (preallocate) {
        m_Remapper.ClearPreallocatedRange();
        file->SetLocalIDRange(0, 0);
    }
    return false;
}

void PersistentManager::WaitForIntegration() {
    using namespace ORVEX_FILE_ID;
    m_AllowIntegration.store(true, std::memory_order_release);
    while (HasThreadLoadedObjects()) Thread::Sleep(kIntegrationPollSeconds);
    m_AllowIntegration.store(false, std::memory_order_release);
}

void PersistentManager::MoveToBuckets(AwakeFromLoadQueue& buckets) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(m_IntegrationMutex);
    buckets.Reserve(size_t(m_ThreadLoadedCount.load(std::memory_order_relaxed)));
    // A whole-file load's IDs are its table's: the queue's table of objects by ID is filled on the way.
    if (!m_EntryTable.empty())
        buckets.ExpectIDRange(m_EntryTableFirstID, m_EntryTableFirstID + 2 * int(m_EntryTable.size() - 1));
    // The whole list goes, in load order: the lookup table is emptied once rather than entry by
    // entry. The entries know each object's IDs, so the cold objects are not read here. The
    // queue takes the objects a run at a time; the linked entries' blocks go back to the pool as
    // one run, the table's places in a walk of their own.
    AwakeFromLoadQueue::Item items[kAppendRun];
    size_t gathered = 0;
    const auto take = [&](const ThreadLoadedEntry& entry) {
        if (Object* object = entry.object.load(std::memory_order_acquire)) {
            items[gathered].object = object;
            CopyIDsToItem(entry, items[gathered]);
            if (++gathered == kAppendRun) {
                buckets.Add(items, gathered);
                gathered = 0;
            }
        }
    };
    MemoryPool::ReturnRun entryPool(*m_EntryPool);
    const auto takeLinked = [&](LinkedEntry* linked, const LinkedEntry* stop) {
        while (linked != stop) {
            take(linked->entry);
            LinkedEntry* next = linked->next;
            linked->~LinkedEntry();
            entryPool.Deallocate(linked);
            linked = next;
        }
    };
    LinkedEntry* const firstAfterTable = m_FirstAfterTable;
    takeLinked(m_ThreadLoadedFirst, firstAfterTable);
    const ThreadLoadedEntry* const places = m_EntryTable.data();
    for (const ThreadLoadedEntry& entry : std::span(places + m_EntryTableFirstKept, places + m_EntryTableWritten))
        take(entry);
    takeLinked(firstAfterTable, nullptr);
    buckets.Add(items, gathered);
    m_ThreadLoadedFirst = m_ThreadLoadedLast = nullptr;
    m_ThreadLoadedCount.store(0, std::memory_order_release);
    m_ThreadLoadedByID.clear();
    ReleaseEntryTableNoLock();
}

void PersistentManager::IntegrateWithinBudget(double seconds) {
    using namespace ORVEX_FILE_ID;
    if (!IsIntegrationAllowed() || !m_IntegrationMutex.TryLock()) return;
    const auto start = std::chrono::steady_clock::now();
    while (ThreadLoadedEntry* entry = FirstThreadLoadedNoLock()) {
        if (!entry->done.load(std::memory_order_acquire)) {
            ErrorString("Stalling Integration because ThreadAwake for object is not completed");
            break;
        }
        Object* object = entry->object.load(std::memory_order_relaxed);
        UnlinkThreadLoaded(entry);
        if (object != nullptr) {
            Object::LockObjectMutex();
            Object::RegisterInstanceIDNoLock(object);
            Object::UnlockObjectMutex();
        }
        m_IntegrationMutex.Unlock();
        if (object != nullptr) FinishReadObject(*object, kAwakeFromThreadedLoad);
        // Only a lock taken again may be released below.
        if (!IsIntegrationAllowed() || !m_IntegrationMutex.TryLock()) return;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) break;
    }
    m_IntegrationMutex.Unlock();
}

void PersistentManager::IntegrateEverything() {
    AwakeFromLoadQueue buckets(kMemDefault);
    MoveToBuckets(buckets);
    buckets.RegisterAll();
    AwakeBuckets(buckets);
}

void PersistentManager::AwakeBuckets(AwakeFromLoadQueue& buckets) {
    buckets.AwakeInInstanceOrder(ORVEX_FILE_ID::kAwakeFromThreadedLoad);
}

// Read without the integration lock: the loading thread polls this while it waits for the main
// thread to integrate, and a poll holding the lock would make the main thread's try-lock fail and
// skip that frame's integration.
bool PersistentManager::HasThreadLoadedObjects() { return m_ThreadLoadedCount.load(std::memory_order_acquire) != 0; }

Object* PersistentManager::FindThreadLoadedObject(int instanceID) {
    Mutex::AutoLock lock(m_IntegrationMutex);
    ThreadLoadedEntry* entry = FindThreadLoadedNoLock(instanceID);
    return entry != nullptr ? entry->object.load(std::memory_order_acquire) : nullptr;
}

bool PersistentManager::IsBeingLoadedOrThreadLoaded(int instanceID) {
    Mutex::AutoLock lock(m_IntegrationMutex);
    return FindThreadLoadedNoLock(instanceID) != nullptr || m_BeingLoaded.count(instanceID) != 0;
}

bool PersistentManager::TakeThreadLoaded(int instanceID, Object*& out) {
    using namespace ORVEX_FILE_ID;
    out = nullptr;
    m_IntegrationMutex.Lock();
    ThreadLoadedEntry* entry = FindThreadLoadedNoLock(instanceID);
    if (entry == nullptr) {
        m_IntegrationMutex.Unlock();
        return false;
    }
    if (!entry->done.load(std::memory_order_acquire)) {
        m_IntegrationMutex.Unlock();
        ErrorString("Internal thread activation error. Activating object that has not been fully thread loaded.");
        return true;
    }
    out = entry->object.load(std::memory_order_relaxed);
    UnlinkThreadLoaded(entry);
    if (out != nullptr) {
        Object::LockObjectMutex();
        Object::RegisterInstanceIDNoLock(out);
        Object::UnlockObjectMutex();
    }
    m_IntegrationMutex.Unlock();
    if (out != nullptr) out = FinishRead(*out, kAwakeFromThreadedLoad);
    return true;
}

Object* PersistentManager::GetThreadLoadedObjectAndIntegrate(int instanceID) {
    Object* object = nullptr;
    TakeThreadLoaded(instanceID, object);
    return object;
}
