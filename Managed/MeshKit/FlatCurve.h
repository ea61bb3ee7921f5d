// The kit's default curves: two keys, at times 0 and 1, of one value with flat tangents.
#pragma once
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

inline ScriptRef<OrvexEngine::AnimationCurve> FlatCurve(float value) {
    ScriptRef<ScriptArrayOf<OrvexEngine::Keyframe>> keys = ScriptArrayOf<OrvexEngine::Keyframe>::Create(2);
    (*keys)[0] = OrvexEngine::Keyframe(0, value);
    (*keys)[1] = OrvexEngine::Keyframe(1, value);
    return New<OrvexEngine::AnimationCurve>(keys);
}

}  // namespace MeshKit
