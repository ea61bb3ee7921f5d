/*
 * Instantiates a prefab once at start as a sibling of the spawner, in the same place and facing
 * the same way, then passes on the angle and rotation held in its own fields. The spawner keeps no
 * reference to the copy.
 */
#include "Managed/Game/PoseSpawner.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SpawnedPose.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

void PoseSpawner::ctor() {
    // Identity is the neutral rotation; a quaternion of four zeros would not be a rotation at all.
    SpawnRotation = OrvexEngine::Quaternion::get_identity();
    settingA = 0.6f;
    settingB = 180.0f;
    settingC = 360.0f;
    settingD = 0.05f;
    settingScale = OrvexEngine::Vector3(1.0f, 1.0f, 1.0f);
}

void PoseSpawner::Start() {
    const ScriptRef<SpawnedPose> copy = script_cast<SpawnedPose>(OrvexEngine::Object::Instantiate(Prefab));
    const ScriptRef<OrvexEngine::Transform> own = get_transform();
    const ScriptRef<OrvexEngine::Transform> placed = copy->get_transform();
    // The parent is set before the position and rotation, so the final pose is the spawner's own,
    // whatever reparenting does to the copy.
    placed->set_parent(own->get_parent());
    placed->set_position(own->get_position());
    placed->set_rotation(own->get_rotation());
    // These arrive after Instantiate has returned, so code the copy runs during instantiation
    // still sees the prefab's values.
    copy->Angle = SpawnAngle;
    copy->Rotation = SpawnRotation;
}

}  // namespace Game

ORVEX_REGISTER(Game::PoseSpawner, Game::kGameImage, "", "PoseSpawner") {
    c.field(ORVEX_FIELD(Public, Prefab)).field(ORVEX_FIELD(Public, SpawnAngle)).field(ORVEX_FIELD(Public, SpawnRotation))
     .field(ORVEX_FIELD(Public, settingA)).field(ORVEX_FIELD(Public, settingB)).field(ORVEX_FIELD(Public, settingC))
     .field(ORVEX_FIELD(Public, settingD)).field(ORVEX_FIELD(Public, settingScale))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start));
}
