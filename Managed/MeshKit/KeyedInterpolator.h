// Base of the keyed curves: ascending key times, the segment found last, and the segment search
// both curves run before interpolating. Its evaluations answer neutral values.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

class KeyedInterpolator : public ScriptObject {
    ORVEX_SCRIPT_CLASS(KeyedInterpolator);
public:
    ScriptRef<ScriptArrayOf<float>> keys;
    int32_t cachedSegment;
    float cachedTime;

    virtual OrvexEngine::Vector3 EvaluatePoint(float time);
    virtual float EvaluateValue(float time);

    // Fewer than two keys is an index error; single-key curves evaluate without searching.
    int32_t FindSegment(float time);
    // Binary search between two exclusive bounds; accepts a time equal to a segment's end.
    int32_t SearchSegment(float time, int32_t low, int32_t high);
};

}  // namespace MeshKit
