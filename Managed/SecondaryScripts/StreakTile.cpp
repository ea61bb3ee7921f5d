/*
 * Start copies what the tile needs from the StreakField on its parent and switches the component
 * off; the visibility callbacks switch it on and off, and while it is on Update calls fall. fall
 * works only from the values Start stored, so Start has to come first.
 */
#include "Managed/SecondaryScripts/StreakTile.h"

#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/StreakField.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Vector3;

void StreakTile::Start() {
    ORVEX_FRAME();
    field = get_transform()->get_parent()->GetComponent<StreakField>();
    meshFilter = GetComponent<OrvexEngine::MeshFilter>();
    meshFilter->set_sharedMesh(field->nextMesh());
    cachedTransform = get_transform();
    // Copied so that fall need not go through the field in every frame.
    floorHeight = field->floorHeight;
    areaHeight = field->areaHeight;
    fallSpeed = field->fallSpeed;
    set_enabled(false);
}

void StreakTile::fall() {
    // The drop follows the frame time: at a speed of 23, a frame of 0.02 s lowers the tile by
    // 0.46.
    Vector3 position = cachedTransform->get_position() - Vector3(0, 1, 0) * (OrvexEngine::Time::get_deltaTime() * fallSpeed);
    // The streaks rise about areaHeight above the tile's origin, so it jumps only when its top is
    // below the floor. With the floor at 0 and a height of 15, a tile at -15.1 moves to 14.9; the
    // jump is relative, so the overshoot is kept and stacked tiles do not drift apart.
    if (position.y + areaHeight < floorHeight) position = position + Vector3(0, 1, 0) * (areaHeight * 2);
    cachedTransform->set_position(position);
}

void StreakTile::OnDrawGizmos() {
    // Looked up here, so the drawing does not rely on the field member that Start fills.
    ScriptRef<StreakField> area = get_transform()->get_parent()->GetComponent<StreakField>();
    DrawFieldArea(get_transform(), area->areaWidth, area->areaHeight, OrvexEngine::Color(0.2f, 0.3f, 3, 0.35f));
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::StreakTile, SecondaryGame::kSecondaryScriptsImage, "", "StreakTile") {
    c.field(ORVEX_FIELD(Public, meshFilter)).field(ORVEX_FIELD(Public, field)).field(ORVEX_FIELD(Public, cachedTransform))
     .field(ORVEX_FIELD(Public, floorHeight)).field(ORVEX_FIELD(Public, areaHeight)).field(ORVEX_FIELD(Public, fallSpeed))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, OnBecameVisible))
     .method(ORVEX_METHOD(Public, OnBecameInvisible)).method(ORVEX_METHOD(Public, fall))
     .method(ORVEX_METHOD(Public, OnDrawGizmos)).method(ORVEX_METHOD(Private, Update));
}
