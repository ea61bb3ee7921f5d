// One block of a building: at home and hidden, carried off spinning by an enemy, or falling home
// when it is given back.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class Component; class GameObject; class Renderer; class Transform; }

namespace Game {

class BuildingBlock final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BuildingBlock);
public:
    // Closer than this to home, a falling block is home.
    static constexpr float kHomeDistance = 0.7f;

    ScriptRef<OrvexEngine::GameObject> Model;
    ScriptRef<OrvexEngine::Transform> ModelTransform;
    ScriptRef<OrvexEngine::Renderer> BlockRenderer;
    ScriptRef<System::Action<>> StepAction;
    ScriptRef<System::Action<>> Restored;
    ScriptRef<OrvexEngine::Component> Companion;
    bool Enabled;
    int32_t Kind;
    float HomeLocalY;
    float FallAcceleration;
    float FallSpeed;
    float Scale;
    OrvexEngine::Vector3 Home;
    float Timer;
    int32_t NameKind;
    bool Present;

    ORVEX_STATIC_EVENT(BlockAdded, System::Action<>);
    ORVEX_STATIC_EVENT(BlockRemoved, System::Action<bool>);

    void ctor();
    void Awake();
    void Update();
    void Setup(int32_t kind);
    bool Take();
    void Restore();
    void DropAt(OrvexEngine::Vector3 position);
    void MarkRemoved();
    void SetTimer(float value);
    bool HasTimer();
    void Hide();
    void ShowRenderer();
    void StopAndHide();
    // The per-frame actions of the carried and the returning block.
    void Spin();
    void Fall();
    void Wait();

private:
    void SetStep(const char* method);
    void Show();
    void StopModelAnimation();
};

}  // namespace Game
