// Leaves a red particle trail behind every object registered with it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class Transform; }

namespace Game {

// The instance, the last emit time and the tracked list are static, so all emitters share them,
// while the pending removals and the interval belong to each emitter.
class TrailEmitter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TrailEmitter);
public:
    using Transforms = System::List<ScriptRef<OrvexEngine::Transform>>;

    static inline ScriptRef<TrailEmitter> instance;
    // Being static, it keeps its value when an emitter is destroyed and another one is made.
    static inline float LastEmitTime = 0;
    // Holds no list until one is assigned, as nothing is created here.
    static inline ScriptRef<Transforms> Tracked;
    ScriptRef<Transforms> PendingRemovals;
    float EmitInterval;

    void ctor();
    static ScriptRef<TrailEmitter> get_Instance();
    void Register(const ScriptRef<OrvexEngine::Transform>& target);
    void Unregister(const ScriptRef<OrvexEngine::Transform>& target);
    static OrvexEngine::Vector3 RotatePointAroundPivot(OrvexEngine::Vector3 point, OrvexEngine::Vector3 pivot,
                                                       OrvexEngine::Quaternion rotation);

private:
    static ScriptRef<Transforms> TrackedList();
    void Awake();
    void Update();
};

}  // namespace Game
