// An end cap: its lengths as multiples of the full line width at the start and at the end.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace VectorLines {

class CapStyle final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CapStyle);
public:
    float startRatio;
    float endRatio;

    void ctor(float startRatio, float endRatio);
};

}  // namespace VectorLines
