// Sits on an enemy's animated model and turns the two animation events of its clips into events
// the enemy listens to; it can also wash the model's vertex colours back to white.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine {
class Mesh;
class SkinnedMeshRenderer;
}

namespace Game {

class ModelEventRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ModelEventRelay);
public:
    ScriptRef<OrvexEngine::SkinnedMeshRenderer> skinnedRenderer;
    ScriptRef<OrvexEngine::Mesh> sharedMesh;
    ORVEX_EVENT(FirstSignal, System::Action<>);
    ORVEX_EVENT(SecondSignal, System::Action<>);
    OrvexEngine::Color restColour;
    OrvexEngine::Color flashColour;

    void ctor();
    void RaiseFirst();
    void RaiseSecond();
    void ResetColours();

private:
    void Awake();
};

}  // namespace Game
