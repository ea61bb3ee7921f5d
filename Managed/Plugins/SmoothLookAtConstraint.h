// Turns its object gradually toward its target, optionally keeping a single rotation axis.
#pragma once
#include "Managed/Plugins/ConstraintUtilities.h"
#include "Managed/Plugins/LookAtConstraint.h"

namespace Plugins {

class SmoothLookAtConstraint final : public LookAtConstraint {
    ORVEX_SCRIPT_CLASS(SmoothLookAtConstraint);
public:
    ConstraintUtilities::RotationInterpolation interpolation;
    float speed;
    ConstraintUtilities::RotationAxes outputAxes;
    // The last step's look vector, plain look rotation and rotation after the axis conversion.
    OrvexEngine::Vector3 lookVect;
    OrvexEngine::Quaternion lookRot;
    OrvexEngine::Quaternion usrLookRot;

    // A target at the object's own position leaves the rotation as it is.
    void OnConstraintUpdate() override;
    // Turns gradually back toward the identity.
    void OnNoTarget() override;
    void OutputRotation(OrvexEngine::Quaternion goal);

private:
    void ctor();
};

}  // namespace Plugins
