// One counted reference to a managed object. It holds a ScriptObject* whatever T is (a class,
// an interface, an array, a string) and works with an incomplete T until it is dereferenced.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Orvex::Script {
[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowInvalidCast(const ScriptObject* object, const ScriptClass* target);

// A typed view (an array of a declared element type) has no state of its own: its address is
// the viewed object's.
struct ScriptObjectView {};

// Interfaces are C++ classes outside the ScriptObject tree: they are reached by a cross cast.
template <class T> T* DowncastObject(ScriptObject* object) {
    if constexpr (std::is_base_of_v<ScriptObject, T>) return static_cast<T*>(object);
    else if constexpr (std::is_base_of_v<ScriptObjectView, T>) return reinterpret_cast<T*>(object);
    else return dynamic_cast<T*>(object);
}
template <class T> ScriptObject* UpcastObject(T* object) {
    if constexpr (std::is_base_of_v<ScriptObject, T>) return object;
    else if constexpr (std::is_base_of_v<ScriptObjectView, T>) return reinterpret_cast<ScriptObject*>(object);
    else return dynamic_cast<ScriptObject*>(object);
}
}  // namespace Orvex::Script

template <class T> class ScriptRef {
public:
    ScriptRef() noexcept : m_Object(nullptr) { Note(); }
    ScriptRef(std::nullptr_t) noexcept : m_Object(nullptr) { Note(); }
    template <class U> requires std::is_convertible_v<U*, T*>
    ScriptRef(U* object) : m_Object(Orvex::Script::UpcastObject(object)) { Note(); Retain(); }
    ScriptRef(const ScriptRef& other) noexcept : m_Object(other.m_Object) { Note(); Retain(); }
    ScriptRef(ScriptRef&& other) noexcept : m_Object(other.m_Object) { Note(); other.m_Object = nullptr; }
    template <class U> requires std::is_convertible_v<U*, T*>
    ScriptRef(const ScriptRef<U>& other) noexcept : m_Object(other.Object()) { Note(); Retain(); }
    template <class U> requires std::is_convertible_v<U*, T*>
    ScriptRef(ScriptRef<U>&& other) noexcept : m_Object(other.Detach()) { Note(); }
    ~ScriptRef() { if (m_Object) m_Object->Release(); }

    ScriptRef& operator=(const ScriptRef& other) noexcept { Reset(other.m_Object); return *this; }
    ScriptRef& operator=(ScriptRef&& other) noexcept {
        ScriptObject* old = m_Object;
        m_Object = other.m_Object;
        other.m_Object = nullptr;
        if (old) old->Release();
        return *this;
    }
    template <class U> requires std::is_convertible_v<U*, T*>
    ScriptRef& operator=(const ScriptRef<U>& other) noexcept { Reset(other.Object()); return *this; }
    ScriptRef& operator=(std::nullptr_t) noexcept { Reset(nullptr); return *this; }

    // Adopts an object without a class check (the runtime's own typed stores use it).
    static ScriptRef FromObject(ScriptObject* object) { ScriptRef r; r.Reset(object); return r; }

    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    T* Get() const { return m_Object ? Orvex::Script::DowncastObject<T>(m_Object) : nullptr; }
    ScriptObject* Object() const noexcept { return m_Object; }
    explicit operator bool() const noexcept { return m_Object != nullptr; }
    ScriptObject* Detach() noexcept { ScriptObject* o = m_Object; m_Object = nullptr; return o; }

    friend bool operator==(const ScriptRef& a, std::nullptr_t) noexcept { return a.m_Object == nullptr; }
    template <class U> bool operator==(const ScriptRef<U>& other) const noexcept { return m_Object == other.Object(); }

private:
    void Retain() noexcept { if (m_Object) m_Object->AddRef(); }
    void Reset(ScriptObject* object) noexcept {
        if (object) object->AddRef();
        ScriptObject* old = m_Object;
        m_Object = object;
        if (old) old->Release();
    }
    T* Checked() const {
        if (!m_Object) Orvex::Script::ThrowNullReference();
        return Orvex::Script::DowncastObject<T>(m_Object);
    }
    void Note() noexcept {
#if ORVEX_CHECKED
        Orvex::Script::NoteReferenceMember(this);
#endif
    }
    ScriptObject* m_Object;
};
static_assert(sizeof(ScriptRef<ScriptObject>) == sizeof(void*));
