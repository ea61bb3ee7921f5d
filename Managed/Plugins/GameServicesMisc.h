// Byte-array helpers of the games-service layer.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace GameServices {

class GameServicesMisc final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameServicesMisc);
public:
    // The same array, or two arrays of equal length and bytes; false when either is null.
    static bool SameBytes(const ScriptRef<ScriptArray>& a, const ScriptRef<ScriptArray>& b);
    // A new array of `length` bytes from `offset` (ArgumentException outside the source).
    static ScriptRef<ScriptArray> GetSubsetBytes(const ScriptRef<ScriptArray>& source, int32_t offset, int32_t length);
};

}  // namespace GameServices
