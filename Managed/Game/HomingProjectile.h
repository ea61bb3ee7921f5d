// A shot that flies straight at its target in the planet's plane and destroys itself on arrival
// (the one shot that never goes back to the pool). It flies under a fixed scene object.
#pragma once
#include "Managed/Game/AddoProjectile.h"

namespace OrvexEngine { class Component; class GameObject; }

namespace Game {

class HomingProjectile final : public AddoProjectile {
    ORVEX_SCRIPT_CLASS(HomingProjectile);
public:
    static constexpr float kArrivalBox = 0.02f;

    ScriptRef<OrvexEngine::GameObject> Anchor;
    ScriptRef<OrvexEngine::Component> Target;

    void CacheComponents() override;
    void Init(const ScriptRef<OrvexEngine::Component>& target, const ScriptRef<ScriptObject>& owner);
    // A lost target destroys the shot; a step never passes the target.
    void UpdateMotion() override;
};

}  // namespace Game
