/*
 * Links two components of one object: the step driver is the source and the path mover is driven
 * by it. Start finds the source and calls SetUp, which finds or adds the mover and launches it;
 * Update then passes each frame on as a tick.
 */
#include "Managed/Game/LinkedComponentDriver.h"

#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PathMover.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void LinkedComponentDriver::ctor() { parameterB = 10.0f; }

void LinkedComponentDriver::Start() {
    source = GetComponent<StepDriver>();
    // A source with no steps ends the setup here: no mover is looked up or launched, and active is
    // not set.
    if (!IsLive(source) || !source->steps || source->steps->get_Count() < 1) return;
    SetUp();
    active = true;
}

void LinkedComponentDriver::SetUp() {
    driven = GetComponent<PathMover>();
    if (requireExisting && !IsLive(driven)) {
        LogErrorLine("LinkedComponentDriver: no path mover on " + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    // Reached with no live mover only when requireExisting is off, so adding one is allowed here.
    if (!IsLive(driven)) driven = get_gameObject()->AddComponent<PathMover>();
    driven->Launch(source, parameterA, parameterB);
}

void LinkedComponentDriver::Update() {
    // The mover is ticked only once it has a driver.
    if (IsLive(source) && active && IsLive(driven) && driven->driver) driven->Tick();
}

void LinkedComponentDriver::Activate() { active = true; }

}  // namespace Game

ORVEX_REGISTER(Game::LinkedComponentDriver, Game::kGameImage, "", "LinkedComponentDriver") {
    c.field(ORVEX_FIELD(Public, source)).field(ORVEX_FIELD(Public, driven)).field(ORVEX_FIELD(Public, parameterA))
     .field(ORVEX_FIELD(Public, parameterB)).field(ORVEX_FIELD(Public, active)).field(ORVEX_FIELD(Public, requireExisting))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Public, Activate));
}
