#pragma once
// Earliest fraction of a step at which two moving shape children come within a target distance.
#include "Runtime/Physics2D/Library/p2Distance.h"

struct p2TimeOfImpactInput {
    p2DistanceProxy proxyA;
    p2DistanceProxy proxyB;
    p2Sweep sweepA;
    p2Sweep sweepB;
    float tMax;
};

struct p2TimeOfImpactOutput {
    enum State : int32_t { e_unknown = 0, e_failed = 1, e_overlapped = 2, e_touching = 3, e_separated = 4 };
    State state;
    float t;
};

void p2ComputeTimeOfImpact(p2TimeOfImpactOutput* output, const p2TimeOfImpactInput* input);
