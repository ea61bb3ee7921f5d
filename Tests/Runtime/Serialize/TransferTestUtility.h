// Runs the transfers over plain data in memory, for tests and fuzz entries.
#pragma once
#include <cstdint>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace SerializeTest {

template <class T>
dynamic_array<uint8_t> WriteToBytes(T& data, uint32_t flags = 0) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    BinaryWriteTransfer transfer;
    transfer.SetFlagsAndTargetPlatform(flags, kTargetPlatformMemory);
    transfer.GetCursor().Init(writer);
    data.Transfer(transfer);
    transfer.GetCursor().FinishWriting();
    return bytes;
}

struct ReadResult {
    size_t end;
    bool corrupt;
};

template <class T>
ReadResult ReadFromBytes(T& data, const dynamic_array<uint8_t>& bytes, uint32_t flags = 0) {
    MemoryCacheReader reader(bytes);
    BinaryReadTransfer transfer;
    transfer.SetFlags(flags);
    transfer.GetCursor().Init(reader, 0, bytes.size());
    data.Transfer(transfer);
    const bool corrupt = transfer.GetCursor().IsCorrupt();
    return {transfer.GetCursor().End(), corrupt};
}

template <class T>
void BuildTree(T& data, TypeTree& tree, uint32_t flags = 0) {
    tree.Clear();
    TypeTreeTransfer transfer(tree, flags, &data, sizeof(T));
    transfer.BeginTransfer("Base", T::GetTypeString(), &data, 0);
    data.Transfer(transfer);
    transfer.EndTransfer();
}

inline dynamic_array<uint8_t> BytesOf(const uint8_t* data, size_t size) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    bytes.assign(data, data + size);
    return bytes;
}

}  // namespace SerializeTest
