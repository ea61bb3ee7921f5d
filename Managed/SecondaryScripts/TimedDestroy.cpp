/*
 * Start schedules destroyNow through the engine's delayed call, and destroyNow first frees the
 * children if asked, then destroys the game object.
 */
#include "Managed/SecondaryScripts/TimedDestroy.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void TimedDestroy::ctor() { lifetime = 1.0f; }

// The target is found by name, so this string must stay in step with the method's name.
void TimedDestroy::Start() { Invoke("destroyNow"_s, lifetime); }

void TimedDestroy::destroyNow() {
    // Destroying an object takes its children with it, so they have to be detached first.
    if (detachChildren) get_transform()->DetachChildren();
    OrvexEngine::Object::Destroy(get_gameObject());
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::TimedDestroy, SecondaryGame::kSecondaryScriptsImage, "", "TimedDestroy") {
    c.field(ORVEX_FIELD(Public, lifetime)).field(ORVEX_FIELD(Public, detachChildren))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, destroyNow))
     .method(ORVEX_METHOD(Public, Start));
}
