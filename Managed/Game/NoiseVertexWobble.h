// Wobbles its mesh's vertices under 3-D gradient noise, axis by axis, from the vertices it first read.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

template <class E> class ScriptArrayOf;
namespace Plugins { class PerlinNoise; }

namespace Game {

class NoiseVertexWobble final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(NoiseVertexWobble);
public:
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> baseVertices;
    ScriptRef<Plugins::PerlinNoise> noise;
    float amplitudeX;
    float amplitudeY;
    float amplitudeZ;
    float frequencyX;
    float frequencyY;
    float frequencyZ;
    bool wobbleX;
    bool wobbleY;
    bool wobbleZ;
    bool recalculateNormals;

    void ctor();

private:
    void Start();
    void Update();
};

}  // namespace Game
