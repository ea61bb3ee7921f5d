// Holds the scene's two input events for the listeners that add themselves to them, checks the two
// scene references the input needs, and starts the player's vehicle at full drive.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine {
class Camera;
class GameObject;
}  // namespace OrvexEngine

namespace Game {

class InputEventsHolder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InputEventsHolder);
public:
    // A screen position; raised by the listeners' own input code, never here.
    ORVEX_STATIC_EVENT(PointerDown, System::Action<OrvexEngine::Vector2>);
    ORVEX_STATIC_EVENT(PointerUp, System::Action<OrvexEngine::Vector2>);

    ScriptRef<OrvexEngine::Camera> inputCamera;
    ScriptRef<OrvexEngine::GameObject> controls;

    void Start();

private:
    void DriveVehicle();
};

}  // namespace Game
