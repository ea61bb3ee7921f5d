// A fading ribbon behind a moving object, such as a swung blade: time-stamped samples of the
// object's position and up direction, rebuilt into a two-vertex-wide strip on request. Its owner
// samples it between frames; its lifetime can be tweened to fade it in and out.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Material; class Mesh; }

namespace Game {

class TrailSample;

class SwingTrail final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SwingTrail);
public:
    // The material colour that tints the ribbon.
    static constexpr char kTintProperty[] = "_TintColor";
    // The lifetime a trail grows back from.
    static constexpr float kRegrowLifetime = 0.01f;

    float ribbonHeight;
    float lifetime;
    bool keepWorldUp;
    float minSampleDistance;
    float lifetimeChangeRate;
    float targetLifetime;
    OrvexEngine::Color headColor;
    OrvexEngine::Color tailColor;

    ScriptRef<System::List<ScriptRef<TrailSample>>> samples;
    ScriptRef<OrvexEngine::Mesh> trailMesh;
    ScriptRef<OrvexEngine::Material> trailMaterial;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> vertices;
    ScriptRef<ScriptArrayOf<OrvexEngine::Color>> colors;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> uvs;
    OrvexEngine::Vector3 lastPosition;
    float lastTime;
    ScriptRef<TrailSample> currentSample;
    OrvexEngine::Matrix4x4 worldToLocal;

    void ctor();
    void SetLifetime(float target, float duration);
    void ResetLifetime(float newLifetime, float target, float rate);
    void FadeOut(float duration);
    void SetTint(OrvexEngine::Color colour);
    void AddSample(float now);
    void RebuildMesh(float now, float deltaTime);
    void Clear();

private:
    void Start();
    void TweenLifetime(float deltaTime);
};

}  // namespace Game
