// The title's menu of 3-D buttons: it follows one finger, moving the pressed look from button to
// button, and a finger lifted over the play button leaves for the game.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <cstdint>

namespace OrvexEngine { class Camera; }

namespace Game {

class SceneChanger;
class TouchMenuButton;

class TitleTouchMenu final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TitleTouchMenu);
public:
    using Vector2 = OrvexEngine::Vector2;
    ScriptRef<OrvexEngine::Camera> menuCamera;
    ScriptRef<OrvexEngine::GameObject> playButton;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>> otherButtons;
    ScriptRef<TouchMenuButton> pressedButton;
    ScriptRef<SceneChanger> sceneChanger;
    int32_t rayReach;

    void ctor();
    ScriptRef<OrvexEngine::GameObject> Pick(Vector2 position);

private:
    void Start();
    void OnEnable();
    void OnDisable();
    void OnFingerDown(int32_t index, Vector2 position);
    void OnFingerMove(int32_t index, Vector2 position);
    void OnFingerUp(int32_t index, Vector2 position, float held);
    void Activate(const ScriptRef<OrvexEngine::GameObject>& button);
    void Press(const ScriptRef<TouchMenuButton>& button);
    void ReleasePressed();
    static ScriptRef<TouchMenuButton> EnabledButtonOn(const ScriptRef<OrvexEngine::GameObject>& object);
};

}  // namespace Game
