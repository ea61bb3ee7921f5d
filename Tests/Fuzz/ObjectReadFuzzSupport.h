// Shared by the fuzz entries that read objects: the object model, started once per process, and
// a binary read transfer over the input that follows its selector byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace OrvexFuzz {

inline void StartObjectModel() {
    static const bool started = [] {
        ThreadInitializeMemory();
        Object::StaticInitialize();
        Object::InitializeAllClasses();
        InitializeMessageIdentifiers();
        Object::CallInitializeClass();
        Object::CallPostInitializeClass();
        BuildMessageTable();
        return true;
    }();
    (void)started;
}

// Reads the bytes after data[0]; size must be at least 1.
class InputReadTransfer {
public:
    InputReadTransfer(const uint8_t* data, size_t size) : m_Bytes(kMemSerialization), m_Reader(m_Bytes) {
        m_Bytes.assign(data + 1, data + size);
        m_Transfer.GetCursor().Init(m_Reader, 0, m_Bytes.size());
    }
    BinaryReadTransfer& Get() { return m_Transfer; }
    // A read may stop past the end only when it has marked the input corrupt.
    bool EndedInside() { return m_Transfer.GetCursor().End() <= m_Bytes.size() || m_Transfer.GetCursor().IsCorrupt(); }

private:
    dynamic_array<uint8_t> m_Bytes;
    MemoryCacheReader m_Reader;
    BinaryReadTransfer m_Transfer;
};

// Reads the object from the bytes after data[0], under the transfer flags given; aborts when the
// read ran past the input without marking it corrupt.
inline void ReadObjectFrom(Object& object, const uint8_t* data, size_t size, uint32_t flags = 0) {
    InputReadTransfer input(data, size);
    input.Get().SetFlags(flags);
    object.VirtualRedirectTransfer(input.Get());
    if (!input.EndedInside()) std::abort();
}

// The component read from the bytes on its owner and finished loading as a level's read does; the
// bytes name some owner, and the component stays on the one that lists it.
inline void ReadComponentOn(Component& component, GameObject& owner, const uint8_t* data, size_t size) {
    ReadObjectFrom(component, data, size);
    component.SetGameObjectInternal(&owner);
    component.CheckConsistency();
    component.FinishLoad(kAwakeFromRead);
}

// A fresh object of the class read from the bytes and finished loading as the loader does.
inline Object* ReadFreshObject(int classID, MemoryLabel label, const uint8_t* data, size_t size) {
    Object* object = Object::Produce(classID, 0, label, kCreateDefault);
    if (object == nullptr) std::abort();
    ReadObjectFrom(*object, data, size);
    object->CheckConsistency();
    object->FinishLoad(0);
    return object;
}

}  // namespace OrvexFuzz
