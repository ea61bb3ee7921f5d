#include "Runtime/Particles/ParticleSystemState.h"

#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Math/NumberClamps.h"

void ParticleSystemMainSettings::CheckConsistency() {
    // No number takes the lower bound: it passes every comparison of a plain clamp, and a cycle of no
    // number never ends nor wraps.
    lengthInSec = ClampOrLow(lengthInSec, 0.1f, 100000.0f);
    startDelay = AtLeast(startDelay, 0.0f);
    speed = AtLeast(speed, 0.0f);
}

bool GetTransformationMatrix(Matrix4x4f& out, bool simulationInWorldSpace, bool valuesInWorldSpace,
                             const Matrix4x4f& localToWorld) {
    if (simulationInWorldSpace == valuesInWorldSpace) {
        out.SetIdentity();
        return false;
    }
    if (simulationInWorldSpace) out = localToWorld;
    else Matrix4x4f::Invert3x4(localToWorld, out);
    return true;
}

void InverseTransformOffsetBounds(Vector3f& boundsMin, Vector3f& boundsMax, const Matrix4x4f& localToWorld) {
    Matrix4x4f turn = localToWorld;
    turn[12] = turn[13] = turn[14] = 0.0f;
    InverseTransformBoundsSlow(boundsMin, boundsMax, turn);
}
