// On every finger-down, shows the name of the scene object under the finger in a text mesh, or
// logs it when no text mesh is set.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine { class GameObject; class TextMesh; }

namespace SecondaryGame {

class TouchPickReadout final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TouchPickReadout);
public:
    ScriptRef<OrvexEngine::TextMesh> readout;

    virtual void Main() {}
    virtual void subscribe() { Hook(true); }
    virtual void unsubscribe() { Hook(false); }
    virtual void onFingerDown(int32_t fingerIndex, OrvexEngine::Vector2 position);
    virtual void showMessage(const ScriptRef<ScriptObject>& message);
    virtual ScriptRef<OrvexEngine::GameObject> pickObject(OrvexEngine::Vector2 screenPosition);

private:
    void OnEnable() { subscribe(); }
    void OnDisable() { unsubscribe(); }
    void Hook(bool add);
};

}  // namespace SecondaryGame
