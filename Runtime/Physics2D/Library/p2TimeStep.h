#pragma once
// What the island solver hands to the contact solver and the joints for one (sub-)step.
#include "Runtime/Physics2D/Library/p2Math.h"

struct p2StepInfo {
    float dt;
    float inverseDt;
    float dtRatio; // this dt over the previous one, rescales the warm-start impulses
    int32_t velocityIterations;
    int32_t positionIterations;
    bool warmStarting;
};

struct p2PositionState {
    p2Vec2 c;
    float a;
};

struct p2VelocityState {
    p2Vec2 v;
    float w;
};

struct p2SolverContext {
    p2StepInfo step;
    p2PositionState* positions;
    p2VelocityState* velocities;
};
