/*
 * Start goes through the virtual Register and Update through the virtual Spin, so a subclass can
 * replace either step while the engine callbacks stay the same. The ring is looked up at
 * registration and is not kept.
 */
#include "Managed/Game/SpinBase.h"

#include "Managed/Game/ChildList.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SpinBase::ctor() { spinSpeed = 90.0f; }

void SpinBase::Start() { Register(); }
void SpinBase::Update() { Spin(); }

void SpinBase::Spin() {
    // Scaling by frame time keeps the speed independent of frame rate: 90 degrees per second over
    // a 0.02 s frame turns 1.8 degrees. Without a live model nothing turns.
    if (IsLive(model)) model->Rotate(OrvexEngine::Vector3::get_forward(), spinSpeed * OrvexEngine::Time::get_deltaTime());
}

void SpinBase::Register() {
    const ScriptRef<ChildList> ring = FindRing();
    // With no ring the object simply stays unregistered and still spins.
    if (ring) ring->AddChild(ScriptRef<OrvexEngine::Component>(this));
}

ScriptRef<ChildList> SpinBase::FindRing() {
    ScriptRef<ChildList> ring = FindExact<ChildList>();
    if (IsLive(ring)) return ring;
    LogWarningLine("SpinBase: the scene has no ring of children to join");
    return nullptr;
}

}  // namespace Game

ORVEX_REGISTER(Game::SpinBase, Game::kGameImage, "", "SpinBase") {
    c.field(ORVEX_FIELD(Public, model)).field(ORVEX_FIELD(Public, spinSpeed)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Public, Spin))
     .method(ORVEX_METHOD(Public, Register));
}
