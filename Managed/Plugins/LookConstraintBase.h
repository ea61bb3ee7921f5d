// The pointing constraints: any local axis of the object can serve as its front, any other as its
// up, and the internal target starts one unit in front of the object.
#pragma once
#include "Managed/Plugins/TargetConstraintBase.h"

namespace Plugins {

class LookConstraintBase : public TargetConstraintBase {
    ORVEX_SCRIPT_CLASS(LookConstraintBase);
public:
    OrvexEngine::Vector3 pointAxis;
    OrvexEngine::Vector3 upAxis;

    // The look rotation turned so that pointAxis lies along its forward and upAxis toward its up.
    OrvexEngine::Quaternion GetUserLookRotation(OrvexEngine::Quaternion lookRotation);
    void OnNoTarget() override;
    ScriptRef<OrvexEngine::Transform> get_internalTarget() override;

protected:
    void ctor();
};

}  // namespace Plugins
