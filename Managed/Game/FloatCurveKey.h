// One key of the keyed float curve: its value, tangents, handle times and segment coefficients.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game {

class FloatCurveKey final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(FloatCurveKey);
public:
    float value;
    float inTangent;
    float outTangent;
    float inHandleTime;
    float outHandleTime;
    float coef0;
    float coef1;
    float coef2;
    float coef3;
};

}  // namespace Game
