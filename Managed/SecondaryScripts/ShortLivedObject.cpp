/*
 * Counts updates since the object was last enabled and deactivates it once the limit is passed;
 * zeroing the count on enable lets a reused object live its full span again.
 */
#include "Managed/SecondaryScripts/ShortLivedObject.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void ShortLivedObject::ctor() { maxTicks = 2; }

void ShortLivedObject::reset() { ticks = 0; }

void ShortLivedObject::tick() {
    ++ticks;
    // The count is raised before this test, so a maxTicks of 0 switches the object off on the
    // first tick.
    if (ticks > maxTicks) get_gameObject()->SetActive(false);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ShortLivedObject, SecondaryGame::kSecondaryScriptsImage, "", "ShortLivedObject") {
    c.field(ORVEX_FIELD(Public, maxTicks)).field(ORVEX_FIELD(Public, ticks))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, reset))
     .method(ORVEX_METHOD(Public, tick)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Update));
}
