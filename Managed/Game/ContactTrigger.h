// A trigger collider of an enemy that reports the player's shots entering it: to the one callback
// set on it, then to the listeners of its event.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Collider; }

namespace Game {

class ContactTrigger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ContactTrigger);
public:
    using HitCallback = System::Action<ScriptRef<OrvexEngine::Collider>>;

    ScriptRef<HitCallback> callback;
    ORVEX_EVENT(Triggered, System::Action<>);

    void SetCallback(const ScriptRef<HitCallback>& handler);
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
};

}  // namespace Game
