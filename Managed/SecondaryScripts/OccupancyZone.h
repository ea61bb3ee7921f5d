// A trigger zone that runs its enter list when the first collider comes in and its exit list when
// the last goes; it is enabled exactly while occupied. An object counts once per collider.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class Collider; class GameObject; }

namespace SecondaryGame {

class ActionList;

class OccupancyZone final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OccupancyZone);
public:
    ScriptRef<ActionList> enterActions;
    ScriptRef<ActionList> exitActions;
    ScriptRef<System::List<ScriptRef<OrvexEngine::GameObject>>> occupants;

    virtual void Main() {}
    virtual void OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void Awake();
};

}  // namespace SecondaryGame
