/*
 * Moves the object by its own velocity, without a rigidbody: enabling picks a new launch, and each
 * Update advances it until the landing test disables the behaviour.
 */
#include "Managed/SecondaryScripts/DebrisHop.h"

#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void DebrisHop::launch() {
    velocity = OrvexEngine::Random::get_onUnitSphere();
    // Replaces the random vertical part, so the sideways speed varies between 0 and 1 while the
    // rise is fixed.
    velocity.y = 1.25f;
}

void DebrisHop::fly() {
    const float dt = OrvexEngine::Time::get_deltaTime();
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    own->set_position(own->get_position() + velocity * dt * 5.5f);
    // The rise lasts 1.25 s and, with the factor 5.5, peaks about 4.3 units up.
    velocity.y -= dt;
    if (velocity.y < 0 && own->get_position().y <= -1.0f) set_enabled(false);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::DebrisHop, SecondaryGame::kSecondaryScriptsImage, "", "DebrisHop") {
    c.field(ORVEX_FIELD(Public, velocity))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, launch)).method(ORVEX_METHOD(Public, fly))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Update));
}
