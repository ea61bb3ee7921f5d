// Eases its local height towards a target's local height plus an offset; x and z stay as they are.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine { class Transform; }

namespace Game {

class HeightFollower final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HeightFollower);
public:
    ScriptRef<OrvexEngine::Transform> target;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    float smoothTime;
    OrvexEngine::Vector2 velocity;
    float heightOffset;
    float newHeight;

    void ctor();

private:
    void Start();
    void Update();
};

}  // namespace Game
