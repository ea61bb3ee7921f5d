// Clips and curves that the animation tests build in code.
#pragma once
#include <initializer_list>
#include <utility>

#include "Runtime/Animation/AnimationClip.h"

namespace OrvexTest {

// A straight line from (t0, v0) to (t1, v1).
AnimationCurve Line(float t0, float v0, float t1, float v1);
// Holds each value until the next key.
AnimationCurve Steps(std::initializer_list<std::pair<float, float>> keys);
// A legacy clip of that name with no curves; the caller destroys it.
AnimationClip& NewClip(const char* name);

}  // namespace OrvexTest
