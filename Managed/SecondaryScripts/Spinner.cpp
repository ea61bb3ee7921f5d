/*
 * Update turns the object by speed times the frame time, so the rate does not depend on the frame
 * rate; the visibility callbacks switch the component, and with it Update, on and off.
 */
#include "Managed/SecondaryScripts/Spinner.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

// At the default speed of 4, a frame of 0.5 s turns it by 2 degrees.
void Spinner::Update() { get_transform()->Rotate(0, 0, OrvexEngine::Time::get_deltaTime() * speed); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::Spinner, SecondaryGame::kSecondaryScriptsImage, "", "Spinner") {
    c.field(ORVEX_FIELD(Public, speed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, OnBecameVisible)).method(ORVEX_METHOD(Public, OnBecameInvisible));
}
