// Turns its object toward its target, with the up direction toward an optional second transform.
#pragma once
#include "Managed/Plugins/LookConstraintBase.h"

namespace Plugins {

class LookAtConstraint : public LookConstraintBase {
    ORVEX_SCRIPT_CLASS(LookAtConstraint);
public:
    ScriptRef<OrvexEngine::Transform> upTarget;

    // From the object to the target.
    virtual OrvexEngine::Vector3 get_lookVector();
    // World up, or from the object toward upTarget when set.
    OrvexEngine::Vector3 get_upVector();
    void OnConstraintUpdate() override;

protected:
    void ctor();
};

}  // namespace Plugins
