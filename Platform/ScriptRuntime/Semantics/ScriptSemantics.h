// What managed code means by casts, integer division, shifts, float-to-int conversion and
// static constructors, for managed classes written in C++.
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>

// (T)x: null stays null; an object of another class raises InvalidCastException.
template <class T, class U> ScriptRef<T> script_cast(const ScriptRef<U>& value) {
    ScriptObject* o = value.Object();
    if (o && !IsClassAssignable(Orvex::Script::ScriptClassOf<T>::Get(), o->GetClass()))
        Orvex::Script::ThrowInvalidCast(o, Orvex::Script::ScriptClassOf<T>::Get());
    return ScriptRef<T>::FromObject(o);
}

// x as T: null when the object is of another class.
template <class T, class U> ScriptRef<T> as_cast(const ScriptRef<U>& value) {
    ScriptObject* o = value.Object();
    if (o && !IsClassAssignable(Orvex::Script::ScriptClassOf<T>::Get(), o->GetClass())) return nullptr;
    return ScriptRef<T>::FromObject(o);
}

namespace Orvex::Script {
[[noreturn]] void ThrowDivideByZero();
[[noreturn]] void ThrowOverflow();
}  // namespace Orvex::Script

// Integer `/` and `%`: a zero divisor raises DivideByZeroException; the smallest value by -1
// raises OverflowException.
template <class T> T ScriptDivide(T a, T b) {
    static_assert(std::is_integral_v<T>);
    if (b == 0) Orvex::Script::ThrowDivideByZero();
    if constexpr (std::is_signed_v<T>)
        if (b == -1) {
            if (a == std::numeric_limits<T>::min()) Orvex::Script::ThrowOverflow();
            return static_cast<T>(-a);
        }
    return static_cast<T>(a / b);
}
template <class T> T ScriptRemainder(T a, T b) {
    static_assert(std::is_integral_v<T>);
    if (b == 0) Orvex::Script::ThrowDivideByZero();
    if constexpr (std::is_signed_v<T>)
        if (b == -1) {
            if (a == std::numeric_limits<T>::min()) Orvex::Script::ThrowOverflow();
            return 0;
        }
    return static_cast<T>(a % b);
}

// Shift counts are masked to the operand width.
template <class T> T ScriptShiftLeft(T value, int32_t count) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(value) << (count & (sizeof(T) * 8 - 1)));
}
template <class T> T ScriptShiftRight(T value, int32_t count) { return static_cast<T>(value >> (count & (sizeof(T) * 8 - 1))); }

// (int)f for any float: the device's conversion saturates and maps NaN to 0.
int32_t ScriptFloatToInt32(double value);
int64_t ScriptFloatToInt64(double value);

// Math.Round(double) and Convert.ToInt32(double): half to even; the conversion raises
// OverflowException outside the Int32 range (NaN included).
double ScriptMathRound(double value);
int32_t ScriptConvertToInt32(double value);

namespace Orvex::Script {
// TypeInitializationException naming the class, with what its initializer raised as the inner
// exception (none when `inner` is null).
[[noreturn]] void ThrowTypeInitialization(const ScriptClass* owner, const std::exception_ptr& inner);
}  // namespace Orvex::Script

// A static constructor: runs once on first use; a recursive use on the running thread
// sees the class as it is, as the runtime does. One that raised never runs again: that use and
// every later one raise TypeInitializationException, as the runtime does for a type whose
// initializer failed (running it again would redo what it did before it raised).
class ScriptStaticInit {
public:
    template <class F> void Run(const ScriptClass* owner, F&& body) {
        if (m_Done.load(std::memory_order_acquire)) return Finished(owner);
        std::lock_guard<std::recursive_mutex> lock(m_Mutex);
        if (m_Done.load(std::memory_order_relaxed)) return Finished(owner);
        if (m_Running) return;
        m_Running = true;
        try {
            body();
        } catch (...) {
            m_Running = false;
            m_Failed = true;
            m_Done.store(true, std::memory_order_release);
            Orvex::Script::ThrowTypeInitialization(owner, std::current_exception());
        }
        m_Running = false;
        m_Done.store(true, std::memory_order_release);
    }
private:
    void Finished(const ScriptClass* owner) const {
        if (m_Failed) Orvex::Script::ThrowTypeInitialization(owner, nullptr);
    }
    std::atomic<bool> m_Done{false};
    bool m_Running = false;
    bool m_Failed = false;
    std::recursive_mutex m_Mutex;
};
