// The argument vocabulary of the 36 tween kinds of the tween event component: per kind, each
// argument name it takes and the value type that argument must have. Built once, never changed.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace Tween {

class TweenArgTypeTable final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TweenArgTypeTable);
public:
    using Kinds = System::Dictionary<int32_t, ScriptRef<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<System::Type>>>>;

    // Keyed by the tween kind's number, 0 to 35.
    static inline ScriptRef<Kinds> table;
    static ScriptRef<Kinds> Table();

    void ctor() {}
};

}  // namespace Tween
