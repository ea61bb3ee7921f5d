// A shield piece of the hatch boss: while blocking it stops the player's shots, and the first one
// that strikes it breaks the block and is reported to its handler.
#pragma once
#include "Managed/Game/ProjectileStopper.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class ProjectileBlocker final : public ProjectileStopper {
    ORVEX_SCRIPT_CLASS(ProjectileBlocker);
public:
    using HitHandler = System::Action<ScriptRef<OrvexEngine::Collider>>;

    ScriptRef<HitHandler> hitCallback;
    bool blocking;

    void OnContact(const ScriptRef<OrvexEngine::Collider>& other) override;
    void SetHitCallback(const ScriptRef<HitHandler>& handler);
    void EnableBlock();
    void DisableBlock();

private:
    void SetColliderEnabled(bool on);
};

}  // namespace Game
