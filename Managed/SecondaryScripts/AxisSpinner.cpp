/*
 * Update calls spin once a frame, and spin turns the object by the share of spinRate that fits the
 * frame's length.
 */
#include "Managed/SecondaryScripts/AxisSpinner.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void AxisSpinner::spin() {
    // At the default rate a frame of 0.02 s turns 30 * 0.02 = 0.6 degrees, so the speed does not
    // depend on the frame rate.
    get_transform()->Rotate(OrvexEngine::Vector3(0, 1, 0) * OrvexEngine::Time::get_deltaTime() * spinRate);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::AxisSpinner, SecondaryGame::kSecondaryScriptsImage, "", "AxisSpinner") {
    c.field(ORVEX_FIELD(Public, spinRate)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Public, spin)).method(ORVEX_METHOD(Private, Update));
}
