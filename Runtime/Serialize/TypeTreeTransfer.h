// Runs a transfer function to describe it: every declared field becomes a TypeTree node.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferBase.h"
#include "Runtime/Serialize/TypeTree.h"

class TypeTreeTransfer : public TransferBase {
public:
    static constexpr bool IsTypeTreeTransfer() { return true; }

    // `objectBase` and `objectSize` give the byte range in which fields record their offset.
    TypeTreeTransfer(TypeTree& root, uint32_t flags, const void* objectBase, size_t objectSize);

    void BeginTransfer(const char* name, const char* typeName, const void* address, uint32_t metaFlags);
    void EndTransfer();
    void BeginArray(const char* name, const char* typeName, uint32_t metaFlags);
    void EndArrayTransfer();
    void SetVersion(int version);
    void Align();
    // A typeless block: an array "TypelessData" of "UInt8", followed by an alignment point.
    void DeclareByteBlock(const char* name, uint32_t metaFlags);
    // The byte size of the current node (what a basic field occupies).
    void SetCurrentByteSize(int32_t size);

    template <class T>
    void Transfer(T& data, const char* name, uint32_t metaFlags = 0) {
        BeginTransfer(name, SerializeTraits<T>::GetTypeString(), &data, metaFlags);
        SerializeTraits<T>::Transfer(data, *this);
        EndTransfer();
    }

    template <class T>
    void TransferBasicData(T&) {
        SetCurrentByteSize(static_cast<int32_t>(sizeof(T)));
    }

    template <class Container>
    void TransferSTLStyleArray(Container&) {
        BeginArray("Array", "Array", 0);
        typename Container::value_type element{};
        Transfer(element, "data");
        EndArrayTransfer();
    }

    template <class Reference>
    void TransferPPtr(Reference&) {
        int32_t fileID = 0;
        int32_t pathID = 0;
        Transfer(fileID, "m_FileID", MetaHideInEditor);
        Transfer(pathID, "m_PathID", MetaHideInEditor);
    }

    void TransferByteBlockCount(uint32_t&, const char* name, uint32_t metaFlags = 0) {
        DeclareByteBlock(name, metaFlags);
    }
    void TransferByteBlockValues(uint32_t, void*) {}

private:
    TypeTree& m_Root;
    TypeTree* m_Current = nullptr;
    const char* m_ObjectBase;
    size_t m_ObjectSize;
    int32_t m_NextIndex = 0;
};
