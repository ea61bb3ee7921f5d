/*
 * Compares and slices byte arrays. Lengths are element counts passed straight to memcmp and
 * memcpy, so both helpers expect arrays of one-byte elements.
 */
#include "Managed/Plugins/GameServicesMisc.h"

#include <cstring>

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace GameServices {

bool GameServicesMisc::SameBytes(const ScriptRef<ScriptArray>& a, const ScriptRef<ScriptArray>& b) {
    // Settles identical references without reading them and also makes two nulls equal; one null
    // against an array fails on the next line.
    if (a.Object() == b.Object()) return true;
    if (!a || !b || a->GetLength() != b->GetLength()) return false;
    return std::memcmp(a->Data(), b->Data(), size_t(a->GetLength())) == 0;
}

ScriptRef<ScriptArray> GameServicesMisc::GetSubsetBytes(const ScriptRef<ScriptArray>& source, int32_t offset, int32_t length) {
    // Subtracting avoids the overflow that offset + length could cause. For 10 bytes, offset 8
    // with length 3 raises because 8 > 7, while offset 10 with length 0 passes and gives an empty
    // array.
    if (offset < 0 || length < 0 || offset > source->GetLength() - length)
        RaiseSystemException("ArgumentException", "The range lies outside the array.");
    // The copy takes the source's element class, so the result has the same array type.
    ScriptRef<ScriptArray> subset = ScriptArray::Create(source->GetElementClass(), length);
    std::memcpy(subset->Data(), source->Data() + offset, size_t(length));
    return subset;
}

}  // namespace GameServices

ORVEX_REGISTER(GameServices::GameServicesMisc, Plugins::kPluginsImage, "GameServices", "GameServicesMisc") {
    c.method(ORVEX_STATIC_METHOD(Public, SameBytes), {"a", "b"})
     .method(ORVEX_STATIC_METHOD(Public, GetSubsetBytes), {"source", "offset", "length"});
}
