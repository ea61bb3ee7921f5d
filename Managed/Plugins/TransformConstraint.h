// Copies chosen parts of its target's pose (world position components, rotation, world scale)
// onto its own object each step.
#pragma once
#include "Managed/Plugins/ConstraintUtilities.h"
#include "Managed/Plugins/TargetConstraintBase.h"

namespace Plugins {

class TransformConstraint : public TargetConstraintBase {
    ORVEX_SCRIPT_CLASS(TransformConstraint);
public:
    bool constrainPosition;
    bool outputPosX;
    bool outputPosY;
    bool outputPosZ;
    bool constrainRotation;
    ConstraintUtilities::RotationAxes outputAxes;
    bool constrainScale;

    void Awake() override;
    void OnConstraintUpdate() override;
    void OnNoTarget() override;
    virtual void ApplyScale(const ScriptRef<OrvexEngine::Transform>& source);
    // The local scale that gives this object the world scale of source, in its parent's space.
    OrvexEngine::Vector3 GetTargetScale(const ScriptRef<OrvexEngine::Transform>& source);

protected:
    void ctor();
    // The goal with the components whose output flag is clear taken from keep.
    OrvexEngine::Vector3 MaskPosition(OrvexEngine::Vector3 goal, OrvexEngine::Vector3 keep);

    ScriptRef<OrvexEngine::Transform> xformParent;

private:
    // One hidden transform, shared by every transform constraint, converts scales between spaces.
    static ScriptRef<OrvexEngine::Transform> scaleHelper;
};

}  // namespace Plugins
