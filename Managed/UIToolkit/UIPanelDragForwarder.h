// Passes the press, drag and scroll events of its object to a draggable panel.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine { class Component; }

namespace UIToolkit {

class UIDraggablePanel;

class UIPanelDragForwarder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIPanelDragForwarder);
public:
    ScriptRef<UIDraggablePanel> draggablePanel;
    // Read once at awake: its object's draggable panel becomes the target.
    ScriptRef<OrvexEngine::Component> legacyTarget;

    void Awake();
    void Start();
    void OnPress(bool pressed);
    void OnDrag(OrvexEngine::Vector2 delta);
    void OnScroll(float delta);

private:
    bool IsForwarding();
};

}  // namespace UIToolkit
