// The managed base of the screen GUI elements: hit tests against the element's screen rectangle.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

class GUIElement : public Behaviour {
    ORVEX_SCRIPT_CLASS(GUIElement);
public:
    // Against the element's rectangle with no camera; only x and y are used.
    bool HitTest(Vector3 screenPosition);
    Rect GetScreenRect(const ScriptRef<Camera>& camera);
    Rect GetScreenRect() { return GetScreenRect(nullptr); }

private:
    static bool INTERNAL_CALL_HitTest(const ScriptRef<GUIElement>& self, Vector3& screenPosition,
                                      const ScriptRef<Camera>& camera);
};

}  // namespace OrvexEngine
