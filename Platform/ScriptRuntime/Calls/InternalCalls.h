// Engine functions that managed code calls, registered under their managed names with their
// signature as a string of kinds ("void(object,p12)": an object and a pointer to a 12-byte
// structure; "s24(object)": a 24-byte structure returned by value). Both sides of a structure
// kind must be structures of the same field types (the managed value type mirrors the engine's). Each managed member calls through a typed slot; one pass at domain creation
// resolves every slot and compares the signatures.
//
//   ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_position", void, (ScriptObject* self, Vector3f* out)) { ... }
//   ORVEX_ICALL("OrvexEngine.Transform::INTERNAL_get_position", void(ScriptObject*, Vector3*))(this, &v);
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>
#include <type_traits>
#include <unordered_map>

namespace Orvex::Script {

using AnyFunction = void (*)();

// A signature's text, spelled while compiling.
struct SignatureSpelling {
    char text[128] = {};
    size_t length = 0;
    constexpr void Append(const char* part) {
        while (*part) text[length++] = *part++;
    }
    constexpr void AppendNumber(size_t value) {
        char digits[20] = {};
        size_t count = 0;
        do { digits[count++] = static_cast<char>('0' + value % 10); value /= 10; } while (value);
        while (count) text[length++] = digits[--count];
    }
};

template <class T> constexpr void SpellKind(SignatureSpelling& s) {
    using D = std::remove_cv_t<T>;
    if constexpr (std::is_void_v<D>) s.Append("void");
    else if constexpr (std::is_same_v<D, bool>) s.Append("bool");
    else if constexpr (std::is_same_v<D, float>) s.Append("f32");
    else if constexpr (std::is_same_v<D, double>) s.Append("f64");
    else if constexpr (std::is_integral_v<D>) { s.Append(std::is_signed_v<D> ? "i" : "u"); s.AppendNumber(sizeof(D) * 8); }
    else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (std::is_same_v<P, ScriptObject> || std::is_base_of_v<ScriptObject, P>) s.Append("object");
        else if constexpr (std::is_void_v<P>) s.Append("ptr");
        else { s.Append("p"); s.AppendNumber(sizeof(P)); }
    } else if constexpr (std::is_enum_v<D>) {
        SpellKind<std::underlying_type_t<D>>(s);
    } else {
        static_assert(std::is_class_v<D> && std::is_trivially_copyable_v<D> && std::is_standard_layout_v<D>,
                      "internal calls take objects, numbers, booleans, pointers and plain structures");
        s.Append("s");
        s.AppendNumber(sizeof(D));
    }
}

template <class Sig> struct SignatureOf;
template <class R, class... A> struct SignatureOf<R(A...)> {
    static constexpr SignatureSpelling kSpelling = [] {
        SignatureSpelling s;
        SpellKind<R>(s);
        s.Append("(");
        bool first = true;
        ((s.Append(first ? "" : ","), SpellKind<A>(s), first = false), ...);
        s.Append(")");
        return s;
    }();
    static constexpr const char* kText = kSpelling.text;
    static std::string Text() { return kText; }
};

struct InternalCallEntry {
    template <class R, class... A> InternalCallEntry(const char* name_, R (*function_)(A...))
        : name(name_), signature(SignatureOf<R(A...)>::kText), function(reinterpret_cast<AnyFunction>(function_)) { Link(); }
    const char* name;
    const char* signature;
    AnyFunction function;
    InternalCallEntry* next;
private:
    void Link();
};

struct InternalCallSlotBase {
    InternalCallSlotBase(const char* name_, const char* signature_, bool link);
    const char* name;
    const char* signature;
    AnyFunction function = nullptr;
    InternalCallSlotBase* next = nullptr;
    [[noreturn]] void RaiseMissing() const;
};

template <class Sig> struct InternalCallSlot : InternalCallSlotBase {
    explicit InternalCallSlot(const char* name_, bool link = true) : InternalCallSlotBase(name_, SignatureOf<Sig>::kText, link) {}
    Sig* Get() const {
        if (!function) RaiseMissing();
        return reinterpret_cast<Sig*>(function);
    }
};

template <LiteralText Name, class Sig> inline InternalCallSlot<Sig> g_InternalCallSlot{Name.text};

}  // namespace Orvex::Script

class InternalCallTable {
public:
    void Register(const char* name, const std::string& signature, Orvex::Script::AnyFunction function);
    // Fills every slot of the list; logs each missing or mistyped call. False when any failed.
    bool Resolve(Orvex::Script::InternalCallSlotBase* slots) const;
    size_t GetCount() const { return m_Entries.size(); }
private:
    struct Entry { std::string signature; Orvex::Script::AnyFunction function; };
    std::unordered_map<std::string, Entry> m_Entries;
};

// The pass of domain creation: every registered call into one table, every slot resolved.
bool ResolveInternalCalls();

#define ORVEX_ICALL(name, Sig) (::Orvex::Script::g_InternalCallSlot<name, Sig>.Get())

#define ORVEX_INTERNAL_CALL_AT(name, R, params, n)                                                      \
    namespace { namespace ORVEX_FILE_ID {                                                               \
    R ORVEX_CAT(orvexInternalCall, n) params;                                                           \
    ::Orvex::Script::InternalCallEntry ORVEX_CAT(orvexInternalCallEntry, n){name, &ORVEX_CAT(orvexInternalCall, n)}; \
    } }                                                                                                 \
    R ORVEX_FILE_ID::ORVEX_CAT(orvexInternalCall, n) params
#define ORVEX_INTERNAL_CALL(name, R, params) ORVEX_INTERNAL_CALL_AT(name, R, params, __COUNTER__)
