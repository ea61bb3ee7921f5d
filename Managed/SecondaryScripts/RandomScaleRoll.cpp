/*
 * Sets a random uniform scale and a random roll on its object's transform.
 */
#include "Managed/SecondaryScripts/RandomScaleRoll.h"

#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void RandomScaleRoll::randomise() {
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    // One factor for all three axes keeps the proportions. It replaces the scale set in the scene
    // rather than multiplying it.
    own->set_localScale(OrvexEngine::Vector3(1, 1, 1) * OrvexEngine::Random::Range(0.5f, 1.5f));
    // The angles are read, changed and written back so that x and y keep their scene values.
    OrvexEngine::Vector3 angles = own->get_localEulerAngles();
    angles.z = OrvexEngine::Random::Range(0.0f, 90.0f);
    own->set_localEulerAngles(angles);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::RandomScaleRoll, SecondaryGame::kSecondaryScriptsImage, "", "RandomScaleRoll") {
    c.method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, randomise)).method(ORVEX_METHOD(Private, Start));
}
