// The arithmetic over value arrays: a weighted blend of several, one layer over what earlier
// layers made, the difference to a reference and the addition of a weighted difference. Each
// touches only masked entries; positions and floats blend linearly, quaternions as rotations,
// scales multiplicatively; booleans never change.
#pragma once
#include <cstdint>

#include "Runtime/Animator/ValueArray.h"

namespace kinemar {

// At most this many arrays take part in one weighted blend; later ones are left out.
constexpr uint32_t kMaxBlendInputs = 64;
void BlendValueArrays(const ValueArray* defaults, ValueArray& output, const ValueArray* const* inputs, const float* weights,
                      uint32_t count, const ValueArrayMask& mask);
// Additive when `additive` is 1; the untouched flags pick the default as the base and are cleared.
void BlendValueArrayLayer(const ValueArray& defaults, const ValueArray& layer, const ValueArrayMask& mask, float w,
                          int additive, ValueArray& output, ValueArrayMask& untouched);
void SubtractValueArray(const ValueArray& reference, ValueArray& values, const ValueArrayMask& mask);
void AddWeightedValueArrayDelta(const ValueArray& a, const ValueArray& b, ValueArray& output, float w, const ValueArrayMask& mask);

}  // namespace kinemar
