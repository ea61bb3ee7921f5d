// Shows a pressed look while a touch is held on the object's collider and the normal look
// otherwise; a touch that began off the object never presses it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }
namespace UIToolkit { class UICamera; }

namespace Game {

class TouchRevealToggle final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TouchRevealToggle);
public:
    using GameObjectRef = ScriptRef<OrvexEngine::GameObject>;
    GameObjectRef normalLook;
    GameObjectRef pressedLook;
    ScriptRef<UIToolkit::UICamera> uiCamera;
    bool touchIgnored;
    bool touchOnObject;
    static inline bool togglesEnabled = true;

private:
    void Start();
    void Update();
    bool PointerHeld();
    bool PointerOnObject();
    void Show(const GameObjectRef& look, const GameObjectRef& other);
};

}  // namespace Game
