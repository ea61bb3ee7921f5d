/*
 * Start schedules the destruction once, and each Update then eases the local scale, so growth and
 * expiry run side by side without waiting for each other.
 */
#include "Managed/SecondaryScripts/GrowAndExpire.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void GrowAndExpire::ctor() {
    targetScale = 5.0f;
    growRate = 2.0f;
    lifetime = 2.0f;
}

// lifetime is read just once, when Start calls this, so changing it later does not move the moment
// of destruction.
void GrowAndExpire::scheduleDestroy() { OrvexEngine::Object::Destroy(get_gameObject(), lifetime); }

void GrowAndExpire::grow() {
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    // With the constructor's values, a frame of 0.02 s gives a fraction of 0.04, so a scale of 1
    // becomes 1 + 4 × 0.04 = 1.16.
    own->set_localScale(OrvexEngine::Vector3::Lerp(own->get_localScale(), OrvexEngine::Vector3(1, 1, 1) * targetScale,
                                                   OrvexEngine::Time::get_deltaTime() * growRate));
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::GrowAndExpire, SecondaryGame::kSecondaryScriptsImage, "", "GrowAndExpire") {
    c.field(ORVEX_FIELD(Public, targetScale)).field(ORVEX_FIELD(Public, growRate)).field(ORVEX_FIELD(Public, lifetime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, scheduleDestroy))
     .method(ORVEX_METHOD(Public, grow)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
