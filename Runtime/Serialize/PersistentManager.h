// Owns the open serialized files and maps between the two identities of a persistent object:
// its instance ID and (file index, path ID). Opens files on demand, reads single objects on the
// main thread, converts references while objects are read and unloads files. How paths map to
// file indices is the derived class's business.
#pragma once
#include <sparsehash/dense_hash_map>
#include <sparsehash/dense_hash_set>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/ObjectPool.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Serialize/Remapper.h"
#include "Runtime/Serialize/SerializedFile.h"

class AwakeFromLoadQueue;
struct LoadProgress;
class MemoryPool;

class PersistentManager : public IPersistentObjects {
public:
    explicit PersistentManager(int cacheCount);
    ~PersistentManager() override;

    // -1 for an unknown path when create is false. The two index lookups run inside the caller's
    // hold of the main lock: every operation of the manager that asks for an index holds it.
    virtual int IndexForExternal(const FileIdentifier& external, bool create) = 0;
    virtual int IndexForPath(std::string_view path, bool create) = 0;
    virtual std::string PathForIndex(int fileIndex) = 0;
    virtual FileIdentifier ExternalForIndex(int fileIndex) = 0;

    void Lock() { m_MainMutex.Lock(); }
    void Unlock() { m_MainMutex.Unlock(); }
    Mutex& GetIntegrationMutex() { return m_IntegrationMutex; }

    int IDForPathAndPathID(std::string_view path, int pathID);
    // Raises the highest persistent ID to 10000 and moves runtime IDs below -10000.
    void SetHighestIDFloor();

    // Opening a file on the main thread makes room in the instance-ID map for its objects, which
    // the main thread registers as it reads them.
    SerializedFile* GetSerializedFile(int fileIndex);
    SerializedFile* GetSerializedFile(const std::string& path);
    bool IsFileLoaded(const std::string& path);
    void UnloadFile(const std::string& path);
    void UnloadNonMemoryFiles();
    // The files it can open again when needed: every file but memory files (a web stream's).
    void UnloadStreams() { UnloadNonMemoryFiles(); }
    // An empty replacement removes the path's entry.
    void SetPathRedirect(const std::string& path, const std::string& replacement);
    std::string RedirectPath(const std::string& path) const;

    Object* LoadObject(int instanceID);
    bool RereadFromFile(Object& object);
    // Mode 1 first marks the object destroyed in its file, so it is never read again.
    void ForgetPersistentObject(int instanceID, int mode);
    bool CanLoadObject(int instanceID);
    // The file and path ID of a persistent ID; false when unknown.
    bool FindIdentifier(int instanceID, SerializedObjectIdentifier& out);

    // Loading thread; each holds the main lock throughout. Objects read here are kept out of the
    // instance-ID map until the main thread integrates them.
    Object* LoadObjectOnLoadingThread(int instanceID);
    void LoadObjectListOnLoadingThread(const int* instanceIDs, int count, LoadProgress& progress);
    // A count of -1 loads every live object of the file (the IDs are not reported). With
    // `preallocate` the file's objects get consecutive IDs and are scene objects, not persistent.
    // True when the file could not be opened.
    bool LoadFileOnLoadingThread(const std::string& path, const int* pathIDs, int* instanceIDs, int count,
                                 bool preallocate, LoadProgress& progress);
    // Lets the main thread integrate, and waits until every thread-loaded object is integrated.
    void WaitForIntegration();
    // Hands every thread-loaded object to the buckets, so that per-frame integration skips them.
    void MoveToBuckets(AwakeFromLoadQueue& buckets);

    // Main thread. Per frame: integrates in load order until the budget is spent (at least one
    // object), never waiting for the integration lock.
    void IntegrateWithinBudget(double seconds);
    void IntegrateEverything();
    static void AwakeBuckets(AwakeFromLoadQueue& buckets);
    bool HasThreadLoadedObjects();
    Object* FindThreadLoadedObject(int instanceID);
    bool IsBeingLoadedOrThreadLoaded(int instanceID);
    bool IsIntegrationAllowed() const { return m_AllowIntegration.load(std::memory_order_acquire); }
    // Null, with an error, while the loading thread has not finished the object.
    Object* GetThreadLoadedObjectAndIntegrate(int instanceID);

    // Identifier conversions for the transfers of the object being read or written.
    int LocalToInstanceID(int localFileID, int pathID);
    LocalIdentifier InstanceIDToLocal(int instanceID);

    // IPersistentObjects.
    bool IsObjectAvailable(int instanceID) override { return CanLoadObject(instanceID); }
    Object* ReadObject(int instanceID) override { return LoadObject(instanceID); }
    Object* ReadObjectThreaded(int instanceID) override { return LoadObjectOnLoadingThread(instanceID); }
    void MakeObjectUnpersistent(int instanceID, int mode) override { ForgetPersistentObject(instanceID, mode); }
    void InstanceIDToLocalIdentifier(int instanceID, LocalIdentifier& out) override { out = InstanceIDToLocal(instanceID); }
    int LocalIdentifierToInstanceID(const LocalIdentifier& identifier) override {
        return LocalToInstanceID(identifier.fileID, identifier.pathID);
    }

protected:
    // A new empty slot at the end; the derived class calls it when it creates an index.
    void AddFileSlot();
    Mutex& GetMainMutex() { return m_MainMutex; }

private:
    // Without the room when `reserveForReads` is false: a loading-thread load's objects are
    // registered together when they are integrated, which makes the room then.
    SerializedFile* GetSerializedFile(int fileIndex, bool reserveForReads);
    struct FileSlot {
        SerializedFile* file = nullptr;
        int highestPathID = 0;
        std::map<int, int> globalToLocal;
        std::map<int, int> localToGlobal;
        // The file's own table for references inside it: instance ID by path ID (0: not known
        // yet), filled as objects and references are read.
        std::vector<int> instanceIDsByPathID;
        // The first loaded file that refers to this one (-1: none), and whether its absence was
        // reported.
        int referrer = -1;
        bool reportedMissing = false;
    };

    // One object read on the loading thread, waiting for integration. The object and the done mark
    // are published on their own (the done mark last), so a read needs no lock round trip of its
    // own. Four fit a cache line: a level's entries are written into fresh memory, in the entry
    // table, and walked again by the hand-over.
    struct ThreadLoadedEntry {
        explicit ThreadLoadedEntry(int id) : instanceID(id) {}
        // 0 for a place of the entry table that holds no entry.
        int instanceID;
        // The object's class, noted while it is read, so the hand-over need not read it again:
        // the class-ID bits of its flags word, which fit in 16.
        uint16_t classID = 0;
        // Loading thread only, so the two may share a byte: the read began (a chunk's entries are
        // appended before their reads); the read's conversion flag.
        bool started : 1 = false;
        bool didTypeTreeConversion : 1 = false;
        // The byte's other bits, set with the two: a new entry's fresh line is then only written,
        // never read first.
        uint8_t unusedBits : 6 = 0;
        std::atomic<bool> done{false};
        std::atomic<Object*> object{nullptr};
    };
    static_assert(32 - Object::kClassIDShift <= 16 && sizeof(ThreadLoadedEntry) == 16);
    // An entry outside the entry table: from the entry pool, linked into the list in load order
    // and filed in the map by ID. The integration lock guards the links.
    struct LinkedEntry {
        explicit LinkedEntry(int id) : entry(id) {}
        ThreadLoadedEntry entry;
        LinkedEntry* next = nullptr;
        LinkedEntry* previous = nullptr;
    };
    // A linked entry is found from its entry, its first member.
    static_assert(std::is_standard_layout_v<LinkedEntry> && offsetof(LinkedEntry, entry) == 0);

    void RegisterExternals(int fileIndex, SerializedFile& file);
    void ReportMissingReferredFile(FileSlot& slot, const std::string& resolved);
    void CloseSlot(FileSlot& slot);
    int LocalPathToInstanceID(int fileIndex, int pathID);
    // Enters the ID in the file's table, made on first use when the file's path IDs are dense.
    void NoteInFileTable(FileSlot& slot, int pathID, int instanceID);
    // False when the file does not open or holds no live object of the path ID.
    bool ReadIntoObject(const SerializedObjectIdentifier& identifier, int instanceID, Object*& object);

    // Threaded loading; the entry functions take the integration lock around each list change.
    // The thread-loaded list in load order: the linked entries before the table's (up to
    // m_FirstAfterTable), the table's entries by place, then the linked entries from
    // m_FirstAfterTable on. The table takes entries only in ascending place order, and only while no
    // linked entry follows its own: its place order is then their load order.
    // Room for `count` more entries; `trackBeingLoaded` for the being-loaded set as well.
    void ReserveThreadLoaded(size_t count, bool trackBeingLoaded);
    ThreadLoadedEntry* AppendThreadLoaded(int instanceID);
    // A new entry at the table's claimed place `place`; the caller counts it in the list.
    ThreadLoadedEntry* AddTableEntryNoLock(ThreadLoadedEntry* place, int instanceID);
    // A new linked entry at the list's end, filed in the map; the caller counts it in the list.
    ThreadLoadedEntry* LinkThreadLoadedNoLock(int instanceID);
    // Table entries for the run's IDs from the first, for as long as each is the ID of the
    // table's first place not written (`written`, before `placesEnd`; `nextID` is its ID). The
    // count taken. Its loop makes no call, so that a whole file's run keeps its values in registers.
    size_t AppendAtNextPlacesNoLock(const int* instanceIDs, size_t count, ThreadLoadedEntry** entries,
                                    ThreadLoadedEntry*& written, ThreadLoadedEntry* placesEnd, int64_t nextID);
    // Entries for a run of IDs under one hold of the lock; null for an ID of 0 and, with
    // `trackBeingLoaded`, for an ID being loaded already (by this run too), the others being
    // marked. Untracked IDs are new ones: their list entries alone answer for them.
    void AppendThreadLoadedRun(const int* instanceIDs, size_t count, bool trackBeingLoaded, ThreadLoadedEntry** entries);
    // Its appends, made for each kind of run from one body; the count appended.
    template <bool kTrackBeingLoaded>
    int AppendThreadLoadedRunNoLock(const int* instanceIDs, size_t count, ThreadLoadedEntry** entries);
    void UnlinkThreadLoaded(ThreadLoadedEntry* entry);
    ThreadLoadedEntry* FindThreadLoadedNoLock(int instanceID);
    // The list's first entry in load order, or null when it is empty.
    ThreadLoadedEntry* FirstThreadLoadedNoLock();
    // A preallocated load's IDs are dense: while no other load's entries use it, the table holds
    // the entries of path IDs 0..highestPathID by place instead of list entries. False when it is
    // taken or the IDs are too sparse.
    bool OpenEntryTable(int firstID, int highestPathID, size_t count);
    void ReleaseEntryTableNoLock();
    // The table's place for the ID, or null when the ID is not the table's; the place may lie past
    // the written ones.
    static ThreadLoadedEntry* EntryTableSlot(ThreadLoadedEntry* places, size_t placeCount, int firstID, int instanceID);
    // True for a place at or past `written`, the end of the written places: the places skipped
    // on the way are written empty, and `written` moves past it, which the caller then writes.
    static bool ClaimEntryTablePlace(ThreadLoadedEntry* slot, ThreadLoadedEntry*& written);
    // The ID's place, claimed, when the table takes it now; else null.
    ThreadLoadedEntry* ClaimEntryTablePlaceNoLock(int instanceID);
    // The ID's entry in the table, or null.
    ThreadLoadedEntry* TableEntryNoLock(int instanceID);
    // Reads through `run` when given (its caller keeps the file active for the run), else through
    // the file alone.
    Object* ReadOnLoadingThread(SerializedFile& file, int fileIndex, int pathID, ThreadLoadedEntry* entry,
                                bool persistent, SerializedFile::ReadRun* run = nullptr);
    // Whether the ID was in the thread-loaded list; when its read was complete, integrates it.
    bool TakeThreadLoaded(int instanceID, Object*& out);
    // Checks and awakens a read object; null when that destroyed it.
    Object* FinishRead(Object& object, int awakeMode);
    // Whether the object read under the ID was destroyed after the count was taken.
    static bool DestroyedSince(uint64_t destroyedBefore, int instanceID, const Object& object, bool mainThread);
    // IDs already thread-loaded or in the instance-ID map become 0.
    void FilterLoadedIDs(int* instanceIDs, int count);
    void ClearBeingLoaded();
    void ClearThreadLoaded();

    std::vector<FileSlot> m_Files;
    Remapper m_Remapper;
    std::vector<std::pair<std::string, std::string>> m_PathRedirects;
    int m_CacheCount;
    std::vector<int> m_ActiveFiles;
    Mutex m_MainMutex;
    Mutex m_IntegrationMutex;

    std::atomic<bool> m_AllowIntegration{false};
    LinkedEntry* m_ThreadLoadedFirst = nullptr;
    LinkedEntry* m_ThreadLoadedLast = nullptr;
    // The first linked entry loaded after the table's entries; null while none is (the table
    // then takes entries).
    LinkedEntry* m_FirstAfterTable = nullptr;
    // The list's length, readable without the integration lock.
    std::atomic<int> m_ThreadLoadedCount{0};
    google::dense_hash_map<int, LinkedEntry*> m_ThreadLoadedByID;
    // Written only up to the places used so far: a file's entries take them in order, so each
    // line is written once, by its entries, and never read cold first. Places past the written
    // ones hold no entry.
    dynamic_array<ThreadLoadedEntry> m_EntryTable{kMemSerialization};
    size_t m_EntryTableWritten = 0;
    int m_EntryTableFirstID = 0;
    // Entries in the table; the table is let go when the last one goes.
    size_t m_EntryTableCount = 0;
    // No place before this one holds an entry.
    size_t m_EntryTableFirstKept = 0;
    google::dense_hash_set<int> m_BeingLoaded;
    MemoryPool* m_EntryPool = nullptr;
    // The pool runs objects read on demand come from, kept from one read to the next; used
    // under the main lock only.
    ObjectPool::RunSet m_OnDemandRuns;
    // The ID whose map slot the main thread's last on-demand read asked for as the next one's;
    // used by the main thread only.
    int m_PrefetchedNextID = 0;
};

// Makes the path-name manager the global instance and installs it for the object model.
void CreatePersistentManager();
PersistentManager& GetPersistentManager();
PersistentManager* GetPersistentManagerPtr();
void DestroyPersistentManager();
