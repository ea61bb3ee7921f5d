/*
 * Orders two strings in up to three passes, each reached only if the one before found no
 * difference: case-folded characters, length, then exact code units.
 */
#include "Platform/ScriptRuntime/ClassLibrary/DefaultComparison.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace { namespace ORVEX_FILE_ID {
// Folds ASCII letters only; accented letters keep their case and differ in the first pass.
char16_t Folded(char16_t c) { return c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c; }
}}  // namespace ::ORVEX_FILE_ID

namespace System {

int32_t CompareStringsInvariant(const ScriptString* a, const ScriptString* b) {
    using namespace ORVEX_FILE_ID;
    if (!a || !b) return a == b ? 0 : a ? 1 : -1;
    const int32_t n = a->GetLength() < b->GetLength() ? a->GetLength() : b->GetLength();
    const char16_t* x = a->GetChars();
    const char16_t* y = b->GetChars();
    for (int32_t i = 0; i < n; ++i)
        if (Folded(x[i]) != Folded(y[i])) return Folded(x[i]) < Folded(y[i]) ? -1 : 1;
    if (a->GetLength() != b->GetLength()) return a->GetLength() < b->GetLength() ? -1 : 1;
    // Only case can still differ here, so the larger code unit goes first: 'a' (97) before 'A'
    // (65).
    for (int32_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return x[i] > y[i] ? -1 : 1;   // lower case first
    return 0;
}

void RaiseNoDefaultOrder() {
    RaiseSystemException("InvalidOperationException", "Failed to compare two elements in the array.");
}

}  // namespace System
