// Keeps facing a target, world up; a missing or destroyed target leaves the rotation alone.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Transform; }

namespace Game {

class FaceTarget final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FaceTarget);
public:
    ScriptRef<OrvexEngine::Transform> target;

private:
    void Update();
};

}  // namespace Game
