// Object references: PPtr<T> holds an instance ID and resolves it on every use; CachedRef<T>
// holds null, a resolved pointer, or an instance ID with bit 0 set that is resolved once. Both
// resolve only to an object of T's class or a class derived from it: an ID read from a file can
// name an object of any class, which then reads as null.
#pragma once
#include <cstdint>

#include "Runtime/Core/Objects/Object.h"

// The live object, else the object read from its file (positive IDs). Threads other than the
// main one read the instance-ID map under the object lock.
Object* ResolveInstanceID(int instanceID);
// The live object only: the table of the objects a load just made, else the instance-ID map.
// Inline: a load's checks resolve every component of every game object. `known` is the calling
// thread's innermost scope, which a caller resolving many IDs reads once.
inline Object* ResolveLoadedInstanceID(int instanceID, const KnownObjectsScope* known) {
    if (instanceID == 0) return nullptr;
    if (known != nullptr)
        if (Object* object = known->Find(instanceID)) return object;
    return Object::IDToPointerNoLock(instanceID);
}
inline Object* ResolveLoadedInstanceID(int instanceID) {
    return ResolveLoadedInstanceID(instanceID, KnownObjectsScope::GetInnermost());
}

// The object as a T, or null when it is of another class. The C++ class decides, so a class
// without a registration of its own (a sprite) is found as well.
template <class T>
T* ObjectAs(Object* object) {
    return dynamic_cast<T*>(object);
}

template <class T>
class PPtr {
public:
    PPtr() = default;
    explicit PPtr(int instanceID) : m_InstanceID(instanceID) {}
    PPtr(const T* object) : m_InstanceID(object != nullptr ? object->GetInstanceID() : 0) {}

    int GetInstanceID() const { return m_InstanceID; }
    void SetInstanceID(int instanceID) { m_InstanceID = instanceID; }

    T* Get() const { return ObjectAs<T>(ResolveInstanceID(m_InstanceID)); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    bool IsNull() const { return m_InstanceID == 0; }

    bool operator==(const PPtr& other) const { return m_InstanceID == other.m_InstanceID; }
    bool operator!=(const PPtr& other) const { return m_InstanceID != other.m_InstanceID; }

private:
    int m_InstanceID = 0;
};

template <class T>
class CachedRef {
public:
    CachedRef() = default;
    CachedRef(T* object) : m_Word(reinterpret_cast<uintptr_t>(object)) {}

    // The stored instance ID without resolving anything.
    int GetInstanceID() const {
        if (m_Word == 0) return 0;
        if (IsUnresolved()) return static_cast<int>(static_cast<intptr_t>(m_Word) & ~static_cast<intptr_t>(1));
        return reinterpret_cast<const T*>(m_Word)->GetInstanceID();
    }
    // Stores an ID to be resolved on first use.
    void SetInstanceID(int instanceID) {
        m_Word = instanceID == 0 ? 0 : static_cast<uintptr_t>(static_cast<intptr_t>(instanceID | 1));
    }
    // Resolves a held ID once; an ID that names no object of T's class becomes null.
    T* Get() {
        if (IsUnresolved()) m_Word = reinterpret_cast<uintptr_t>(ObjectAs<T>(ResolveInstanceID(GetInstanceID())));
        return reinterpret_cast<T*>(m_Word);
    }
    operator T*() { return Get(); }
    T* operator->() { return Get(); }
    CachedRef& operator=(T* object) {
        m_Word = reinterpret_cast<uintptr_t>(object);
        return *this;
    }
    bool IsNull() const { return m_Word == 0; }
    bool IsUnresolved() const { return (m_Word & 1u) != 0; }
    // Whether it holds this instance ID unresolved: one compare. Only an even ID is held exactly,
    // so an odd one is never matched.
    bool HoldsUnresolvedID(int instanceID) const {
        return (instanceID & 1) == 0 && m_Word == static_cast<uintptr_t>(static_cast<intptr_t>(instanceID | 1));
    }

private:
    uintptr_t m_Word = 0;
};
