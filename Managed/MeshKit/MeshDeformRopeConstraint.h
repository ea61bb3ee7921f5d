// A constraint of a rope: moves one or two of its masses directly when applied. The integrators
// apply the rope's constraints in list order, several passes per step.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace MeshKit {

class MeshDeformRope;

class MeshDeformRopeConstraint : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeConstraint);
public:
    bool active;

    virtual void Apply(const ScriptRef<MeshDeformRope>& rope);
};

}  // namespace MeshKit
