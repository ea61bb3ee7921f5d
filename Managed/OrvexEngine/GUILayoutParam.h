// One size constraint a caller hands the automatic layout: a kind and its boxed value (a float for
// the six sizes, an integer for the two stretch weights and the spacing).
#pragma once
#include "Managed/OrvexEngine/GUILayoutParamKind.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace OrvexEngine {

class GUILayoutParam final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUILayoutParam);
public:
    ScriptRef<ScriptObject> value;
    GUILayoutParamKind kind;

    void ctor(GUILayoutParamKind kind, const ScriptRef<ScriptObject>& value);

    // The value of its kind's type; InvalidCastException for a box of another type.
    float FloatValue();
    int32_t IntValue();

    static ScriptRef<GUILayoutParam> OfFloat(GUILayoutParamKind kind, float value);
    static ScriptRef<GUILayoutParam> OfInt(GUILayoutParamKind kind, int32_t value);
};

}  // namespace OrvexEngine
