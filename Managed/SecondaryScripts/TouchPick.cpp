/*
 * Casts a ray from the main camera through a screen point and reports what it hit. ShowPickAt
 * joins the other two functions: it picks the object, builds the line of text and passes it on for
 * display. Nothing is kept between calls.
 */
#include "Managed/SecondaryScripts/TouchPick.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/TextMesh.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

namespace SecondaryGame {

ScriptRef<OrvexEngine::GameObject> PickObjectAt(OrvexEngine::Vector2 screenPosition) {
    const OrvexEngine::Ray ray =
        OrvexEngine::Camera::get_main()->ScreenPointToRay(OrvexEngine::Vector3(screenPosition.x, screenPosition.y, 0));
    OrvexEngine::RaycastHit hit{};
    // A miss is reported as null, which ShowPickAt turns into its own text.
    if (!OrvexEngine::Physics::Raycast(ray, hit)) return nullptr;
    return hit.get_collider()->get_gameObject();
}

void ShowPickMessage(const ScriptRef<OrvexEngine::TextMesh>& readout, const ScriptRef<ScriptObject>& message) {
    // Only the text mesh needs the message as a string; the log is given the object itself.
    if (OrvexEngine::IsLiveReference(readout))
        readout->set_text(ScriptToString(message.Object()));
    else
        OrvexEngine::Debug::Log(message);
}

void ShowPickAt(const ScriptRef<OrvexEngine::TextMesh>& readout, OrvexEngine::Vector2 screenPosition) {
    ScriptRef<OrvexEngine::GameObject> picked = PickObjectAt(screenPosition);
    // This test has to come before the name is read, since a miss leaves no object to ask.
    if (OrvexEngine::IsLiveReference(picked))
        ShowPickMessage(readout, SecondaryScripts::LateBinding::Concat("Touched: "_s, picked->get_name()));
    else
        ShowPickMessage(readout, "Touched nothing"_s);
}

}  // namespace SecondaryGame
