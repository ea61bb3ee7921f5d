/*
 * Compares, tests and hashes strings by their UTF-16 units through one shared comparer object that
 * lives for the whole run. Equals and GetHashCode both go to the string EqualityComparer, which
 * keeps them a matching pair for use in dictionaries, while Compare does its own ordering.
 */
#include "Platform/ScriptRuntime/ClassLibrary/StringComparer.h"
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"

namespace System {

ScriptRef<StringComparer> StringComparer::get_Ordinal() {
    // Made once, on first use; C++ guards this initialisation against concurrent callers.
    static StringComparer* const ordinal = [] {
        ScriptRef<ScriptObject> made = CreateScriptObject(StaticClass());
        Orvex::Script::ObjectAccess::Flags(made.Get()).fetch_or(Orvex::Script::kImmortal, std::memory_order_relaxed);
        // Detach gives up the reference without releasing it, so the object outlives made and the
        // static pointer stays valid.
        return static_cast<StringComparer*>(made.Detach());
    }();
    return ordinal;
}

bool StringComparer::Equals(const ScriptRef<ScriptString>& x, const ScriptRef<ScriptString>& y) {
    return Collections::Generic::EqualityComparer<ScriptRef<ScriptString>>::Equals(x, y);
}

int32_t StringComparer::GetHashCode(const ScriptRef<ScriptString>& obj) {
    // Null has no hash here, although Compare accepts null.
    if (!obj) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: obj");
    return Collections::Generic::EqualityComparer<ScriptRef<ScriptString>>::GetHashCode(obj);
}

int32_t StringComparer::Compare(const ScriptRef<ScriptString>& x, const ScriptRef<ScriptString>& y) {
    // Null sorts before a string, and two nulls are equal.
    if (!x || !y) return x ? 1 : y ? -1 : 0;
    const int32_t n = x->GetLength() < y->GetLength() ? x->GetLength() : y->GetLength();
    // The first differing unit decides: "a" against "B" gives 97 - 66 = 31. Units are 16 bits
    // wide, so the difference cannot overflow.
    for (int32_t i = 0; i < n; ++i)
        if (x->GetChars()[i] != y->GetChars()[i]) return int32_t(x->GetChars()[i]) - int32_t(y->GetChars()[i]);
    // With a common prefix the shorter string comes first: "ab" against "abc" gives -1.
    return x->GetLength() - y->GetLength();
}

}  // namespace System

ORVEX_REGISTER(System::StringComparer, kCoreLibraryImage, "System", "StringComparer") {
    c.method(ORVEX_STATIC_METHOD(Public, get_Ordinal))
     .method(ORVEX_OVERLOAD(Public, Equals, bool(const ScriptRef<ScriptString>&, const ScriptRef<ScriptString>&)), {"x", "y"})
     .method(ORVEX_OVERLOAD(Public, GetHashCode, int32_t(const ScriptRef<ScriptString>&)), {"obj"})
     .method(ORVEX_METHOD(Public, Compare), {"x", "y"});
}
