/*
 * Works out the object's place from the level time alone, with no progress stored between frames.
 * Update and FixedUpdate share PlaceNow and divide the work by whether the object has a live body,
 * so only one of them moves it.
 */
#include "Managed/Game/Demos/AnchorShuttle.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void AnchorShuttle::ctor() { seconds = 1.0f; }

OrvexEngine::Vector3 AnchorShuttle::PlaceNow() {
    // seconds is the divisor and has to be above 0. With startAt 2 and seconds 4, level time 3
    // gives 0.25; time 1 gives -0.25, which the clamp turns into 0, and time 10 gives 2, which
    // becomes 1.
    const float t = (OrvexEngine::Time::get_timeSinceLevelLoad() - startAt) / seconds;
    return OrvexEngine::Vector3::Lerp(from, to, OrvexEngine::Mathf::Clamp01(t));
}

void AnchorShuttle::Update() {
    if (!IsLive(get_rigidbody())) get_transform()->set_position(PlaceNow());
}

// Setting a body's transform would put it in its new place without a velocity.
void AnchorShuttle::FixedUpdate() {
    if (const ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody(); IsLive(body)) body->MovePosition(PlaceNow());
}

}  // namespace Game

ORVEX_REGISTER(Game::AnchorShuttle, Game::kGameImage, "", "AnchorShuttle") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Public, startAt)).field(ORVEX_FIELD(Public, seconds))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, PlaceNow)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, FixedUpdate));
}
