// Coroutine bodies are C++20 coroutines returning Enumerator; the object behind it is an
// enumerator (System.Collections.IEnumerator) that the engine steps with MoveNext.
//
// The resume state counts steps: 0 before the first, k while suspended at the k-th wait,
// -1 when finished or disposed. Parameters are taken by value; `co_yield` operands are named
// locals (a yield instruction or null).
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <type_traits>

class ScriptMethod;

namespace System::Collections {
class IEnumerator {
public:
    virtual ~IEnumerator() {}
    virtual bool MoveNext() = 0;
    virtual ScriptRef<ScriptObject> get_Current() = 0;
    virtual void Reset() = 0;
};
}  // namespace System::Collections

namespace Orvex::Script { struct EnumeratorPromise; }

class CoroutineEnumerator final : public ScriptObject, public System::Collections::IEnumerator, public System::IDisposable {
    ORVEX_SCRIPT_CLASS(CoroutineEnumerator);
public:
    ~CoroutineEnumerator() override;
    bool MoveNext() override;
    ScriptRef<ScriptObject> get_Current() override { return current; }
    void Reset() override;   // not supported
    void Dispose() override;
    int32_t GetState() const { return state; }
    const ScriptRef<ScriptObject>& GetOwner() const { return owner; }

    ScriptRef<ScriptObject> owner;     // the frame's `this` stays alive with the enumerator
    ScriptRef<ScriptObject> current;
    int32_t state;
private:
    friend struct Orvex::Script::EnumeratorPromise;
    friend void AdoptCoroutineMethodRecord(CoroutineEnumerator*, const ScriptMethod*);
    std::coroutine_handle<Orvex::Script::EnumeratorPromise> m_Frame;
    const ScriptMethod* m_Method;
};

class Enumerator {
public:
    using promise_type = Orvex::Script::EnumeratorPromise;
    explicit Enumerator(ScriptRef<CoroutineEnumerator> object) : m_Object(std::move(object)) {}
    CoroutineEnumerator* operator->() const { return m_Object.operator->(); }
    ScriptRef<CoroutineEnumerator> TakeObject() { return std::move(m_Object); }
    const ScriptRef<CoroutineEnumerator>& Get() const { return m_Object; }
private:
    ScriptRef<CoroutineEnumerator> m_Object;
};

namespace Orvex::Script {

struct EnumeratorPromise {
    EnumeratorPromise() {}
    template <class First, class... Rest>
        requires std::derived_from<std::remove_cvref_t<First>, ScriptObject>
    EnumeratorPromise(First& self, Rest&...) : owner(&self) {}

    Enumerator get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    template <class U> std::suspend_always yield_value(const ScriptRef<U>& value) {
        enumerator->current = ScriptRef<ScriptObject>::FromObject(value.Object());
        return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
        enumerator->current = nullptr;
        return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    ScriptObject* owner = nullptr;
    CoroutineEnumerator* enumerator = nullptr;   // the enumerator owns the frame
    std::exception_ptr error;
};

template <class First, class... Rest> constexpr bool kCoroutineParametersByValue =
    (!std::is_reference_v<First> || std::derived_from<std::remove_cvref_t<First>, ScriptObject>) &&
    (!std::is_reference_v<Rest> && ...);
template <class... A> struct CoroutineParameterCheck { static constexpr bool value = true; };
template <class First, class... Rest> struct CoroutineParameterCheck<First, Rest...> {
    static constexpr bool value = kCoroutineParametersByValue<First, Rest...>;
};

}  // namespace Orvex::Script

template <class... Args> struct std::coroutine_traits<Enumerator, Args...> {
    static_assert(Orvex::Script::CoroutineParameterCheck<Args...>::value,
                  "coroutine parameters are taken by value: a reference would dangle across a wait");
    using promise_type = Orvex::Script::EnumeratorPromise;
};
