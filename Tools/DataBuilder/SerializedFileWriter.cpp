/*
 * Turns the objects that the build table assigns to one file name into the bytes of a serialized
 * file: a big-endian header, little-endian metadata, then the objects' data on 16-byte boundaries.
 * The data is written first, because only that yields the sizes and the list of other files
 * referred to, which the metadata records. The metadata's size in turn fixes where the data
 * begins. While objects are written, a mapper stands in for the engine's persistent object service
 * and turns instance IDs into file and path IDs.
 */
#include "Tools/DataBuilder/SerializedFileWriter.h"

#include <cstring>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/BinaryWriteTransfer.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Tools/DataBuilder/BuildObjectTable.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kObjectAlignment = 16;

// The mask works only for a power of two. 0 and 16 stay as they are, and 17 becomes 32.
size_t AlignUp(size_t value) { return (value + kObjectAlignment - 1) & ~(kObjectAlignment - 1); }

void AppendLittle32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void AppendLittle16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}
// Writes in place, so the four bytes must already exist. 0x0102 becomes 0, 0, 1, 2.
void AppendBig32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}
// The terminating zero is the only mark of the end, as no length is stored.
void AppendString(std::vector<uint8_t>& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

// Falls back to the bare ID, so an error can still be reported when no object answers to it.
std::string Describe(int instanceID) {
    Object* object = Object::IDToPointer(instanceID);
    if (object == nullptr) return FormatString("instance ID %d", instanceID);
    return FormatString("'%s' (%s, instance ID %d)", object->GetName(), Object::GetClassName(object).c_str(), instanceID);
}

// Answers the write transfer's reference conversions from the build table while one file is
// written; the engine's services stay in place for everything else.
class BuildReferenceMapper : public IPersistentObjects {
public:
    // The previous service is fetched in the initializer list, before the body replaces it, so the
    // destructor can put it back.
    BuildReferenceMapper(const BuildObjectTable& table, const std::string& fileName)
        : m_Table(table), m_FileName(fileName), m_Previous(GetIPersistentObjects()) {
        SetIPersistentObjects(this);
    }
    ~BuildReferenceMapper() override { SetIPersistentObjects(m_Previous); }

    bool IsObjectAvailable(int id) override { return m_Previous != nullptr && m_Previous->IsObjectAvailable(id); }
    Object* ReadObject(int id) override { return m_Previous != nullptr ? m_Previous->ReadObject(id) : nullptr; }
    Object* ReadObjectThreaded(int id) override {
        return m_Previous != nullptr ? m_Previous->ReadObjectThreaded(id) : nullptr;
    }
    void MakeObjectUnpersistent(int id, int mode) override {
        if (m_Previous != nullptr) m_Previous->MakeObjectUnpersistent(id, mode);
    }
    int LocalIdentifierToInstanceID(const LocalIdentifier& identifier) override {
        return m_Previous != nullptr ? m_Previous->LocalIdentifierToInstanceID(identifier) : 0;
    }

    // Leaves the default identifier for a null reference. The file ID stays at its default for an
    // object in the same file; otherwise it is the one-based place of the other file in
    // m_Externals. The second distinct file met gets 2, and later references to it get 2 again.
    void InstanceIDToLocalIdentifier(int instanceID, LocalIdentifier& out) override {
        out = LocalIdentifier();
        if (instanceID == 0) return;
        const BuildLocation* location = m_Table.Find(instanceID);
        if (location == nullptr) {
            // This callback cannot return an error, so the first failure is kept for
            // WriteSerializedFile to check after the loop, and later ones are dropped.
            if (m_Failure.empty())
                m_Failure = FormatString("%s in '%s' refers to %s, which has no file", Describe(m_Writing).c_str(),
                                         m_FileName.c_str(), Describe(instanceID).c_str());
            return;
        }
        out.pathID = location->pathID;
        if (location->fileName == m_FileName) return;
        for (size_t i = 0; i < m_Externals.size(); ++i) {
            if (m_Externals[i] == location->fileName) {
                out.fileID = static_cast<int>(i + 1);
                return;
            }
        }
        // Entries are only appended, since IDs already written into object data depend on their
        // order. BuildMetadata must list the files in that same order.
        m_Externals.push_back(location->fileName);
        out.fileID = static_cast<int>(m_Externals.size());
    }

    // Used only to name the referring object in the failure text.
    void SetWriting(int instanceID) { m_Writing = instanceID; }
    const std::string& GetFailure() const { return m_Failure; }
    const std::vector<std::string>& GetExternals() const { return m_Externals; }

private:
    const BuildObjectTable& m_Table;
    std::string m_FileName;
    IPersistentObjects* m_Previous;
    std::vector<std::string> m_Externals;
    std::string m_Failure;
    int m_Writing = 0;
};

struct WrittenObject {
    int pathID;
    int classID;
    dynamic_array<uint8_t> data{kMemSerialization};
};

// Succeeds only if the cursor finishes and the buffer ends exactly where writing stopped, since
// data.size() becomes the size recorded for the object.
bool WriteObjectData(Object& object, dynamic_array<uint8_t>& data) {
    MemoryCacheWriter writer(data);
    BinaryWriteTransfer transfer;
    transfer.SetFlagsAndTargetPlatform(TransferFromSerializedFile, kSerializedFileTargetPlatform);
    transfer.GetCursor().Init(writer);
    object.VirtualRedirectTransfer(transfer);
    const size_t position = transfer.GetCursor().GetPosition();
    return transfer.GetCursor().FinishWriting() && position == data.size();
}

std::vector<uint8_t> BuildMetadata(const std::vector<WrittenObject>& objects, const std::vector<std::string>& externals) {
    std::vector<uint8_t> metadata;
    AppendString(metadata, kSerializedFileEngineVersion);
    AppendLittle32(metadata, static_cast<uint32_t>(kSerializedFileTargetPlatform));
    AppendLittle32(metadata, 0);  // type trees
    AppendLittle32(metadata, 0);  // short path IDs
    AppendLittle32(metadata, static_cast<uint32_t>(objects.size()));
    // Offsets count from the start of the data section, not of the file. Objects of 20, 5 and 8
    // bytes get 0, 32 and 48.
    size_t offset = 0;
    for (const WrittenObject& object : objects) {
        AppendLittle32(metadata, static_cast<uint32_t>(object.pathID));
        AppendLittle32(metadata, static_cast<uint32_t>(offset));
        AppendLittle32(metadata, static_cast<uint32_t>(object.data.size()));
        AppendLittle32(metadata, static_cast<uint32_t>(object.classID));
        // The class ID is stored a second time in 16 bits, which makes each entry 20 bytes long.
        AppendLittle16(metadata, static_cast<uint16_t>(object.classID));
        AppendLittle16(metadata, 0);
        offset = AlignUp(offset + object.data.size());
    }
    AppendLittle32(metadata, static_cast<uint32_t>(externals.size()));
    for (const std::string& external : externals) {
        AppendString(metadata, "");
        for (int i = 0; i < 4; ++i) AppendLittle32(metadata, 0);  // GUID
        AppendLittle32(metadata, 0);                              // type
        AppendString(metadata, external);
    }
    AppendString(metadata, "");
    return metadata;
}

}}  // namespace ::ORVEX_FILE_ID

bool WriteSerializedFile(const BuildObjectTable& table, const std::string& fileName, dynamic_array<uint8_t>& out) {
    using namespace ORVEX_FILE_ID;
    // Both the object and size checks come before the buffer is resized, so a false result leaves
    // it empty.
    out.clear();
    std::vector<WrittenObject> objects;
    std::vector<std::string> externals;
    {
        // The enclosing block limits the mapper's life: the previous service returns at its end,
        // and also on the early returns inside it.
        BuildReferenceMapper mapper(table, fileName);
        const std::vector<Object*> members = table.ObjectsOf(fileName);
        objects.reserve(members.size());
        for (Object* object : members) {
            mapper.SetWriting(object->GetInstanceID());
            WrittenObject& written = objects.emplace_back();
            // Relies on the table having a location for every object that it lists for the file.
            written.pathID = table.Find(object->GetInstanceID())->pathID;
            written.classID = object->GetClassID();
            if (!WriteObjectData(*object, written.data)) {
                ErrorString(FormatString("Error while writing %s into '%s'", Describe(object->GetInstanceID()).c_str(),
                                         fileName.c_str()));
                return false;
            }
        }
        // An unresolved reference does not stop the loop, so it has to be caught here, before
        // anything is laid out.
        if (!mapper.GetFailure().empty()) {
            ErrorString(mapper.GetFailure());
            return false;
        }
        externals = mapper.GetExternals();
    }
    const std::vector<uint8_t> metadata = BuildMetadata(objects, externals);
    const uint64_t dataOffset = AlignUp(kSerializedFileHeaderSize + metadata.size());
    uint64_t fileSize = dataOffset;
    // Padding goes before an object, never after the last. With data at 160 and sizes 20 and 5,
    // the objects start at 160 and 192 and the file ends at 197.
    for (const WrittenObject& object : objects) fileSize = AlignUp(fileSize) + object.data.size();
    // The bound is the largest signed 32-bit value. It also covers the offsets and sizes that the
    // metadata has already narrowed to 32 bits, as none of them can exceed the file size.
    if (fileSize > 0x7FFFFFFFull) {
        ErrorString(FormatString("'%s' would be larger than a serialized file can be", fileName.c_str()));
        return false;
    }
    // Filling with zeros gives the alignment gaps a fixed content, so they need no writing later.
    out.resize(static_cast<size_t>(fileSize), uint8_t(0));
    AppendBig32(out.data(), static_cast<uint32_t>(metadata.size()));
    AppendBig32(out.data() + 4, static_cast<uint32_t>(fileSize));
    AppendBig32(out.data() + 8, kSerializedFileFormatVersion);
    AppendBig32(out.data() + 12, static_cast<uint32_t>(dataOffset));
    std::memcpy(out.data() + kSerializedFileHeaderSize, metadata.data(), metadata.size());
    size_t position = static_cast<size_t>(dataOffset);
    for (const WrittenObject& object : objects) {
        // Must place objects just as BuildMetadata computed them. Aligning the absolute position
        // agrees with aligning the relative offset because dataOffset is itself a multiple of 16.
        position = AlignUp(position);
        // An empty buffer may have a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!object.data.empty()) std::memcpy(out.data() + position, object.data.data(), object.data.size());
        position += object.data.size();
    }
    return true;
}

bool WriteSerializedFileToFolder(const BuildObjectTable& table, const std::string& fileName, const std::string& folder) {
    return WriteSerializedFileToPath(table, fileName, PathJoin(folder, fileName));
}

// The file name selects the objects and decides which references are local, while the path only
// says where the bytes go. Everything is built in memory first, so a failure to serialize leaves a
// file already at the path untouched.
bool WriteSerializedFileToPath(const BuildObjectTable& table, const std::string& fileName, const std::string& path) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    if (!WriteSerializedFile(table, fileName, bytes)) return false;
    if (!WriteBytesToFile(bytes.data(), bytes.size(), path)) {
        ErrorString(FormatString("Could not write '%s'", path.c_str()));
        return false;
    }
    return true;
}
