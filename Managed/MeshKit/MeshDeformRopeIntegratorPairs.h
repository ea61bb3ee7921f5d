// The integrators' walk over pairs of rope masses that are too close.
#pragma once
#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeIntegrator.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"

namespace MeshKit {

// The number of masses is read once, so the callbacks may move masses but must not add or remove
// any.
template <class Begin, class Separate>
void MeshDeformRopeIntegrator::SeparateClosePairs(const Rope& rope, bool squared, Begin begin, Separate separate) {
    const float minDist = 2 * rope->radius;
    const int32_t count = rope->masses->get_Count();
    for (int32_t i = 0; i < count; ++i) {
        Vector3 p = rope->masses->get_Item(i)->position;
        begin(i, p);
        // Starting at i + 2 skips the direct neighbour, which the rope may hold closer than two
        // radii. Among 5 masses, the first meets the third to fifth.
        for (int32_t j = i + 2; j < count; ++j) {
            // Read again for each pair, since an earlier separation may have moved this mass.
            const Vector3 q = rope->masses->get_Item(j)->position;
            const bool close = squared ? (q - p).get_sqrMagnitude() < minDist * minDist : Vector3::Distance(p, q) < minDist;
            if (close) separate(i, j, p, (q - p).get_normalized());
        }
    }
}

}  // namespace MeshKit
