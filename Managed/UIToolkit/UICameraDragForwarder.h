// Passes the press, drag and scroll events of its object to a draggable camera.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"

namespace OrvexEngine { class Component; }

namespace UIToolkit {

class UIDraggableCamera;

class UICameraDragForwarder final : public UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(UICameraDragForwarder);
public:
    ScriptRef<UIDraggableCamera> draggableCamera;
    // Read once at start: its object's draggable camera becomes the target.
    ScriptRef<OrvexEngine::Component> legacyTarget;

    void Start();
    void OnPress(bool pressed);
    void OnDrag(OrvexEngine::Vector2 delta);
    void OnScroll(float delta);

private:
    bool IsForwarding();
};

}  // namespace UIToolkit
