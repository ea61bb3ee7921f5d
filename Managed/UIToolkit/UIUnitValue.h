// The clamp of the toolkit's values that stay within 0..1. A value that is no number passes a
// plain clamp and then differs from everything, so it gives the caller's fallback, normally the
// value already stored, and the control stays as it was.
#pragma once
#include <cmath>

#include "Managed/OrvexEngine/Mathf.h"

namespace UIToolkit {

inline float ClampToUnit(float value, float fallback) {
    return std::isnan(value) ? fallback : OrvexEngine::Mathf::Clamp01(value);
}

}  // namespace UIToolkit
