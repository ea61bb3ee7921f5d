// Wakes a part of the level while the player is inside its trigger and puts it to sleep when the
// player leaves: the listed objects, then its own children, one a frame to spread the cost.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

namespace OrvexEngine { class Collider; class GameObject; }

namespace SecondaryGame {

class ChildActivator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ChildActivator);
public:
    ScriptRef<System::List<ScriptRef<OrvexEngine::GameObject>>> objects;

    void ctor();
    virtual void Start();
    virtual Generator setActiveInTurn(bool active);
    virtual void OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);

private:
    void switchInTurn(bool active);
};

}  // namespace SecondaryGame
