/*
 * Checks each frame for a press of the first mouse button and places a copy of the prefab at the
 * pointer's world x and y, at a fixed depth and with this object's rotation.
 */
#include "Managed/Game/TapSpawner.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr float kSpawnDepth = -20.0f;
}  // namespace ORVEX_FILE_ID
}  // namespace

void TapSpawner::Update() {
    // True only in the frame the button goes down, so holding it spawns one copy.
    if (!OrvexEngine::Input::GetMouseButtonDown(0)) return;
    // A scene without a main camera has no world point to spawn at.
    ScriptRef<OrvexEngine::Camera> camera = OrvexEngine::Camera::get_main();
    if (!camera) return;
    const OrvexEngine::Vector3 pointer = OrvexEngine::Input::get_mousePosition();
    // Only x and y of the result are used; the constant replaces its z.
    const OrvexEngine::Vector3 world = camera->ScreenToWorldPoint(OrvexEngine::Vector3(pointer.x, pointer.y, 0.0f));
    Instantiate(prefab, OrvexEngine::Vector3(world.x, world.y, ORVEX_FILE_ID::kSpawnDepth), get_transform()->get_rotation());
}

}  // namespace Game

ORVEX_REGISTER(Game::TapSpawner, Game::kGameImage, "", "TapSpawner") {
    c.field(ORVEX_FIELD(Public, prefab)).method(ORVEX_METHOD(Private, Update));
}
