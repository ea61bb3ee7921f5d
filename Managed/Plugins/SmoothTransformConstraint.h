// Approaches the chosen parts of its target's pose a fixed share per frame.
#pragma once
#include "Managed/Plugins/TransformConstraint.h"

namespace Plugins {

class SmoothTransformConstraint final : public TransformConstraint {
    ORVEX_SCRIPT_CLASS(SmoothTransformConstraint);
public:
    float positionSpeed;  // share of the remaining distance per frame
    float rotationSpeed;
    float scaleSpeed;     // share of the remaining scale per frame
    ConstraintUtilities::RotationInterpolation interpolation;

    void OnConstraintUpdate() override;
    // Scale one at once; rotation and position move toward the identity and the origin.
    void OnNoTarget() override;
    void ApplyScale(const ScriptRef<OrvexEngine::Transform>& source) override;

private:
    void ctor();
    void StepRotation(OrvexEngine::Quaternion goal);
    void StepPosition(OrvexEngine::Vector3 goal);
};

}  // namespace Plugins
