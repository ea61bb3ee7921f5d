// One point of the keyed Vector3 curve: position, tangents and segment coefficients.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class VectorCurvePoint final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(VectorCurvePoint);
public:
    OrvexEngine::Vector3 position;
    OrvexEngine::Vector3 inTangent;
    OrvexEngine::Vector3 outTangent;
    OrvexEngine::Vector3 coefCubic;
    OrvexEngine::Vector3 coefSquare;
    OrvexEngine::Vector3 coefLinear;
};

}  // namespace Game
