#include "Runtime/Particles/ParticleSystemState.h"

#include <algorithm>

void ParticleSystemMainSettings::CheckConsistency() {
    lengthInSec = std::clamp(lengthInSec, 0.1f, 100000.0f);
    startDelay = std::max(startDelay, 0.0f);
    speed = std::max(speed, 0.0f);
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
