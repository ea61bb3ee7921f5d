// Marks its object as what goes back to the pool in place of the projectile inside it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class ProjectileRoot final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ProjectileRoot);
private:
    void Start();
};

}  // namespace Game
