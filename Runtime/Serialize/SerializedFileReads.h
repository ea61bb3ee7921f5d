// The read path of one object, inline where a load reads object after object: the file's
// reads and the loading thread's run of reads.
#pragma once
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/ObjectProduction.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/BinaryReadTransfer.h"
#include "Runtime/Serialize/SerializedFile.h"

// Inlined into its callers: a load finds one entry per object.
inline __attribute__((always_inline)) const SerializedObjectEntry* SerializedFile::Find(int pathID) const {
    // Files made by the builder number their objects 1, 2, 3, ...: try that place first, its
    // bound compared in bytes (no division by the entry size); p - 1 wraps past it for p <= 0.
    constexpr size_t kEntrySize = sizeof(SerializedObjectEntry);
    const size_t index = uint32_t(pathID) - 1u;
    if (index * kEntrySize < m_Objects.size() * kEntrySize && m_Objects[index].pathID == pathID)
        return &m_Objects[index];
    return FindSorted(pathID);
}

inline __attribute__((always_inline)) const SerializedObjectEntry* SerializedFile::FindAndProduce(
    int pathID, int instanceID, ObjectCreationMode mode, bool persistent, Object*& object) {
    const SerializedObjectEntry* entry = Find(pathID);
    if (entry == nullptr || entry->isDestroyed != 0 || m_Source == nullptr) return nullptr;
    if (object != nullptr) {
        object->SetIsPersistent(persistent);
        return entry;
    }
    object = Object::ProducePooledInline(entry->classID, instanceID, kMemBaseObject, mode);
    if (object == nullptr) {
        ErrorString(FormatString("Could not produce class with ID %d", int(entry->classID)));
        return nullptr;
    }
    // A new object is not persistent: only a persistent one has its bit to set.
    if (persistent) object->SetIsPersistent(true);
    return entry;
}

// Inlined into the readers: a load calls it once per object.
inline __attribute__((always_inline)) void SerializedFile::ReadInto(BinaryReadTransfer& transfer,
                                                                    const SerializedObjectEntry& entry, Object& object,
                                                                    bool keepBlock) {
    transfer.SetUserData(nullptr);
    const size_t start = m_ReadOffset + entry.byteStart;
    StreamReadCursor& cursor = transfer.GetCursor();
    cursor.Init(*m_Source, start, entry.byteSize);
    object.VirtualRedirectTransfer(transfer);
    // Almost every object is read exactly: nothing to check further or report.
    if (cursor.IsAtRangeEnd()) {
        if (!keepBlock) cursor.UnlockBlock();
        return;
    }
    // The range's start from the cursor: no copy of it is kept across the transfer's call.
    const size_t bytesRead = (keepBlock ? cursor.EndKeepingBlock() : cursor.End()) - cursor.GetRangeStart();
    if (bytesRead != entry.byteSize) ReportSizeMismatch(entry, bytesRead);
}

inline __attribute__((always_inline)) void SerializedFile::FinishRead(Object& object,
                                                                      bool* didTypeTreeConversion) const {
    if (!m_SwapBytes && didTypeTreeConversion != nullptr) *didTypeTreeConversion = false;
    if ((m_Options & kSerializedFileBuiltinResources) != 0) object.SetHideFlags(object.GetHideFlags() | 0xF);
}

inline __attribute__((always_inline)) void SerializedFile::ReadRun::Read(int pathID, int instanceID, bool persistent,
                                                                      bool* didTypeTreeConversion, Object*& object) {
    const SerializedObjectEntry* entry = m_File.FindAndProduce(pathID, instanceID, kMode, persistent, object);
    if (entry == nullptr) return;
    // The run sets up a reader only for a file in native byte order. A file closed during the
    // run has lost the reader the run set up.
    BinaryReadTransfer* const reader = m_File.m_Reader;
    if (reader == m_Reader && reader != nullptr)
        m_File.ReadInto(*reader, *entry, *object, true);
    else if (!m_File.m_SwapBytes)
        m_File.ReadNested(*entry, true, *object);
    m_File.FinishRead(*object, didTypeTreeConversion);
}
