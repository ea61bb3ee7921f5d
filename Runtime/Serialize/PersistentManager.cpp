#include "Runtime/Serialize/PersistentManager.h"

#include <algorithm>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/ScopedPush.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Runtime/Serialize/FileCacherRead.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kHighestIDFloor = 10000;
// Odd IDs: no object ever has one.
constexpr int kNoInstanceIDKey = -1;
constexpr int kErasedInstanceIDKey = -3;
constexpr int kEntryPoolBubbleSize = 32 * 1024;
// A file's reference table covers its path IDs when they are about as dense as its objects.
constexpr size_t kPathIDsPerObjectLimit = 4;
const char* const kBuiltinResourcePaths[] = {"library/orvex default resources", "library/orvex_web_old",
                                             "library/orvex editor resources"};

bool IsBuiltinResourcePath(const std::string& path) {
    const std::string lower = ToLower(path);
    for (const char* builtin : kBuiltinResourcePaths)
        if (lower == builtin) return true;
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

PersistentManager::PersistentManager(int cacheCount) : m_CacheCount(cacheCount) {
    using namespace ORVEX_FILE_ID;
    m_ThreadLoadedByID.set_empty_key(kNoInstanceIDKey);
    m_ThreadLoadedByID.set_deleted_key(kErasedInstanceIDKey);
    m_BeingLoaded.set_empty_key(kNoInstanceIDKey);
    m_BeingLoaded.set_deleted_key(kErasedInstanceIDKey);
    m_EntryPool = ORVEX_NEW(MemoryPool, kMemSerialization)(false, "Remapper pool", int(sizeof(LinkedEntry)),
                                                           kEntryPoolBubbleSize, kMemSerialization);
}

PersistentManager::~PersistentManager() {
    ClearThreadLoaded();
    ORVEX_DELETE(m_EntryPool, kMemSerialization);
    for (FileSlot& slot : m_Files) CloseSlot(slot);
}

void PersistentManager::AddFileSlot() { m_Files.emplace_back(); }

void PersistentManager::CloseSlot(FileSlot& slot) {
    if (slot.file != nullptr) ORVEX_DELETE(slot.file, kMemSerialization);
    slot.file = nullptr;
    slot.globalToLocal.clear();
    slot.localToGlobal.clear();
    std::vector<int>().swap(slot.instanceIDsByPathID);
}

int PersistentManager::IDForPathAndPathID(std::string_view path, int pathID) {
    Mutex::AutoLock lock(m_MainMutex);
    return m_Remapper.GetOrCreate(IndexForPath(path, true), pathID);
}

void PersistentManager::SetHighestIDFloor() {
    Mutex::AutoLock lock(m_MainMutex);
    using namespace ORVEX_FILE_ID;
    m_Remapper.RaiseHighestID(kHighestIDFloor);
    Object::SkipReservedInstanceIDs();
}

int PersistentManager::LocalToInstanceID(int localFileID, int pathID) {
    // Negative path IDs name nothing a file can hold.
    if (pathID <= 0 || m_ActiveFiles.empty()) return 0;
    const int fileIndex = m_ActiveFiles.back();
    if (localFileID == 0) return LocalPathToInstanceID(fileIndex, pathID);
    const FileSlot& slot = m_Files[static_cast<size_t>(fileIndex)];
    auto found = slot.localToGlobal.find(localFileID);
    if (found == slot.localToGlobal.end()) return 0;
    return m_Remapper.GetOrCreate(found->second, pathID);
}

// Inlined into both callers: an on-demand read enters its object and its reference.
inline __attribute__((always_inline)) void PersistentManager::NoteInFileTable(FileSlot& slot, int pathID,
                                                                            int instanceID) {
    using namespace ORVEX_FILE_ID;
    if (instanceID == 0 || pathID <= 0 || m_Remapper.IsInPreallocatedRange(instanceID)) return;
    std::vector<int>& table = slot.instanceIDsByPathID;
    if (size_t(pathID) >= table.size()) {
        if (!table.empty() || slot.file == nullptr || pathID > slot.highestPathID) return;
        const size_t span = size_t(slot.highestPathID) + 1;
        if (span > kPathIDsPerObjectLimit * slot.file->GetObjectCount() + 1) return;
        table.assign(span, 0);
        // Made once while the file is open: its reads answer references from it.
        slot.file->SetKnownIDs(table.data(), table.size());
    }
    table[size_t(pathID)] = instanceID;
}

// A reference inside the file being read: through the file's own table, so that the remapper's
// map is asked once per referenced object. IDs of a preallocated range are computed, not kept.
int PersistentManager::LocalPathToInstanceID(int fileIndex, int pathID) {
    using namespace ORVEX_FILE_ID;
    FileSlot& slot = m_Files[static_cast<size_t>(fileIndex)];
    std::vector<int>& table = slot.instanceIDsByPathID;
    if (size_t(pathID) < table.size() && table[size_t(pathID)] != 0) return table[size_t(pathID)];
    if (const int preallocated = m_Remapper.PreallocatedID(fileIndex, pathID)) return preallocated;
    const int instanceID = m_Remapper.GetOrCreate(fileIndex, pathID);
    NoteInFileTable(slot, pathID, instanceID);
    return instanceID;
}

LocalIdentifier PersistentManager::InstanceIDToLocal(int instanceID) {
    LocalIdentifier local;
    SerializedObjectIdentifier identifier;
    if (instanceID == 0 || m_ActiveFiles.empty() || !m_Remapper.Find(instanceID, identifier)) return local;
    FileSlot& slot = m_Files[static_cast<size_t>(m_ActiveFiles.back())];
    auto found = slot.globalToLocal.find(identifier.fileIndex);
    if (found != slot.globalToLocal.end()) {
        local.fileID = found->second;
    } else {
        // A new external reference of the current file.
        const int newLocal = slot.localToGlobal.empty() ? 1 : slot.localToGlobal.rbegin()->first + 1;
        if (slot.file != nullptr) slot.file->AddExternal(ExternalForIndex(identifier.fileIndex));
        slot.globalToLocal[identifier.fileIndex] = newLocal;
        slot.localToGlobal[newLocal] = identifier.fileIndex;
        local.fileID = newLocal;
    }
    local.pathID = identifier.pathID;
    return local;
}

bool PersistentManager::FindIdentifier(int instanceID, SerializedObjectIdentifier& out) {
    Mutex::AutoLock lock(m_MainMutex);
    return m_Remapper.Find(instanceID, out);
}

SerializedFile* PersistentManager::GetSerializedFile(int fileIndex) {
    return GetSerializedFile(fileIndex, Thread::CurrentThreadIsMainThread());
}

SerializedFile* PersistentManager::GetSerializedFile(int fileIndex, bool reserveForReads) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(m_MainMutex);
    if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= m_Files.size()) return nullptr;
    if (m_Files[static_cast<size_t>(fileIndex)].file != nullptr) return m_Files[static_cast<size_t>(fileIndex)].file;
    const std::string path = PathForIndex(fileIndex);
    if (path.empty()) return nullptr;
    const std::string resolved = RedirectPath(path);
    if (!IsFileCreated(resolved)) {
        ReportMissingReferredFile(m_Files[static_cast<size_t>(fileIndex)], resolved);
        return nullptr;
    }
    const bool builtin = IsBuiltinResourcePath(path);
    ResourceImageGroup images;
    for (int kind = 0; kind < kResourceImageKindCount; ++kind) {
        const std::string imagePath = resolved + "." + kResourceImageSuffixes[kind];
        if (IsFileCreated(imagePath))
            images.images[kind] = ORVEX_NEW(ResourceImage, kMemResource)(imagePath, kind == kResourceImageStreamed);
    }
    SerializedFile* file = ORVEX_NEW(SerializedFile, kMemSerialization)();
    if (!file->OpenFromFile(resolved, images, FileCacherRead::kSerializedFileBlockSize, static_cast<size_t>(m_CacheCount),
                            builtin ? kSerializedFileBuiltinResources : 0u, 0)) {
        // A file cut short or with a damaged header would otherwise load as nothing, unsaid.
        if (file->HeaderRefused())
            ErrorString(FormatString("The file '%s' cannot be loaded: its header does not describe a whole serialized "
                                     "file (it is damaged or cut short).",
                                     resolved.c_str()));
        ORVEX_DELETE(file, kMemSerialization);
        return nullptr;
    }
    m_Files[static_cast<size_t>(fileIndex)].file = file;
    RegisterExternals(fileIndex, *file);
    // The main thread registers what it reads at once: the instance-ID map makes room for the
    // file's objects now, so that reading them one by one never rehashes it midway.
    if (reserveForReads) {
        Object::LockObjectMutex();
        Object::ReserveInstanceIDsNoLock(file->GetObjectCount());
        Object::UnlockObjectMutex();
    }
    return file;
}

SerializedFile* PersistentManager::GetSerializedFile(const std::string& path) {
    Mutex::AutoLock lock(m_MainMutex);
    return GetSerializedFile(IndexForPath(path, true));
}

// A file that a loaded file refers to and that is not there leaves every reference into it
// null: the player would see a scene without its assets, and no word of the file.
void PersistentManager::ReportMissingReferredFile(FileSlot& slot, const std::string& resolved) {
    if (slot.referrer == -1 || slot.reportedMissing) return;
    slot.reportedMissing = true;
    ErrorString(FormatString("The file '%s' cannot be loaded: it is missing, and '%s' refers to it.", resolved.c_str(),
                             PathForIndex(slot.referrer).c_str()));
}

void PersistentManager::RegisterExternals(int fileIndex, SerializedFile& file) {
    using namespace ORVEX_FILE_ID;
    FileSlot& slot = m_Files[static_cast<size_t>(fileIndex)];
    slot.highestPathID = std::max(slot.highestPathID, file.HighestPathID());
    for (size_t i = 0; i < file.GetExternalCount(); ++i) {
        const FileIdentifier& external = file.GetExternal(i);
        const int local = static_cast<int>(i + 1);
        if (!IsDataFolderRelativePath(external.pathName)) {
            ErrorString(FormatString("The external reference '%s' of '%s' is refused: it must be a relative path inside "
                                     "the data folder",
                                     external.pathName.c_str(), file.GetPathName().c_str()));
            continue;
        }
        const int global = IndexForExternal(external, true);
        FileSlot& referred = m_Files[static_cast<size_t>(global)];
        if (referred.referrer == -1 && global != fileIndex) referred.referrer = fileIndex;
        // The derived class may have added slots: take the slot again.
        FileSlot& current = m_Files[static_cast<size_t>(fileIndex)];
        current.globalToLocal[global] = local;
        current.localToGlobal[local] = global;
    }
    FileSlot& current = m_Files[static_cast<size_t>(fileIndex)];
    current.globalToLocal[fileIndex] = 0;
    current.localToGlobal[0] = fileIndex;
}

bool PersistentManager::IsFileLoaded(const std::string& path) {
    Mutex::AutoLock lock(m_MainMutex);
    const int index = IndexForPath(path, false);
    return index >= 0 && m_Files[static_cast<size_t>(index)].file != nullptr;
}

void PersistentManager::UnloadFile(const std::string& path) {
    Mutex::AutoLock lock(m_MainMutex);
    const int index = IndexForPath(path, false);
    if (index >= 0) CloseSlot(m_Files[static_cast<size_t>(index)]);
}

void PersistentManager::UnloadNonMemoryFiles() {
    Mutex::AutoLock lock(m_MainMutex);
    int unloaded = 0, kept = 0;
    for (FileSlot& slot : m_Files) {
        if (slot.file == nullptr) continue;
        if (slot.file->IsMemoryFile()) {
            ++kept;
            continue;
        }
        CloseSlot(slot);
        ++unloaded;
    }
    LogString(FormatString("Unloading %d Unused Serialized files (Serialized files now loaded: %d / Dirty serialized files: %d)\n",
                           unloaded, kept, 0));
}

// Virtual paths match in any letter case, as file paths do.
void PersistentManager::SetPathRedirect(const std::string& virtualPath, const std::string& replacement) {
    Mutex::AutoLock lock(m_MainMutex);
    const std::string path = ToLower(virtualPath);
    auto found = std::lower_bound(m_PathRedirects.begin(), m_PathRedirects.end(), path,
                                  [](const std::pair<std::string, std::string>& entry, const std::string& key) {
                                      return entry.first < key;
                                  });
    const bool present = found != m_PathRedirects.end() && found->first == path;
    if (replacement.empty()) {
        if (present) m_PathRedirects.erase(found);
    } else if (present) {
        found->second = replacement;
    } else {
        m_PathRedirects.insert(found, {path, replacement});
    }
}

std::string PersistentManager::RedirectPath(const std::string& path) const {
    const std::string key = ToLower(path);
    auto found = std::lower_bound(m_PathRedirects.begin(), m_PathRedirects.end(), key,
                                  [](const std::pair<std::string, std::string>& entry, const std::string& key) {
                                      return entry.first < key;
                                  });
    if (found != m_PathRedirects.end() && found->first == key) return found->second;
    return PathToAbsolutePath(path);
}

bool PersistentManager::ReadIntoObject(const SerializedObjectIdentifier& identifier, int instanceID, Object*& object) {
    using namespace ORVEX_FILE_ID;
    // The caller holds the main lock: an open file needs no second round trip through it.
    const size_t index = size_t(identifier.fileIndex);
    SerializedFile* file = identifier.fileIndex >= 0 && index < m_Files.size() && m_Files[index].file != nullptr
                               ? m_Files[index].file
                               : GetSerializedFile(identifier.fileIndex);
    if (file == nullptr) return false;
    // Objects are mostly referred to by the ones read after them (a file read in order): the
    // file's table answers those references without asking the remapper.
    NoteInFileTable(m_Files[index], identifier.pathID, instanceID);
    // The active file is popped when the read of one object is over, however it ends.
    const ScopedPush<int> activeFile(m_ActiveFiles, identifier.fileIndex);
    return file->ReadStoredObject(identifier.pathID, instanceID, false, true, nullptr, object);
}

Object* PersistentManager::LoadObject(int instanceID) {
    // The main thread reads the instance-ID map without its lock. It asks for the slot the read
    // will register the object in first, so that the wait for memory overlaps the steps before;
    // and for the next ID's: IDs are handed out in turn and files are mostly read in order, so
    // that slot is usually wanted by the next read, a whole read later, and then not asked for
    // again.
    const bool mainThread = Thread::CurrentThreadIsMainThread();
    if (mainThread) {
        if (instanceID != m_PrefetchedNextID) Object::PrefetchInstanceIDSlotNoLock(instanceID);
        m_PrefetchedNextID = int(uint32_t(instanceID) + 2u);
        Object::PrefetchInstanceIDSlotNoLock(m_PrefetchedNextID);
    }
    Mutex::AutoLock lock(m_MainMutex);
    // A thread-loaded object is integrated, never read a second time under the same ID. Entries
    // are only added under the main lock, held here, so an empty list needs no further look.
    Object* threadLoaded = nullptr;
    if (m_ThreadLoadedCount.load(std::memory_order_relaxed) != 0 && TakeThreadLoaded(instanceID, threadLoaded))
        return threadLoaded;
    SerializedObjectIdentifier identifier;
    if (instanceID <= 0 || !m_Remapper.Find(instanceID, identifier)) return nullptr;
    // A nested read may have produced it meanwhile.
    Object* existing = mainThread ? Object::IDToPointerNoLock(instanceID) : Object::IDToPointer(instanceID);
    if (existing != nullptr) return existing;
    Object* object = nullptr;
    const uint64_t destroyedBefore = Object::GetDestroyedObjectCount();
    {
        const ObjectPool::HeldRunScope poolRuns(m_OnDemandRuns);
        ReadIntoObject(identifier, instanceID, object);
    }
    if (object == nullptr || DestroyedSince(destroyedBefore, instanceID, *object, mainThread)) return nullptr;
    return FinishRead(*object, kAwakeFromRead);
}

// A script's read callback may destroy the object it is read into: it is then not finished.
bool PersistentManager::DestroyedSince(uint64_t destroyedBefore, int instanceID, const Object& object, bool mainThread) {
    if (Object::GetDestroyedObjectCount() == destroyedBefore) return false;
    return (mainThread ? Object::IDToPointerNoLock(instanceID) : Object::IDToPointer(instanceID)) != &object;
}

// An object whose own awakening destroys it (a script destroying itself as it loads) is none.
Object* PersistentManager::FinishRead(Object& object, int awakeMode) {
    const ObjectDestroyWatch watch(object);
    FinishReadObject(object, awakeMode);
    return watch.Gone() ? nullptr : &object;
}

bool PersistentManager::RereadFromFile(Object& object) {
    Mutex::AutoLock lock(m_MainMutex);
    SerializedObjectIdentifier identifier;
    if (!m_Remapper.Find(object.GetInstanceID(), identifier)) {
        ErrorString("Trying to reload asset from disk that is not stored on disk");
        return false;
    }
    const int instanceID = object.GetInstanceID();
    const uint64_t destroyedBefore = Object::GetDestroyedObjectCount();
    Object* target = &object;
    if (!ReadIntoObject(identifier, instanceID, target)) {
        ErrorString("Trying to reload asset but can't find object on disk");
        return false;
    }
    // A script's read callback may have destroyed it: nothing is left to finish.
    if (DestroyedSince(destroyedBefore, instanceID, object, Thread::CurrentThreadIsMainThread())) return false;
    FinishReadObject(object, kAwakeFromRead);
    return true;
}

void PersistentManager::ForgetPersistentObject(int instanceID, int mode) {
    Mutex::AutoLock lock(m_MainMutex);
    Object* object = Object::IDToPointer(instanceID);
    if (object != nullptr && !object->IsPersistent()) return;
    SerializedObjectIdentifier identifier;
    if (m_Remapper.Find(instanceID, identifier)) {
        if (mode == 1) {
            if (SerializedFile* file = GetSerializedFile(identifier.fileIndex)) file->MarkDestroyed(identifier.pathID);
        }
        std::vector<int>& table = m_Files[static_cast<size_t>(identifier.fileIndex)].instanceIDsByPathID;
        if (size_t(identifier.pathID) < table.size()) table[size_t(identifier.pathID)] = 0;
    }
    m_Remapper.Remove(instanceID);
    if (object != nullptr) object->SetIsPersistent(false);
}

bool PersistentManager::CanLoadObject(int instanceID) {
    Mutex::AutoLock lock(m_MainMutex);
    if (IsBeingLoadedOrThreadLoaded(instanceID)) return true;
    SerializedObjectIdentifier identifier;
    if (!m_Remapper.Find(instanceID, identifier)) return false;
    SerializedFile* file = GetSerializedFile(identifier.fileIndex);
    if (file == nullptr || !file->HasLiveObject(identifier.pathID)) return false;
    const RTTI* rtti = Object::ClassIDToRTTI(file->ClassIDOf(identifier.pathID));
    return rtti != nullptr && !rtti->isAbstract && rtti->factory != nullptr;
}
