/*
 * Builds curves key by key, with explicit slopes, and empty clips, so tests can work out sampled
 * values by hand.
 */
#include "Tests/Runtime/Animation/ClipTestSupport.h"

#include <limits>

namespace OrvexTest {

AnimationCurve Line(float t0, float v0, float t1, float v1) {
    AnimationCurve curve(kMemTempAlloc);
    // Equal slopes at both keys keep the cubic straight: Line(0, 0, 1, 2) has slope 2 and gives
    // 0.8 at 0.4. The times must differ.
    const float slope = (v1 - v0) / (t1 - t0);
    Keyframe a(t0, v0), b(t1, v1);
    a.inSlope = a.outSlope = b.inSlope = b.outSlope = slope;
    curve.AddKey(a);
    curve.AddKey(b);
    return curve;
}

AnimationCurve Steps(std::initializer_list<std::pair<float, float>> keys) {
    AnimationCurve curve(kMemTempAlloc);
    for (const auto& [time, value] : keys) {
        Keyframe key(time, value);
        // An infinite slope marks a step instead of a cubic.
        key.inSlope = key.outSlope = std::numeric_limits<float>::infinity();
        curve.AddKey(key);
    }
    return curve;
}

AnimationClip& NewClip(const char* name) {
    auto* clip = static_cast<AnimationClip*>(Object::Produce(kClassAnimationClip, 0, kMemAnimation, kCreateDefault));
    clip->SetName(name);
    clip->FinishLoad(kAwakeFromCode);
    return *clip;
}

}  // namespace OrvexTest
