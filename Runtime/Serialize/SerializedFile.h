// A file of persistent objects: a big-endian header, metadata with the object table and the
// external references, then each object's packed binary data. The header and metadata are read
// once at open; objects are read one at a time on request. Used under the persistent manager's
// lock; it has no lock of its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/NameSharingScope.h"
#include "Runtime/Core/Objects/ObjectDefines.h"
#include "Runtime/Serialize/ResourceImage.h"

class BinaryReadTransfer;
class CacheReaderBase;
class Object;

// The engine version that files made for this engine carry.
extern const char* const kSerializedFileEngineVersion;
constexpr int kSerializedFileTargetPlatform = 9;
constexpr uint32_t kSerializedFileFormatVersion = 9;
constexpr uint32_t kSerializedFileHeaderSize = 20;

enum SerializedFileOptions : uint32_t {
    kSerializedFileOpened = 0x100,
    kSerializedFileSwapBytes = 0x200,
    // No engine-version check; every object read gets all four hide flags.
    kSerializedFileBuiltinResources = 0x1000000,
};

struct SerializedObjectEntry {
    // Left unset: a table is sized and then written in full as its records are parsed.
    SerializedObjectEntry() {}
    SerializedObjectEntry(int32_t pathID_, uint32_t byteStart_, uint32_t byteSize_, int32_t typeID_, int16_t classID_,
                          int16_t isDestroyed_)
        : pathID(pathID_), byteStart(byteStart_), byteSize(byteSize_), typeID(typeID_), classID(classID_),
          isDestroyed(isDestroyed_) {}

    int32_t pathID;
    uint32_t byteStart;  // the data offset already added
    uint32_t byteSize;
    int32_t typeID;
    int16_t classID;
    int16_t isDestroyed;
};

// What the parse of a file's object records notes for the listing of its live objects, which
// then need not read the records again: whether every record is live with path IDs one after
// another, and the records' classes, a mark each for the IDs below 256.
struct ObjectRecordSummary {
    static constexpr int kClassCount = 256;
    bool allLiveInOrder = false;
    bool classesOutside = false;
    bool classes[kClassCount] = {};
};

struct FileIdentifier {
    std::string pathName;
    int32_t type = 0;
    uint32_t guid[4] = {0, 0, 0, 0};
};

// Files name each other by paths relative to the data folder: not absolute, never climbing out
// of it through "..".
bool IsDataFolderRelativePath(const std::string& path);

class SerializedFile {
public:
    SerializedFile() = default;
    ~SerializedFile();
    SerializedFile(const SerializedFile&) = delete;
    SerializedFile& operator=(const SerializedFile&) = delete;

    bool OpenFromFile(const std::string& path, const ResourceImageGroup& images, size_t blockSize, size_t blockCount,
                      uint32_t options, size_t readOffset = 0);
    bool OpenFromMemoryBlocks(uint8_t** blocks, size_t totalSize, size_t readOffset, uint32_t options);
    void Close();

    // Reads the entry of `pathID` into `object`, producing it first when null. Does nothing for
    // a missing or destroyed entry, or a class it cannot produce, and answers false then.
    bool ReadStoredObject(int pathID, int instanceID, bool threaded, bool persistent, bool* didTypeTreeConversion,
                          Object*& object);

    // While one lives, its reads of the file's objects share one set-up of the file's reader:
    // the reader stays taken (a read nested in one of them gets a transfer of its own), with one
    // set of transfer flags and the file's name memo. The loading thread opens one around a run
    // of reads: its objects are produced deferred, as threaded reads produce them.
    class ReadRun {
    public:
        explicit ReadRun(SerializedFile& file);
        ~ReadRun();
        ReadRun(const ReadRun&) = delete;
        ReadRun& operator=(const ReadRun&) = delete;

        // As ReadStoredObject, threaded. Inline, in SerializedFileReads.h: a load calls it once
        // per object.
        void Read(int pathID, int instanceID, bool persistent, bool* didTypeTreeConversion, Object*& object);

    private:
        // How the run's objects are produced: known to the inlined reads, which then test nothing
        // of it.
        static constexpr ObjectCreationMode kMode = kCreateDeferred;

        SerializedFile& m_File;
        // False when the reader was taken before the run began: its reads are then nested ones.
        bool m_OwnsReader;
        // The reader the run set up; null when its reads are nested ones.
        BinaryReadTransfer* m_Reader = nullptr;
        NameSharingScope m_Names;
    };

    // While a load gives the file's path IDs consecutive instance IDs (path ID p is first + 2p,
    // up to last), its reads resolve references inside the file from the range; (0, 0) ends it.
    void SetLocalIDRange(int first, int last) {
        m_LocalFirstID = first;
        m_LocalLastID = last;
    }
    // The persistent manager's table of the instance IDs of the file's path IDs 0 to count - 1
    // (0 where it knows none): reads set up from then on answer references inside the file from
    // it. It stays where it is while the file is open; path IDs are ints, so its count fits.
    void SetKnownIDs(const int* instanceIDs, size_t count) {
        m_KnownIDs = instanceIDs;
        m_KnownIDCount = uint32_t(count);
    }

    bool HasLiveObject(int pathID) const;
    // -1 when there is no entry.
    int ClassIDOf(int pathID) const;
    // The path IDs of the live objects of classes that can be produced, in ascending order.
    void ListLiveObjects(std::vector<int>& pathIDs) const;
    // The same written to `pathIDs`, which has room for GetObjectCount(); returns how many.
    size_t ListLiveObjects(int* pathIDs) const;
    int HighestPathID() const { return m_Objects.empty() ? 0 : m_Objects.back().pathID; }
    size_t GetObjectCount() const { return m_Objects.size(); }
    bool MarkDestroyed(int pathID);

    size_t GetExternalCount() const { return m_Externals.size(); }
    const FileIdentifier& GetExternal(size_t index) const { return m_Externals[index]; }
    void AddExternal(const FileIdentifier& external) { m_Externals.push_back(external); }
    const std::vector<SerializedObjectEntry>& GetObjects() const { return m_Objects; }
    bool IsMemoryFile() const { return m_IsMemoryFile; }
    bool IsChanged() const { return m_IsChanged; }
    // The last open stopped at the header, which logs nothing of its own.
    bool HeaderRefused() const { return m_HeaderRefused; }
    int GetTargetPlatform() const { return m_TargetPlatform; }
    uint32_t GetOptions() const { return m_Options; }
    std::string GetPathName() const;
    const ResourceImageGroup& GetResourceImages() const { return m_ResourceImages; }

private:
    bool ReadHeaderAndMetadata(uint32_t options);
    bool ReadHeader(uint32_t& metadataStart, uint32_t& metadataSize, uint32_t& version, uint32_t& objectLimit,
                    uint32_t& dataOffset);
    // Parses the metadata block of `size` bytes into `data`, whose first `readSize` are read: the
    // rest is read from `start` on as the parse comes to it.
    bool ParseMetadata(uint8_t* data, size_t size, size_t readSize, size_t start, uint32_t version,
                       uint32_t objectLimit, uint32_t dataOffset);
    const SerializedObjectEntry* Find(int pathID) const;
    // Find's search of the sorted entries, where the path ID is not the entry's place.
    const SerializedObjectEntry* FindSorted(int pathID) const;
    // The live entry of `pathID` with `object` produced for it when null, marked persistent or
    // not; null, with nothing produced, when there is none or it cannot be produced (logged).
    const SerializedObjectEntry* FindAndProduce(int pathID, int instanceID, ObjectCreationMode mode, bool persistent,
                                                Object*& object);
    // The file's reader, made on first use.
    BinaryReadTransfer& Reader();
    void ReadNested(const SerializedObjectEntry& entry, bool threaded, Object& object);
    // Reads the entry's bytes into the object through `transfer`; `keepBlock` keeps the cursor's
    // block locked for the next read.
    void ReadWith(BinaryReadTransfer& transfer, const SerializedObjectEntry& entry, bool threaded, Object& object,
                  bool keepBlock);
    // The flags and reference range of the file's reads, set on `transfer`.
    void SetUpTransfer(BinaryReadTransfer& transfer, bool threaded) const;
    // Reads the entry's bytes into the object through a transfer already set up.
    void ReadInto(BinaryReadTransfer& transfer, const SerializedObjectEntry& entry, Object& object, bool keepBlock);
    // What every read of an object ends with.
    void FinishRead(Object& object, bool* didTypeTreeConversion) const;
    // Logs a read that did not take the entry's bytes exactly.
    static void ReportSizeMismatch(const SerializedObjectEntry& entry, size_t bytesRead);

    size_t m_ReadOffset = 0;
    std::vector<SerializedObjectEntry> m_Objects;
    // A record marked destroyed after the parse clears its `allLiveInOrder`.
    ObjectRecordSummary m_RecordSummary;
    bool m_SwapBytes = false;
    bool m_IsChanged = false;
    bool m_IsMemoryFile = false;
    bool m_HeaderRefused = false;
    uint32_t m_Options = 0;
    int m_TargetPlatform = -2;
    std::vector<FileIdentifier> m_Externals;
    CacheReaderBase* m_Source = nullptr;
    ResourceImageGroup m_ResourceImages;
    // Reads keep one transfer, and the block its cursor has locked, from object to object; a
    // read nested in another has its own.
    BinaryReadTransfer* m_Reader = nullptr;
    bool m_ReaderInUse = false;
    // The last name read from the file: equal names of objects read one by one share one copy.
    NameSharingScope::Memo m_LastName;
    int m_LocalFirstID = 0;
    int m_LocalLastID = 0;
    const int* m_KnownIDs = nullptr;
    uint32_t m_KnownIDCount = 0;
};
