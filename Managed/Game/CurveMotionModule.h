// Moves the owner along the path of a cached clip, cycle after cycle: the clip's x drives the orbit
// angle and its y the radius, each scaled and switched on its own.
#pragma once
#include "Managed/Game/OrbitingAimModule.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class SingleClipAnimator;

class CurveMotionModule : public OrbitingAimModule {
    ORVEX_SCRIPT_CLASS(CurveMotionModule);
public:
    ScriptRef<ScriptString> curveClipName;
    ScriptRef<SingleClipAnimator> curveClip;
    float cycleLength;
    float cycleBase;
    float angleScale;
    float radiusScale;
    bool useAngle;
    bool useRadius;
    bool offsetBySpawn;
    float curveStart;
    OrvexEngine::Vector3 lastSample;
    OrvexEngine::Vector3 startSample;
    float curveSpeed;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Run() override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;
};

}  // namespace Game
