#pragma once
// Run-time tuning values that the physics settings fill and the solvers read at every use.
struct p2SolverTuning {
    float velocityThreshold;
    float maxLinearCorrection;
    float maxAngularCorrection;
    float maxTranslation;
    float maxTranslationSquared;
    float maxRotation;
    float maxRotationSquared;
    float baumgarte;
    float toiBaumgarte;
    float timeToSleep;
    float linearSleepTolerance;
    float angularSleepTolerance;
};

// Process-wide; holds its initial values until the settings are reset or loaded.
p2SolverTuning& p2GetSolverTuning();
