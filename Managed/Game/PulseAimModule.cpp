/*
 * Timers drive the pulses: Init books calls by method name, StartRepeat turns the delayed call
 * into a repeating one, and each Pulse passes event 7 to the owner. Stop cancels the timers before
 * the base stops. The three settings travel through the parameter table beside those of the
 * orbiting base.
 */
#include "Managed/Game/PulseAimModule.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/Game/RepeatInterval.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// WriteParameters and ReadParameters share these names, so a changed string no longer matches
// tables written before.
ScriptString* PulseDelayKey() { return "pulseDelay"_s; }
ScriptString* PulseRepeatKey() { return "pulseRepeat"_s; }
ScriptString* PulsePeriodKey() { return "pulsePeriod"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void PulseAimModule::ctor() {
    pulsePeriod = 1.0f;
    OrbitingAimModule::ctor();
}

void PulseAimModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    InitNamed(enemy, "PulseAimModule"_s);
    if (pulseRepeat) {
        // A period of zero, below zero or NaN fails this test and the one further down, so no
        // pulse is booked at all.
        if (pulsePeriod > 0.0f)
            Invoke("StartRepeat"_s, DueDelay(pulseDelay, [&] { return "PulseAimModule " + ToUtf8(owner->get_gameObject()->get_name()) + ": its pulse delay"; }));
        else LogWarningLine("Repeating pulse without a period: " + ToUtf8(owner->get_gameObject()->get_name()));
    }
    if (pulsePeriod > 0.0f) {
        // Booked even when repeating, so both timers run: with a delay of 2 that DueDelay passes
        // on and a period of 3, pulses come at about 2, 3, 5 and 8 seconds.
        Invoke("Pulse"_s, pulsePeriod);
        // Raised while the first pulse is still to come, so a subscriber must be attached before
        // Init to hear it.
        RaiseEvent(pulseCallback);
    }
}

// A period too short for the engine's timer (damaged data) pulses once a frame: refused, it never pulsed.
void PulseAimModule::StartRepeat() { InvokeRepeating("Pulse"_s, 0.0f, RepeatableInterval(pulsePeriod)); }

void PulseAimModule::Pulse() { NotifyOwner(7); }

void PulseAimModule::Stop(bool release) {
    // Without a name this drops every pending call, the delayed StartRepeat included, so no repeat
    // can begin after the stop.
    CancelInvoke();
    OrbitingAimModule::Stop(release);
}

void PulseAimModule::WriteParameters() {
    OrbitingAimModule::WriteParameters();
    WriteParameter(parameters, ORVEX_FILE_ID::PulseDelayKey(), pulseDelay);
    WriteParameter(parameters, ORVEX_FILE_ID::PulseRepeatKey(), pulseRepeat);
    WriteParameter(parameters, ORVEX_FILE_ID::PulsePeriodKey(), pulsePeriod);
}

void PulseAimModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    OrbitingAimModule::ReadParameters(table);
    pulseDelay = ReadParameter<float>(table, ORVEX_FILE_ID::PulseDelayKey());
    pulseRepeat = ReadParameter<bool>(table, ORVEX_FILE_ID::PulseRepeatKey());
    pulsePeriod = ReadParameter<float>(table, ORVEX_FILE_ID::PulsePeriodKey());
}

}  // namespace Game

ORVEX_REGISTER(Game::PulseAimModule, Game::kGameImage, "", "PulseAimModule") {
    c.field(ORVEX_FIELD(Public, pulseDelay)).field(ORVEX_FIELD(Public, pulseRepeat)).field(ORVEX_FIELD(Public, pulsePeriod))
     .event(ORVEX_EVENT_OF(Public, pulseCallback))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Stop), {"release"})
     .method(ORVEX_METHOD(Public, WriteParameters)).method(ORVEX_METHOD(Public, ReadParameters), {"table"})
     .method(ORVEX_METHOD(Public, StartRepeat)).method(ORVEX_METHOD(Public, Pulse));
}
