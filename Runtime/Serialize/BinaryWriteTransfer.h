// Writes the fields a transfer function declares as packed binary, in declaration order, with
// no per-field tags: basic values in machine byte order, arrays as a 32-bit count then the
// elements, references as two 32-bit words.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/StreamWriteCursor.h"
#include "Runtime/Serialize/TransferBase.h"

class CacheWriterBase;

// The target platform of writes into memory.
constexpr int kTargetPlatformMemory = -2;

class BinaryWriteTransfer : public TransferBase {
public:
    static constexpr bool IsWriting() { return true; }

    void SetFlagsAndTargetPlatform(uint32_t flags, int targetPlatform) {
        m_Flags = flags;
        m_TargetPlatform = targetPlatform;
    }
    int GetTargetPlatform() const { return m_TargetPlatform; }
    StreamWriteCursor& GetCursor() { return m_Cursor; }

    template <class T>
    void Transfer(T& data, const char* /*name*/, uint32_t /*metaFlags*/ = 0) {
        SerializeTraits<T>::Transfer(data, *this);
    }

    template <class T>
    void TransferBasicData(T& data) {
        m_Cursor.Write(data);
    }

    template <class Container>
    void TransferSTLStyleArray(Container& data) {
        using Element = typename Container::value_type;
        const uint32_t count = static_cast<uint32_t>(data.size());
        m_Cursor.Write(count);
        if constexpr (SerializeTraits<Element>::kIsBasicType) {
            if (count != 0) m_Cursor.WriteDirect(data.data(), size_t(count) * sizeof(Element));
        } else {
            for (auto& element : data) Transfer(element, "data");
        }
    }

    template <class Reference>
    void TransferPPtr(Reference& reference) {
        WriteReference(reference.GetInstanceID());
    }
    // With TransferFromSerializedFile the (file ID, path ID) of the persistent manager, else the
    // instance ID and a 0 word.
    void WriteReference(int32_t instanceID);

    void TransferByteBlockCount(uint32_t& count, const char* /*name*/, uint32_t /*metaFlags*/ = 0) {
        m_Cursor.Write(count);
    }
    // A block of 0 bytes writes nothing, not even the alignment, as the read side expects.
    void TransferByteBlockValues(uint32_t count, void* data) {
        if (count == 0) return;
        m_Cursor.WriteDirect(data, count);
        m_Cursor.Align();
    }

    void WriteDirect(const void* data, size_t size) { m_Cursor.WriteDirect(data, size); }
    void Align() { m_Cursor.Align(); }

private:
    StreamWriteCursor m_Cursor;
    int m_TargetPlatform = kTargetPlatformMemory;
};
