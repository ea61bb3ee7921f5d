// Deforms the object's mesh every frame: each vertex moves away from its rest position by 3-D
// gradient noise that flows with time.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Plugins { class PerlinNoise; }

namespace SecondaryGame {

class NoiseMeshWobble final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(NoiseMeshWobble);
public:
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> baseVertices;   // rest positions, taken on the first frame
    ScriptRef<Plugins::PerlinNoise> noise;
    float amplitude;
    float speed;
    bool recalculateNormals;

    void ctor();
    virtual void Main() {}
    virtual void createNoise();
    virtual void wobble();

private:
    void Start() { createNoise(); }
    void Update() { wobble(); }
};

}  // namespace SecondaryGame
