// Field types for the transfer tests and the read fuzz entry: strings, arrays, nested structs,
// references and a typeless block.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace SerializeTest {

// An object reference as the transfers see one: an instance ID under "PPtr<Object>".
struct Reference {
    int32_t instanceID = 0;

    static const char* GetTypeString() { return "PPtr<Object>"; }
    int32_t GetInstanceID() const { return instanceID; }
    void SetInstanceID(int32_t id) { instanceID = id; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // The reference is handed over whole instead of listing instanceID as a field, so the
        // transfer decides how a reference is stored.
        transfer.TransferPPtr(*this);
    }
    bool operator==(const Reference&) const = default;
};

// Used both as a single field and as an array element of Record, so its layout has to work when
// several follow one another.
struct Inner {
    float m_Weight = 0.0f;
    std::string m_Label;
    std::vector<Reference> m_Targets;
    bool m_Flag = false;

    static const char* GetTypeString() { return "Inner"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TRANSFER(m_Weight);
        TRANSFER(m_Label);
        // Written out because the TRANSFER macro has no place for the strong-reference flag.
        transfer.Transfer(m_Targets, "m_Targets", MetaStrongReference);
        TRANSFER(m_Flag);
        // The bool before it takes less than a full aligned unit; without this, the next element
        // of an array of Inner would start off the boundary.
        transfer.Align();
    }
    bool operator==(const Inner&) const = default;
};

struct Record {
    int32_t m_ID = 0;
    std::string m_Name;
    std::vector<int32_t> m_Values;
    dynamic_array<uint8_t> m_Bytes{kMemSerialization};
    Inner m_Inner;
    std::vector<Inner> m_Children;
    std::vector<std::string> m_Tags;
    Reference m_Owner;
    std::vector<uint8_t> m_Blob;
    float m_Scale = 1.0f;

    static const char* GetTypeString() { return "Record"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // Set before the first field, so the version is known when the fields are passed on.
        transfer.SetVersion(2);
        TRANSFER(m_ID);
        transfer.Transfer(m_Name, "m_Name", MetaHideInEditor);
        TRANSFER(m_Values);
        TRANSFER(m_Bytes);
        // The byte array can end at any length, so the position is aligned again before m_Inner.
        transfer.Align();
        TRANSFER(m_Inner);
        TRANSFER(m_Children);
        TRANSFER(m_Tags);
        TRANSFER(m_Owner);
        uint32_t blobSize = static_cast<uint32_t>(m_Blob.size());
        transfer.TransferByteBlockCount(blobSize, "m_Blob");
        // When reading, blobSize now holds the count from the data, and the vector must have that
        // many bytes before its pointer is taken for the values. When writing, the size is already
        // right.
        if constexpr (TransferFunction::IsReading()) m_Blob.resize(blobSize);
        transfer.TransferByteBlockValues(blobSize, m_Blob.data());
        TRANSFER(m_Scale);
    }
    // Written by hand so that m_Bytes can be compared as vectors; a new field must be added here
    // too, or a lost value goes unnoticed. A NaN in a float makes a record unequal even to itself.
    bool operator==(const Record& other) const {
        return m_ID == other.m_ID && m_Name == other.m_Name && m_Values == other.m_Values &&
               std::vector<uint8_t>(m_Bytes.begin(), m_Bytes.end()) ==
                   std::vector<uint8_t>(other.m_Bytes.begin(), other.m_Bytes.end()) &&
               m_Inner == other.m_Inner && m_Children == other.m_Children && m_Tags == other.m_Tags &&
               m_Owner == other.m_Owner && m_Blob == other.m_Blob && m_Scale == other.m_Scale;
    }
};

}  // namespace SerializeTest
