/*
 * Takes the slower turns of reading: array counts that overrun the locked block, byte blocks, and
 * references left to the persistent manager. A caller reads a byte block's count, sizes its
 * storage, then reads the values.
 */
#include "Runtime/Serialize/BinaryReadTransfer.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/StringUtilities.h"

bool BinaryReadTransfer::AcceptArrayCountBeyondBlock(uint32_t count, size_t elementSize) {
    // The product is 64-bit: 0x40000000 elements of 4 bytes would wrap to 0 in 32 bits and pass
    // the check. An element size of 0 counts as 1 byte.
    const uint64_t needed = uint64_t(count) * uint64_t(elementSize == 0 ? 1 : elementSize);
    const size_t left = m_Cursor.GetBytesLeft();
    if (needed <= left) return true;
    if (!m_Cursor.IsCorrupt()) {
        m_Cursor.MarkCorrupt(FormatString("Array of %u elements needs %llu bytes, %zu left", count,
                                          (unsigned long long)needed, left)
                                 .c_str());
    }
    return false;
}

void BinaryReadTransfer::TransferByteBlockCount(uint32_t& count, const char* /*name*/, uint32_t /*metaFlags*/) {
    m_Cursor.Read(count);
    if (!AcceptArrayCount(count, 1)) count = 0;
}

void BinaryReadTransfer::TransferByteBlockValues(uint32_t count, void* data) {
    if (count == 0) return;
    if (data != nullptr) {
        m_Cursor.ReadDirect(data, count);
    } else {
        m_Cursor.Skip(count);
    }
    m_Cursor.Align();
}

int32_t BinaryReadTransfer::RemapReference(int32_t fileID, int32_t pathID) {
    LocalIdentifier identifier;
    identifier.fileID = fileID;
    identifier.pathID = pathID;
    int instanceID = 0;
    LocalIdentifierToInstanceID(identifier, instanceID);
    return instanceID;
}
