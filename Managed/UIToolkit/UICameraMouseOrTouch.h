// One pointer of the event camera: a mouse button, a touch, or the keyboard and controller's
// submit keys. Managed name "UICamera/MouseOrTouch".
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/UIToolkit/UICamera.h"

namespace UIToolkit {

class UICamera::MouseOrTouch final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MouseOrTouch);
public:
    Vector2 position;
    // Since the previous update; at the first drag event, all the movement since the press.
    Vector2 delta;
    Vector2 totalDelta;
    // The render camera when the press began.
    ScriptRef<Camera> pressCamera;
    ScriptRef<GameObject> over;
    ScriptRef<GameObject> pressed;
    // The drag source: the object the press began on.
    ScriptRef<GameObject> dragged;
    float lastClickTime;
    ClickMode clickMode;
    // The first update treats the pointer as newly pressed.
    bool isNew;
    bool pressActive;
    bool dragActive;

    void ctor();
};

}  // namespace UIToolkit
