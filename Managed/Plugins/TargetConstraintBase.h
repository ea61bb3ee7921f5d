// A constraint that follows a target transform: what it does while the target is missing, whether
// it steps every frame or only when asked, and a hidden internal target it can follow instead.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Plugins/ConstraintBase.h"

namespace Plugins {

class TargetConstraintBase : public ConstraintBase {
    ORVEX_SCRIPT_CLASS(TargetConstraintBase);
public:
    enum class NoTargetMode : int32_t { Error = 0, DoNothing = 1, ReturnToDefault = 2, UseInternalTarget = 3 };
    enum class ConstraintUpdateMode : int32_t { Manual = 0, EveryFrame = 1 };

    Enumerator ConstrainLoop() override;
    void InitConstraint() override;
    // The step taken while the target is missing in ReturnToDefault mode.
    virtual void OnNoTarget();
    // Made on first use: a hidden root object at this object's pose.
    virtual ScriptRef<OrvexEngine::Transform> get_internalTarget();

    // The internal target while it is used, else the assigned one.
    ScriptRef<OrvexEngine::Transform> get_target();
    void set_target(const ScriptRef<OrvexEngine::Transform>& value);
    NoTargetMode get_noTargetMode() { return noTargetMode; }
    void set_noTargetMode(NoTargetMode value) { noTargetMode = value; }
    ConstraintUpdateMode get_updateMode() { return updateMode; }
    // Starts updating again in the new mode.
    void set_updateMode(ConstraintUpdateMode value);
    OrvexEngine::Vector3 get_position();
    void set_position(OrvexEngine::Vector3 value);
    OrvexEngine::Quaternion get_rotation();
    void set_rotation(OrvexEngine::Quaternion value);
    OrvexEngine::Vector3 get_scale();
    void set_scale(OrvexEngine::Vector3 value);
    void UpdateConstraint();
    void OnDestroy();

protected:
    void ctor();
    bool HasInternalTarget();

private:
    // One step, a missing target handled by noTargetMode.
    void Step();

    ScriptRef<OrvexEngine::Transform> target;
    ScriptRef<OrvexEngine::Transform> internalTarget;
    NoTargetMode noTargetMode;
    ConstraintUpdateMode updateMode;
};

}  // namespace Plugins
