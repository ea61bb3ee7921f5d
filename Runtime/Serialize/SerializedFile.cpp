#include "Runtime/Serialize/SerializedFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/RecentClassAnswers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/BinaryReadTransfer.h"
#include "Runtime/Serialize/FileCacherRead.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/SerializedFileReads.h"
#include "Runtime/Serialize/TransferFlags.h"

const char* const kSerializedFileEngineVersion = "4.5.5p3";

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kMemoryBlockSize = 102400;
// Smallest metadata bytes of one object record (version 9 form).
constexpr size_t kMinimumObjectRecordSize = 20;
// An external record's least bytes by format version: from 6 an empty string, from 5 a GUID and a
// type, then its path's zero byte. The count is checked against them before the table is made,
// each entry many times a record's least size.
constexpr size_t MinimumExternalRecordSize(uint32_t version) {
    return (version >= 6 ? 1 : 0) + (version >= 5 ? 20 : 0) + 1;
}
// Whether the bytes left hold `count` external records at their least. The last path may end at
// the block's end without its zero byte.
bool ExternalsFit(uint32_t count, uint32_t version, size_t left) {
    return uint64_t(count) * MinimumExternalRecordSize(version) <= uint64_t(left) + 1;
}
// The metadata's first bytes, read ahead of the rest: a file's engine version and the fields
// after it, up to its object records, fit in them.
constexpr size_t kMetadataHeadSize = 256;
// The fields between the engine version and the object records take at most this many bytes.
constexpr size_t kFieldsBeforeRecordsSize = 16;

uint32_t SwapBytes(uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

uint32_t ReadBigEndian(const uint8_t* bytes) {
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
}

// Reads integers and strings from the metadata block; any integer past its end is a failure.
class MetadataReader {
public:
    MetadataReader(const uint8_t* data, size_t size, bool swap) : m_Data(data), m_Size(size), m_Swap(swap) {}

    bool Read32(uint32_t& value) {
        if (m_Size - m_Position < 4) return false;
        std::memcpy(&value, m_Data + m_Position, 4);
        if (m_Swap) value = SwapBytes(value);
        m_Position += 4;
        return true;
    }
    bool ReadSigned32(int32_t& value) {
        uint32_t raw = 0;
        if (!Read32(raw)) return false;
        value = static_cast<int32_t>(raw);
        return true;
    }
    // A string without a zero byte ends at the end of the block.
    void ReadString(std::string& text) {
        const uint8_t* begin = m_Data + m_Position;
        const uint8_t* end = static_cast<const uint8_t*>(std::memchr(begin, 0, m_Size - m_Position));
        if (end == nullptr) {
            text.assign(reinterpret_cast<const char*>(begin), m_Size - m_Position);
            m_Position = m_Size;
            return;
        }
        text.assign(reinterpret_cast<const char*>(begin), static_cast<size_t>(end - begin));
        m_Position += text.size() + 1;
    }
    size_t Left() const { return m_Size - m_Position; }
    bool IsSwapped() const { return m_Swap; }
    // The next `size` bytes, moved past; null, with nothing moved, when fewer are left.
    const uint8_t* Take(size_t size) {
        if (m_Size - m_Position < size) return nullptr;
        const uint8_t* taken = m_Data + m_Position;
        m_Position += size;
        return taken;
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Position = 0;
    bool m_Swap;
};

// Marks the file's reader taken for the length of one object's read.
class ReaderUse {
public:
    explicit ReaderUse(bool& inUse) : m_InUse(inUse), m_Was(inUse) { m_InUse = true; }
    ~ReaderUse() { m_InUse = m_Was; }
    ReaderUse(const ReaderUse&) = delete;
    ReaderUse& operator=(const ReaderUse&) = delete;

private:
    bool& m_InUse;
    bool m_Was;
};

bool IsVersionAccepted(const std::string& version) {
    const size_t lineFeed = version.find('\n');
    if (lineFeed != std::string::npos) return version.compare(lineFeed + 1, std::string::npos, "1") == 0;
    return version == kSerializedFileEngineVersion;
}

// Values of one byte order at `bytes`: the whole table is parsed in it, so no record tests it.
template <bool kSwap>
uint32_t Word32Of(const uint8_t* bytes) {
    uint32_t value = 0;
    std::memcpy(&value, bytes, 4);
    return kSwap ? SwapBytes(value) : value;
}
template <bool kSwap>
int16_t Word16Of(const uint8_t* bytes) {
    uint16_t value = 0;
    std::memcpy(&value, bytes, 2);
    return static_cast<int16_t>(kSwap ? uint16_t((value >> 8) | (value << 8)) : value);
}

// Sets `entry` to one object record's fields as they are stored, in this machine's byte order. A
// record of short path IDs in that order is laid out as an entry is, and is copied whole.
template <bool kSwap, bool kLongIDs>
void TakeRecordFields(const uint8_t* record, SerializedObjectEntry& entry) {
    if constexpr (!kSwap && !kLongIDs) {
        static_assert(sizeof(SerializedObjectEntry) == kMinimumObjectRecordSize &&
                      offsetof(SerializedObjectEntry, byteStart) == 4 && offsetof(SerializedObjectEntry, byteSize) == 8 &&
                      offsetof(SerializedObjectEntry, typeID) == 12 && offsetof(SerializedObjectEntry, classID) == 16 &&
                      offsetof(SerializedObjectEntry, isDestroyed) == 18);
        std::memcpy(&entry, record, sizeof(entry));
    } else {
        constexpr size_t kPathIDPlace = kLongIDs && kSwap ? 4 : 0;
        const uint8_t* fields = record + (kLongIDs ? 8 : 4);
        entry = SerializedObjectEntry{int32_t(Word32Of<kSwap>(record + kPathIDPlace)), Word32Of<kSwap>(fields),
                                      Word32Of<kSwap>(fields + 4), int32_t(Word32Of<kSwap>(fields + 8)),
                                      Word16Of<kSwap>(fields + 12), Word16Of<kSwap>(fields + 14)};
    }
}

// Fills `entries` from as many object records at `records`, each the path ID (the low word of
// two with long IDs), start, size, type ID, class ID and the destroyed mark, and `summary` from
// them; false at the first record that lies outside the data or out of path-ID order. Made for
// each byte order and path-ID size, so that a record's fields lie at fixed places, and for a limit
// below 2^31, whose test refuses a start or size that is negative as a signed word as well.
template <bool kSwap, bool kLongIDs, bool kLimitBelowSignBit, bool kInEntries>
bool ParseObjectRecords(const uint8_t* records, uint32_t dataOffset, uint32_t objectLimit,
                        std::vector<SerializedObjectEntry>& entries, ObjectRecordSummary& summary) {
    constexpr size_t kRecordSize = (kLongIDs ? 8 : 4) + kMinimumObjectRecordSize - 4;
    const uint8_t* record = records;
    // Below every path ID, so the first record is in order.
    int64_t previousPathID = INT64_MIN;
    // The highest end of a record's bytes and the bits of every start and size: a record outside
    // the data is refused after the loop, for one test in all rather than one a record.
    uint64_t highestEnd = 0;
    uint32_t startAndSizeBits = 0;
    // Destroyed marks and the class IDs' bits above the low 8: what the summary's classes miss.
    uint32_t unusual = 0;
    bool classes[ObjectRecordSummary::kClassCount] = {};
    for (SerializedObjectEntry& entry : entries) {
        if constexpr (!kInEntries) TakeRecordFields<kSwap, kLongIDs>(record, entry);
        record += kRecordSize;
        // Sorted order is what the binary search relies on.
        if (entry.pathID <= previousPathID) return false;
        previousPathID = entry.pathID;
        highestEnd = std::max(highestEnd, uint64_t(entry.byteStart) + entry.byteSize);
        if constexpr (!kLimitBelowSignBit) startAndSizeBits |= entry.byteStart | entry.byteSize;
        // Wraps only for a record the end's test refuses.
        entry.byteStart += dataOffset;
        if (entry.typeID == 1012) entry.typeID = 1011;
        const uint32_t classID = uint16_t(entry.classID);
        unusual |= (uint32_t(uint16_t(entry.isDestroyed)) << 16) | classID;
        classes[classID % ObjectRecordSummary::kClassCount] = true;
    }
    // Neither a start nor a size may be negative as a signed word.
    if (highestEnd + dataOffset > objectLimit || int32_t(startAndSizeBits) < 0) return false;
    // A class ID of 1012 has bits above the low 8: only then are the records read again for it.
    if ((unusual & 0xFF00u) != 0)
        for (SerializedObjectEntry& entry : entries)
            if (entry.classID == 1012) entry.classID = 1011;
    // Ascending path IDs spanning one less than their count follow one another.
    const bool inOrder = entries.empty() ||
                         int64_t(entries.back().pathID) - entries.front().pathID == int64_t(entries.size()) - 1;
    summary.allLiveInOrder = (unusual >> 16) == 0 && inOrder;
    summary.classesOutside = (unusual & 0xFF00u) != 0;
    std::copy(std::begin(classes), std::end(classes), summary.classes);
    return true;
}

template <bool kSwap, bool kLongIDs, bool kInEntries = false>
bool ParseObjectRecordsUnder(const uint8_t* records, uint32_t dataOffset, uint32_t objectLimit,
                             std::vector<SerializedObjectEntry>& entries, ObjectRecordSummary& summary) {
    if (objectLimit <= uint32_t(INT32_MAX))
        return ParseObjectRecords<kSwap, kLongIDs, true, kInEntries>(records, dataOffset, objectLimit, entries, summary);
    return ParseObjectRecords<kSwap, kLongIDs, false, kInEntries>(records, dataOffset, objectLimit, entries, summary);
}

// With `inEntries`, the records were read into the entries already, laid out alike.
bool ParseObjectRecordsOf(bool swap, bool longIDs, bool inEntries, const uint8_t* records, uint32_t dataOffset,
                          uint32_t objectLimit, std::vector<SerializedObjectEntry>& entries,
                          ObjectRecordSummary& summary) {
    if (inEntries) return ParseObjectRecordsUnder<false, false, true>(records, dataOffset, objectLimit, entries, summary);
    if (swap)
        return longIDs ? ParseObjectRecordsUnder<true, true>(records, dataOffset, objectLimit, entries, summary)
                       : ParseObjectRecordsUnder<true, false>(records, dataOffset, objectLimit, entries, summary);
    return longIDs ? ParseObjectRecordsUnder<false, true>(records, dataOffset, objectLimit, entries, summary)
                   : ParseObjectRecordsUnder<false, false>(records, dataOffset, objectLimit, entries, summary);
}

bool IsProducible(int classID) {
    const RTTI* rtti = Object::ClassIDToRTTI(classID);
    return rtti != nullptr && rtti->factory != nullptr;
}

// Whether objects of the class can be made, kept for the next of the class. Out of line: nothing
// of the listing stays live across it, so the listing keeps its values in registers.
__attribute__((noinline)) bool KeepProducible(RecentClassAnswers<bool>& producible, int classID) {
    return producible.Keep(classID, IsProducible(classID));
}

// `count` path IDs from `first` on, four at a time: a whole file takes them all.
void ListInOrder(int first, size_t count, int* pathIDs) {
    using Lanes = int __attribute__((vector_size(16)));
    size_t i = 0;
    if (count >= 4) {
        const Lanes firstFour = {first, first + 1, first + 2, first + 3};
        for (; i + 4 <= count; i += 4) {
            const Lanes lanes = firstFour + int(i);
            std::memcpy(pathIDs + i, &lanes, sizeof(lanes));
        }
    }
    for (; i < count; ++i) pathIDs[i] = first + int(i);
}

// Whether the metadata's first `headSize` bytes hold all that comes before its object records.
bool HeadReachesRecords(const uint8_t* head, size_t headSize, uint32_t version) {
    size_t engineVersionSize = 0;
    if (version >= 7) {
        const void* end = std::memchr(head, 0, headSize);
        if (end == nullptr) return false;
        engineVersionSize = size_t(static_cast<const uint8_t*>(end) - head) + 1;
    }
    return engineVersionSize + kFieldsBeforeRecordsSize <= headSize;
}

// Whether the summary alone lists the records: all live, in order, of classes that can be made.
bool AllListedBySummary(const ObjectRecordSummary& summary) {
    if (!summary.allLiveInOrder || summary.classesOutside) return false;
    for (int classID = 0; classID < ObjectRecordSummary::kClassCount; ++classID)
        if (summary.classes[classID] && !IsProducible(classID)) return false;
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool IsDataFolderRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

SerializedFile::~SerializedFile() { Close(); }

bool SerializedFile::OpenFromFile(const std::string& path, const ResourceImageGroup& images, size_t blockSize,
                                  size_t blockCount, uint32_t options, size_t readOffset) {
    Close();
    m_Source = ORVEX_NEW(FileCacherRead, kMemFile)(path, blockSize, blockCount);
    m_ResourceImages = images;
    m_ReadOffset = readOffset;
    return ReadHeaderAndMetadata(options);
}

bool SerializedFile::OpenFromMemoryBlocks(uint8_t** blocks, size_t totalSize, size_t readOffset, uint32_t options) {
    using namespace ORVEX_FILE_ID;
    Close();
    m_IsMemoryFile = true;
    m_Source = ORVEX_NEW(MemoryCacherReadBlocks, kMemFile)(blocks, totalSize, kMemoryBlockSize);
    m_ReadOffset = readOffset;
    return ReadHeaderAndMetadata(options);
}

void SerializedFile::Close() {
    // The reader's cursor lets go of its block before the source goes.
    if (m_Reader != nullptr) ORVEX_DELETE(m_Reader, kMemSerialization);
    m_Reader = nullptr;
    m_LastName.Forget();
    if (m_Source != nullptr) ORVEX_DELETE(m_Source, kMemFile);
    m_Source = nullptr;
    for (ResourceImage*& image : m_ResourceImages.images) {
        if (image != nullptr) ORVEX_DELETE(image, kMemResource);
        image = nullptr;
    }
    std::vector<SerializedObjectEntry>().swap(m_Objects);
    m_RecordSummary = ObjectRecordSummary();
    std::vector<FileIdentifier>().swap(m_Externals);
}

std::string SerializedFile::GetPathName() const { return m_Source != nullptr ? m_Source->GetPathName() : std::string(); }

bool SerializedFile::ReadHeaderAndMetadata(uint32_t options) {
    using namespace ORVEX_FILE_ID;
    m_Options = options | kSerializedFileOpened;
    m_SwapBytes = (m_Options & kSerializedFileSwapBytes) != 0;
    if (m_Source == nullptr) return false;
    uint32_t metadataStart = 0, metadataSize = 0, version = 0, objectLimit = 0, dataOffset = 0;
    m_HeaderRefused = !ReadHeader(metadataStart, metadataSize, version, objectLimit, dataOffset);
    if (m_HeaderRefused) return false;

    // Parsed from memory, its head read first: ParseMetadata reads the rest once the object
    // records' place is known. A head that does not reach the records is read on whole.
    uint8_t* metadata = static_cast<uint8_t*>(ORVEX_MALLOC(kMemTempAlloc, metadataSize == 0 ? 1 : metadataSize));
    const size_t start = m_ReadOffset + metadataStart;
    size_t readSize = std::min<size_t>(metadataSize, kMetadataHeadSize);
    m_Source->ReadUncached(metadata, start, readSize);
    if (readSize < metadataSize && !HeadReachesRecords(metadata, readSize, version)) {
        m_Source->ReadUncached(metadata + readSize, start + readSize, metadataSize - readSize);
        readSize = metadataSize;
    }
    const bool parsed = ParseMetadata(metadata, metadataSize, readSize, start, version, objectLimit, dataOffset);
    ORVEX_FREE(kMemTempAlloc, metadata);
    if (!parsed) {
        ErrorString(FormatString("Failed to read file '%s' because it is corrupted.", m_Source->GetPathName().c_str()));
        m_Objects.clear();
        m_RecordSummary = ObjectRecordSummary();
        m_Externals.clear();
    }
    return parsed;
}

// Fills where the metadata lies (relative to the read offset), the format version, where object
// data must end and the data offset. Failures here log nothing.
bool SerializedFile::ReadHeader(uint32_t& metadataStart, uint32_t& metadataSize, uint32_t& version,
                                uint32_t& objectLimit, uint32_t& dataOffset) {
    using namespace ORVEX_FILE_ID;
    const uint64_t sourceLength = m_Source->GetFileLength();
    if (sourceLength < m_ReadOffset || sourceLength - m_ReadOffset < kSerializedFileHeaderSize) return false;
    uint8_t header[kSerializedFileHeaderSize];
    m_Source->ReadUncached(header, m_ReadOffset, sizeof(header));
    metadataSize = ReadBigEndian(header);
    const uint32_t fileSize = ReadBigEndian(header + 4);
    version = ReadBigEndian(header + 8);
    dataOffset = ReadBigEndian(header + 12);
    if (metadataSize == 0xFFFFFFFFu || version <= 1 || version > kSerializedFileFormatVersion) return false;
    if (uint64_t(m_ReadOffset) + fileSize > sourceLength) return false;
    uint8_t endianness = 0;
    if (version < 9) {
        if (metadataSize == 0 || metadataSize > fileSize) return false;
        const uint32_t blockStart = fileSize - metadataSize;
        m_Source->ReadUncached(&endianness, m_ReadOffset + blockStart, 1);
        metadataStart = blockStart + 1;
        metadataSize -= 1;
        objectLimit = blockStart;
        dataOffset = 0;
    } else {
        if (dataOffset > fileSize) return false;
        // The metadata must lie inside the file as well.
        if (uint64_t(kSerializedFileHeaderSize) + metadataSize > fileSize) return false;
        endianness = header[16];
        metadataStart = kSerializedFileHeaderSize;
        objectLimit = fileSize;
    }
    if (endianness >= 2) return false;
    m_SwapBytes = endianness == 1;
    return true;
}

bool SerializedFile::ParseMetadata(uint8_t* data, size_t size, size_t readSize, size_t start, uint32_t version,
                                   uint32_t objectLimit, uint32_t dataOffset) {
    using namespace ORVEX_FILE_ID;
    MetadataReader reader(data, size, m_SwapBytes);
    std::string engineVersion;
    if (version >= 7) reader.ReadString(engineVersion);
    if (version >= 8) {
        int32_t platform = 0;
        if (!reader.ReadSigned32(platform)) return false;
        m_TargetPlatform = platform;
        if (platform != kSerializedFileTargetPlatform) {
            ErrorString(FormatString("The file can not be loaded because it was created for another build target that "
                                     "is not compatible with this platform.\nPlease make sure to build asset bundles "
                                     "using the build target platform that it is used by.\nFile's Build target is: %d\n",
                                     platform));
            return false;
        }
    }
    uint32_t typeTreeCount = 0;
    if (!reader.Read32(typeTreeCount)) return false;
    if (typeTreeCount != 0) WarningString("Serialized file contains typetrees but the target can't use them. Will ignore typetrees.");
    uint32_t longIDs = 0;
    if (version >= 7 && !reader.Read32(longIDs)) return false;
    uint32_t objectCount = 0;
    if (!reader.Read32(objectCount)) return false;
    // Checked against the bytes left before anything is reserved for it.
    if (uint64_t(objectCount) * kMinimumObjectRecordSize > reader.Left()) return false;
    const size_t recordSize = (longIDs != 0 ? 8 : 4) + kMinimumObjectRecordSize - 4;
    const uint8_t* records = reader.Take(objectCount * recordSize);
    if (records == nullptr) return false;
    m_Objects.resize(objectCount);
    // Records past the head are parsed where the source holds them in memory; laid out as the
    // entries are, they are read straight into them otherwise; the block takes the others and
    // what follows.
    const size_t recordsStart = size_t(records - data);
    const size_t recordsEnd = recordsStart + objectCount * recordSize;
    const uint8_t* const recordsInPlace =
        readSize < recordsEnd ? m_Source->BytesInPlace(start + recordsStart, recordsEnd - recordsStart) : nullptr;
    const bool inEntries = recordsInPlace == nullptr && readSize < recordsEnd && !reader.IsSwapped() && longIDs == 0;
    if (inEntries)
        m_Source->ReadUncached(m_Objects.data(), start + recordsStart, recordsEnd - recordsStart);
    else if (recordsInPlace == nullptr && readSize < recordsEnd)
        m_Source->ReadUncached(data + readSize, start + readSize, recordsEnd - readSize);
    const size_t tailStart = std::max(readSize, recordsEnd);
    if (tailStart < size) m_Source->ReadUncached(data + tailStart, start + tailStart, size - tailStart);
    if (!ParseObjectRecordsOf(reader.IsSwapped(), longIDs != 0, inEntries,
                              recordsInPlace != nullptr ? recordsInPlace : records, dataOffset, objectLimit, m_Objects,
                              m_RecordSummary))
        return false;
    if (!m_Objects.empty() && typeTreeCount == 0 && (m_Options & kSerializedFileBuiltinResources) == 0 &&
        !IsVersionAccepted(engineVersion)) {
        ErrorString(FormatString("Invalid serialized file version. File: \"%s\". Expected version: %s. Actual version: %s.",
                                 m_Source->GetPathName().c_str(), kSerializedFileEngineVersion, engineVersion.c_str()));
        return false;
    }
    uint32_t externalCount = 0;
    if (!reader.Read32(externalCount)) return false;
    if (!ExternalsFit(externalCount, version, reader.Left())) return false;
    m_Externals.resize(externalCount);
    for (FileIdentifier& external : m_Externals) {
        std::string discarded;
        if (version >= 6) reader.ReadString(discarded);
        if (version >= 5) {
            for (uint32_t& word : external.guid)
                if (!reader.Read32(word)) return false;
            if (!reader.ReadSigned32(external.type)) return false;
        }
        reader.ReadString(external.pathName);
    }
    if (version >= 5) {
        std::string discarded;
        reader.ReadString(discarded);
    }
    return true;
}

// Kept out of the inlined read: a mismatch is rare.
__attribute__((noinline)) void SerializedFile::ReportSizeMismatch(const SerializedObjectEntry& entry, size_t bytesRead) {
    if (entry.classID == kClassMonoBehaviour) {
        ErrorString(FormatString("A script behaviour has a different serialization layout when loading. (Read %d "
                                 "bytes but expected %d bytes)\nDid you #ifdef ORVEX_EDITOR a section of your "
                                 "serialized properties in any of your scripts?",
                                 int(bytesRead), int(entry.byteSize)));
    } else {
        ErrorString(FormatString("Mismatched serialization in the builtin class '%s'. (Read %d bytes but expected "
                                 "%d bytes)",
                                 Object::ClassIDToString(entry.classID).c_str(), int(bytesRead), int(entry.byteSize)));
    }
}

void SerializedFile::SetUpTransfer(BinaryReadTransfer& transfer, bool threaded) const {
    transfer.SetFlags((m_Options | TransferFromSerializedFile) | (threaded ? TransferOnLoadingThread : 0u));
    transfer.SetLocalIDRange(m_LocalFirstID, m_LocalLastID);
    transfer.SetKnownIDs(m_KnownIDs, m_KnownIDCount);
}

inline __attribute__((always_inline)) void SerializedFile::ReadWith(BinaryReadTransfer& transfer,
                                                                    const SerializedObjectEntry& entry, bool threaded,
                                                                    Object& object, bool keepBlock) {
    using namespace ORVEX_FILE_ID;
    ReaderUse use(m_ReaderInUse);
    NameSharingScope names(m_LastName);
    SetUpTransfer(transfer, threaded);
    ReadInto(transfer, entry, object, keepBlock);
}

// A read nested in another (a reference read on demand) has a transfer of its own; kept out of
// line, so the common read does not set one up.
__attribute__((noinline)) void SerializedFile::ReadNested(const SerializedObjectEntry& entry, bool threaded,
                                                          Object& object) {
    BinaryReadTransfer nested;
    nested.GetCursor().SetResourceImages(m_ResourceImages);
    ReadWith(nested, entry, threaded, object, false);
}

const SerializedObjectEntry* SerializedFile::FindSorted(int pathID) const {
    auto found = std::lower_bound(m_Objects.begin(), m_Objects.end(), pathID,
                                  [](const SerializedObjectEntry& entry, int id) { return entry.pathID < id; });
    return found != m_Objects.end() && found->pathID == pathID ? &*found : nullptr;
}

bool SerializedFile::HasLiveObject(int pathID) const {
    const SerializedObjectEntry* entry = Find(pathID);
    return entry != nullptr && entry->isDestroyed == 0;
}

int SerializedFile::ClassIDOf(int pathID) const {
    const SerializedObjectEntry* entry = Find(pathID);
    return entry != nullptr ? entry->classID : -1;
}

void SerializedFile::ListLiveObjects(std::vector<int>& pathIDs) const {
    // Written in place, then cut to what was listed.
    const size_t listed = pathIDs.size();
    pathIDs.resize(listed + m_Objects.size());
    pathIDs.resize(listed + ListLiveObjects(pathIDs.data() + listed));
}

size_t SerializedFile::ListLiveObjects(int* pathIDs) const {
    using namespace ORVEX_FILE_ID;
    if (AllListedBySummary(m_RecordSummary)) {
        const size_t count = m_Objects.size();
        ListInOrder(count != 0 ? m_Objects.front().pathID : 0, count, pathIDs);
        return count;
    }
    int* listed = pathIDs;
    RecentClassAnswers<bool> producible;
    for (const SerializedObjectEntry& entry : m_Objects) {
        if (entry.isDestroyed != 0) continue;
        const bool* found = producible.Find(entry.classID);
        *listed = entry.pathID;
        listed += (found != nullptr ? *found : KeepProducible(producible, entry.classID)) ? 1 : 0;
    }
    return size_t(listed - pathIDs);
}

bool SerializedFile::MarkDestroyed(int pathID) {
    m_IsChanged = true;
    m_RecordSummary.allLiveInOrder = false;
    auto found = std::lower_bound(m_Objects.begin(), m_Objects.end(), pathID,
                                  [](const SerializedObjectEntry& entry, int id) { return entry.pathID < id; });
    if (found != m_Objects.end() && found->pathID == pathID) {
        found->isDestroyed = 1;
        return true;
    }
    m_Objects.insert(found, SerializedObjectEntry{pathID, 0, 0, 0, 0, 1});
    return false;
}

BinaryReadTransfer& SerializedFile::Reader() {
    // The file's images stay while its reader lives: Close deletes the reader first.
    if (m_Reader == nullptr) {
        m_Reader = ORVEX_NEW(BinaryReadTransfer, kMemSerialization)();
        m_Reader->GetCursor().SetResourceImages(m_ResourceImages);
    }
    return *m_Reader;
}

bool SerializedFile::ReadStoredObject(int pathID, int instanceID, bool threaded, bool persistent,
                                      bool* didTypeTreeConversion, Object*& object) {
    const SerializedObjectEntry* entry =
        FindAndProduce(pathID, instanceID, threaded ? kCreateDeferred : kCreateDefault, persistent, object);
    if (entry == nullptr) return false;
    if (!m_SwapBytes) {
        BinaryReadTransfer& reader = Reader();
        if (m_ReaderInUse)
            ReadNested(*entry, threaded, *object);
        else
            ReadWith(reader, *entry, threaded, *object, true);
    }
    FinishRead(*object, didTypeTreeConversion);
    return true;
}

SerializedFile::ReadRun::ReadRun(SerializedFile& file)
    : m_File(file),
      m_OwnsReader(!file.m_ReaderInUse),
      m_Names(file.m_LastName) {
    if (!m_OwnsReader || file.m_SwapBytes || file.m_Source == nullptr) return;
    file.m_ReaderInUse = true;
    m_Reader = &file.Reader();
    file.SetUpTransfer(*m_Reader, true);
}

SerializedFile::ReadRun::~ReadRun() {
    if (m_OwnsReader) m_File.m_ReaderInUse = false;
}
