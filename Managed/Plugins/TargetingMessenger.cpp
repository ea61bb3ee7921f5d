/*
 * Listens to the fire controller, the detonating tracker and the targetable on its own object and
 * passes their events on as named engine messages. Start looks the components up and binds one
 * relay method to each event. Each relay hands its switch, its message name and the event's
 * argument, if there is one, to Send, which picks the receiver and the way of sending. The
 * switches are read when an event arrives, not when it is bound, so they can be flipped while the
 * game runs.
 */
#include "Managed/Plugins/TargetingMessenger.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/Plugins/DetonatingTracker.h"
#include "Managed/Plugins/FireController.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/HitMessage.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TargetList.h"
#include "Managed/Plugins/Targetable.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using OrvexEngine::Object;
using TargetKit::HitEffectList;
using TargetKit::Target;
using TargetKit::TargetList;

// The three components are looked up once, here. Whichever of them is absent is skipped, and one
// added to the object after this has run is not heard.
void TargetingMessenger::Start() {
    ScriptRef<TargetingMessenger> self(this);
    if (ScriptRef<FireController> fire = GetComponent<FireController>(); Object::op_Implicit(fire)) {
        // Relay methods are bound by name, so each string must match a method registered at the
        // end of the file. Renaming a relay means changing its definition, its string here and its
        // registration together.
        fire->add_onStart(BindDelegate<System::Action<>>(self, "RelayFireControllerStart"));
        fire->add_onUpdate(BindDelegate<System::Action<>>(self, "RelayFireControllerUpdate"));
        fire->add_onTargetUpdate(BindDelegate<FireController::TargetsHandler>(self, "RelayFireControllerTargetUpdate"));
        fire->add_onIdle(BindDelegate<System::Action<>>(self, "RelayFireControllerIdle"));
        fire->add_onFire(BindDelegate<FireController::TargetsHandler>(self, "RelayFireControllerFire"));
        fire->add_onStop(BindDelegate<System::Action<>>(self, "RelayFireControllerStop"));
    }
    if (ScriptRef<DetonatingTracker> detonator = GetComponent<DetonatingTracker>(); Object::op_Implicit(detonator)) {
        detonator->add_onListenStart(BindDelegate<System::Action<>>(self, "RelayDetonatorListenStart"));
        detonator->add_onListenUpdate(BindDelegate<System::Action<>>(self, "RelayDetonatorListenUpdate"));
        // This event carries a target list, so its handler type is the one declared by
        // TargetTracker, while the two listening events above take no argument.
        detonator->add_onDetonate(BindDelegate<TargetTracker::TargetsHandler>(self, "RelayDetonatorDetonate"));
    }
    if (ScriptRef<Targetable> targetable = GetComponent<Targetable>(); Object::op_Implicit(targetable)) {
        // Only onHit is bound. A Targetable raises onHit and onHitCollider for the same hit, so
        // binding both would send the message twice. The collider is therefore not part of what
        // the receiver gets.
        targetable->add_onHit(BindDelegate<Targetable::HitHandler>(self, "RelayTargetableHit"));
        targetable->add_onDetected(BindDelegate<Targetable::TrackerHandler>(self, "RelayTargetableDetected"));
        targetable->add_onNotDetected(BindDelegate<Targetable::TrackerHandler>(self, "RelayTargetableNotDetected"));
    }
}

// The relays of events without data pass a null argument, which makes Send use the message form
// that has no parameter.
void TargetingMessenger::RelayFireControllerStart() { Send(fireControllerStart, "OnFireControllerStart", nullptr); }
void TargetingMessenger::RelayFireControllerUpdate() { Send(fireControllerUpdate, "OnFireControllerUpdate", nullptr); }
void TargetingMessenger::RelayFireControllerTargetUpdate(const ScriptRef<TargetList>& targets) {
    Send(fireControllerTargetUpdate, "OnFireControllerTargetUpdate", targets);
}
void TargetingMessenger::RelayFireControllerIdle() { Send(fireControllerIdle, "OnFireControllerIdle", nullptr); }
void TargetingMessenger::RelayFireControllerFire(const ScriptRef<TargetList>& targets) {
    Send(fireControllerFire, "OnFireControllerFire", targets);
}
void TargetingMessenger::RelayFireControllerStop() { Send(fireControllerStop, "OnFireControllerStop", nullptr); }
void TargetingMessenger::RelayDetonatorListenStart() { Send(detonatorListenStart, "OnDetonatorListenStart", nullptr); }
void TargetingMessenger::RelayDetonatorListenUpdate() { Send(detonatorListenUpdate, "OnDetonatorListenUpdate", nullptr); }
void TargetingMessenger::RelayDetonatorDetonate(const ScriptRef<TargetList>& targets) {
    Send(detonatorDetonate, "OnDetonatorDetonate", targets);
}
// A message carries a single argument, so the effects and the target are packed into one
// HitMessage and boxed. The switch is tested first so that no box is made for a hit nobody wants
// relayed, which is why Send is then called with true.
void TargetingMessenger::RelayTargetableHit(const ScriptRef<HitEffectList>& effects, Target target) {
    if (!targetableHit) return;
    HitMessage message{effects, target};
    Send(true, "OnTargetableHit", Orvex::Script::BoxValue(Orvex::Script::ClassOfType<HitMessage>(), &message));
}
void TargetingMessenger::RelayTargetableDetected(const ScriptRef<TargetTracker>& tracker) {
    Send(targetableDetected, "OnTargetableDetected", tracker);
}
void TargetingMessenger::RelayTargetableNotDetected(const ScriptRef<TargetTracker>& tracker) {
    Send(targetableNotDetected, "OnTargetableNotDetected", tracker);
}

void TargetingMessenger::Send(bool enabled, const char* message, const ScriptRef<ScriptObject>& argument) {
    // A messenger removed from its object stays subscribed; it must not break the loops that raise its events.
    if (!enabled || !Object::op_Implicit(ScriptRef<TargetingMessenger>(this))) return;
    // Chosen anew for each message, so a messageTarget that is destroyed during play makes the
    // messages fall back to the messenger's own object.
    ScriptRef<OrvexEngine::GameObject> receiver = Object::op_Implicit(messageTarget) ? messageTarget : get_gameObject();
    ScriptRef<ScriptString> name = ScriptString::FromUtf8(message);
    const auto options = OrvexEngine::SendMessageOptions::DontRequireReceiver;
    if (useBroadcast) {
        // A null argument selects the overload without one. A relay that is handed a null list or
        // tracker thus sends a plain message, not one with a null parameter.
        if (argument) receiver->BroadcastMessage(name, argument, options);
        else receiver->BroadcastMessage(name, options);
    } else {
        if (argument) receiver->SendMessage(name, argument, options);
        else receiver->SendMessage(name, options);
    }
    // Logged after the sending and whether or not anything received it, so a line here proves only
    // that the message went out. It reads like "OnFireControllerIdle to Turret", with the
    // argument's text added if there is one.
    if (debugLevel > 0) {
        const std::string with = argument ? " with " + ScriptToString(argument.Object())->ToUtf8() : std::string();
        OrvexEngine::Debug::Log(ScriptString::FromUtf8(std::string(message) + " to " + receiver->get_name()->ToUtf8() + with));
    }
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TargetingMessenger, Plugins::kPluginsImage, "", "TargetingMessenger") {
    using Plugins::TargetKit::Target;
    // The relay names registered here are the ones Start binds by. Send is left out because only
    // the relays call it.
    c.field(ORVEX_FIELD(Public, messageTarget)).field(ORVEX_FIELD(Public, useBroadcast)).field(ORVEX_FIELD(Public, debugLevel))
     .field(ORVEX_FIELD(Public, fireControllerStart)).field(ORVEX_FIELD(Public, fireControllerUpdate))
     .field(ORVEX_FIELD(Public, fireControllerTargetUpdate)).field(ORVEX_FIELD(Public, fireControllerIdle))
     .field(ORVEX_FIELD(Public, fireControllerFire)).field(ORVEX_FIELD(Public, fireControllerStop))
     .field(ORVEX_FIELD(Public, detonatorListenStart)).field(ORVEX_FIELD(Public, detonatorListenUpdate))
     .field(ORVEX_FIELD(Public, detonatorDetonate)).field(ORVEX_FIELD(Public, targetableHit))
     .field(ORVEX_FIELD(Public, targetableDetected)).field(ORVEX_FIELD(Public, targetableNotDetected))
     .method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, RelayFireControllerStart)).method(ORVEX_METHOD(Private, RelayFireControllerUpdate))
     .method(ORVEX_METHOD(Private, RelayFireControllerTargetUpdate), {"targets"}).method(ORVEX_METHOD(Private, RelayFireControllerIdle))
     .method(ORVEX_METHOD(Private, RelayFireControllerFire), {"targets"}).method(ORVEX_METHOD(Private, RelayFireControllerStop))
     .method(ORVEX_METHOD(Private, RelayDetonatorListenStart)).method(ORVEX_METHOD(Private, RelayDetonatorListenUpdate))
     .method(ORVEX_METHOD(Private, RelayDetonatorDetonate), {"targets"})
     .method(ORVEX_METHOD(Private, RelayTargetableHit), {"effects", "target"})
     .method(ORVEX_METHOD(Private, RelayTargetableDetected), {"tracker"})
     .method(ORVEX_METHOD(Private, RelayTargetableNotDetected), {"tracker"});
}
