// Moves the owner by the motion of a point: its x change (doubled) turns the orbit and its y
// change alters the radius.
#pragma once
#include "Managed/Game/AimModule.h"

namespace Game {

class FollowPointModule : public AimModule {
    ORVEX_SCRIPT_CLASS(FollowPointModule);
public:
    ScriptRef<OrvexEngine::Transform> followPoint;
    bool followEnabled;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Run() override;

protected:
    // One frame of following; without the angle only the radius follows.
    void Follow(bool withAngle);
};

}  // namespace Game
