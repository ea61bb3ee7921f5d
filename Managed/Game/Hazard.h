// The base of everything hostile that can hit the player's side: an armed flag that answers the
// hit query, and one class-level event through which a hazard announces itself.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class Hazard : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Hazard);
public:
    class HazardRaisedHandler final : public System::TypedDelegate<void, ScriptRef<Hazard>> {
        ORVEX_SCRIPT_CLASS(HazardRaisedHandler);
    };
    ORVEX_STATIC_EVENT(HazardRaised, HazardRaisedHandler);

    bool armed;

    virtual void Disarm();
    virtual bool IsSpecial();
    virtual void Announce();
    // The target is not examined: only the derived kinds look at what they hit.
    virtual bool CanHit(const ScriptRef<OrvexEngine::GameObject>& target);
};

}  // namespace Game
