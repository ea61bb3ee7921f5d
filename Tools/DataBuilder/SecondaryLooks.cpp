/*
 * Adds what a level needs in order to be seen: a block parented to an existing object, and a
 * directional light. Each function passes failure back as false.
 */
#include "Tools/DataBuilder/SecondaryLooks.h"

#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/SceneBuild.h"

bool AddSecondaryBlock(SceneBuild& scene, GameObject& object, Mesh& cube, Material& look, const Vector3f& size) {
    return AddBlock(scene, &object, "Look", Vector3f(0, 0, 0), size, cube, look) != nullptr;
}

bool AddSecondarySun(SceneBuild& scene) {
    GameObject* object = scene.AddGameObject("Sun");
    Light* sun = object != nullptr ? scene.AddComponent<Light>(*object, kClassLight) : nullptr;
    if (sun == nullptr) return false;
    sun->SetType(kLightDirectional);
    Quaternionf slant;
    // The direction runs mostly down and leans toward +x and +z. It must not be parallel to the up
    // vector, or the look rotation would be undefined.
    LookRotation(Vector3f(0.4f, -1.0f, 0.5f), Vector3f(0, 1, 0), slant);
    object->GetTransformPtr()->SetLocalRotation(slant);
    return true;
}
