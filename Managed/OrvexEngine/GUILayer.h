// The managed GUI layer of a camera: which screen GUI element lies under a screen point.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/GUIElement.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

class GUILayer final : public Behaviour {
    ORVEX_SCRIPT_CLASS(GUILayer);
public:
    // Null when no element is under the point; only x and y are used.
    ScriptRef<GUIElement> HitTest(Vector3 screenPosition);

private:
    static ScriptRef<GUIElement> INTERNAL_CALL_HitTest(const ScriptRef<GUILayer>& self, Vector3& screenPosition);
};

}  // namespace OrvexEngine
