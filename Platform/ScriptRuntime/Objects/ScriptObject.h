// The header every managed object starts with, and the allocation and release of objects.
// Objects are counted; one whose count reaches zero is queued and freed at the next safe point.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <type_traits>

class ScriptClass;
class ScriptObject;
class ScriptString;
template <class T> class ScriptRef;

namespace Orvex::Script {
template <class T> struct ClassSlot { static inline ScriptClass* value = nullptr; };
template <class T> struct Registrar;
template <class T> struct Constructor;
template <class T> struct ScriptClassOf;
template <template <class...> class G> struct GenericRegistrar;
struct ObjectAccess;
}  // namespace Orvex::Script

#define ORVEX_CAT_INNER(a, b) a##b
#define ORVEX_CAT(a, b) ORVEX_CAT_INNER(a, b)

// Declares a managed class: its class record, and the nearest registered base for the
// registration (a hidden friend ranked by derived-to-base conversion finds it).
#define ORVEX_SCRIPT_CLASS(Name)                                                         \
public:                                                                                  \
    static ::ScriptClass* StaticClass() { return ::Orvex::Script::ClassSlot<Name>::value; } \
    template <class OrvexDerived>                                                        \
        requires(!std::is_same_v<OrvexDerived, Name>)                                    \
    friend Name* OrvexParentOf(OrvexDerived*, Name*) { return nullptr; }                 \
    template <class> friend struct ::Orvex::Script::Registrar;                           \
    template <class> friend struct ::Orvex::Script::Constructor;                         \
private:

// Declares a generic managed class template (see ORVEX_REGISTER_GENERIC): each closed class
// gets its own class record on first use.
#define ORVEX_GENERIC_CLASS(Name)                                                        \
public:                                                                                  \
    using OrvexGenericSelf = Name;                                                       \
    static ::ScriptClass* StaticClass() { return ::Orvex::Script::ScriptClassOf<Name>::Get(); } \
    template <class OrvexDerived>                                                        \
        requires(!std::is_same_v<OrvexDerived, Name>)                                    \
    friend Name* OrvexParentOf(OrvexDerived*, Name*) { return nullptr; }                 \
    template <template <class...> class> friend struct ::Orvex::Script::GenericRegistrar; \
    template <class> friend struct ::Orvex::Script::Constructor;                         \
private:

// The same for a generic interface (no parent of its own to offer derived classes).
#define ORVEX_GENERIC_INTERFACE(Name)                                                    \
public:                                                                                  \
    using OrvexGenericSelf = Name;                                                       \
    static ::ScriptClass* StaticClass() { return ::Orvex::Script::ScriptClassOf<Name>::Get(); } \
    template <template <class...> class> friend struct ::Orvex::Script::GenericRegistrar; \
private:

class ScriptObject {
    ORVEX_SCRIPT_CLASS(ScriptObject);
public:
    // Sets no state: the allocator zero-filled the memory and fills the header afterwards.
    ScriptObject() {}
    virtual ~ScriptObject() {}
    ScriptObject(const ScriptObject&) = delete;
    ScriptObject& operator=(const ScriptObject&) = delete;

    ScriptClass* GetClass() const { return m_Class; }
    void AddRef() { m_Count.fetch_add(1, std::memory_order_relaxed); }
    void Release();
    int32_t GetRefCount() const { return m_Count.load(std::memory_order_relaxed); }
    // The monitor taken by `lock`.
    std::recursive_mutex& GetMonitor();

    // The root object's virtual slots, in the runtime's slot order. A managed class overrides
    // one as a C++ override and registers it under the same name (ORVEX_METHOD), so that both
    // a C++ call and the engine's virtual lookup by record reach the override.
    virtual ScriptRef<ScriptString> ToString();        // the class's full name
    virtual int32_t GetHashCode();                     // the identity hash
    virtual void Finalize() {}
    virtual bool Equals(const ScriptRef<ScriptObject>& other);   // identity
    static bool ReferenceEquals(const ScriptRef<ScriptObject>& a, const ScriptRef<ScriptObject>& b);
    // A new object of the same class with a copy of every declared field (references counted,
    // values through their class); members the class does not declare are left as its
    // constructor made them. A string is its own clone.
    ScriptRef<ScriptObject> MemberwiseClone();
    // A number given to the object on first request and kept for its life; the same run
    // hands out the same numbers, whatever the addresses.
    int32_t GetIdentityHash();

private:
    friend struct Orvex::Script::ObjectAccess;
    ScriptClass* m_Class;
    std::atomic<int32_t> m_Count;
    std::atomic<uint32_t> m_Flags;
    std::atomic<std::recursive_mutex*> m_Monitor;
    ScriptObject* m_QueueNext;
    ScriptObject* m_TrackPrev;
    ScriptObject* m_TrackNext;
    int32_t m_TrialCount;
    std::atomic<int32_t> m_IdentityHash;
};

namespace System {
// Objects that copy themselves.
class ICloneable {
public:
    virtual ~ICloneable() {}
    virtual ScriptRef<ScriptObject> Clone() = 0;
};
}  // namespace System

// Creates an object of a class (its C++ type or a subclass that shares the layout).
ScriptRef<ScriptObject> CreateScriptObject(ScriptClass* klass);

// Frees what the release queue holds; the main thread calls it at safe points.
void DrainReleaseQueue();
// Objects alive of a class (not counting subclasses).
int64_t GetLiveObjectCount(const ScriptClass* klass);

// Work of a thread other than the main one on script objects happens inside this scope:
// the release drain and the cycle pass wait for it. On the main thread it does nothing.
class ScriptWorldScope {
public:
    ScriptWorldScope();
    ~ScriptWorldScope();
    ScriptWorldScope(const ScriptWorldScope&) = delete;
    ScriptWorldScope& operator=(const ScriptWorldScope&) = delete;
private:
    bool m_Locked;
};

bool IsScriptMainThread();

namespace Orvex::Script {
void SetMainThreadToCurrent();
// Holds the world exclusively (the drain and the cycle pass).
class ExclusiveWorldLock {
public:
    ExclusiveWorldLock();
    ~ExclusiveWorldLock();
    ExclusiveWorldLock(const ExclusiveWorldLock&) = delete;
    ExclusiveWorldLock& operator=(const ExclusiveWorldLock&) = delete;
};

#if ORVEX_CHECKED
// Reference members constructed inside a prototype being built, by offset.
void NoteReferenceMember(const void* address);
#endif
}  // namespace Orvex::Script
