/*
 * Switches its game object off when the global quality level is lower than the object's own
 * minimum. The level must have been applied before the check runs, as it isn't repeated.
 */
#include "Managed/SecondaryScripts/QualityGatedObject.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/QualityLevelManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void QualityGatedObject::ctor() { minimumLevel = QualityLevel::Detail; }

void QualityGatedObject::applyGate() {
    ORVEX_FRAME();
    // An object with minimum Detail stays at Detail and goes at Basic (210 < 300).
    if (QualityLevelManager::currentLevel < minimumLevel) get_gameObject()->SetActive(false);
    // Raising the level later doesn't bring the object back.
    set_enabled(false);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::QualityGatedObject, SecondaryGame::kSecondaryScriptsImage, "", "QualityGatedObject") {
    c.field(ORVEX_FIELD(Public, minimumLevel)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, applyGate))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Private, Start));
}
