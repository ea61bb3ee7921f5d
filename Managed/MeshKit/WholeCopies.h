// The whole number of copies (or links) of one spacing that a length holds, the quotient taken in
// the caller's precision. A spacing of 0 or less, a length below 0, or a count past what an int
// holds lays none: the count would be endless or negative, and the largest int of copies runs the
// memory out.
#pragma once
#include <cstdint>

namespace MeshKit {

template <class Real>
int32_t WholeCopies(Real length, Real spacing) {
    const Real copies = length / spacing;
    return spacing > 0 && copies >= 0 && copies < Real(2147483648.0) ? static_cast<int32_t>(copies) : 0;
}

}  // namespace MeshKit
