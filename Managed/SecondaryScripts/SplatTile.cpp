/*
 * Start finds the field on the parent object, gives this tile's mesh filter the field's next mesh
 * and switches the component off. The parent must carry a SplatField, for Start as well as for the
 * gizmo drawing.
 */
#include "Managed/SecondaryScripts/SplatTile.h"

#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SplatField.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void SplatTile::Start() {
    ORVEX_FRAME();
    // Drops any turn of the tile's own, so that its mesh lies the way the parent is turned.
    get_transform()->set_localRotation(OrvexEngine::Quaternion::get_identity());
    field = get_transform()->get_parent()->GetComponent<SplatField>();
    meshFilter = GetComponent<OrvexEngine::MeshFilter>();
    // Set as the shared mesh, so tiles that are handed the same mesh use one instance.
    meshFilter->set_sharedMesh(field->nextMesh());
    set_enabled(false);
}

void SplatTile::OnDrawGizmos() {
    // Looked up afresh, so the drawing does not rely on Start having filled the field member.
    ScriptRef<SplatField> area = get_transform()->get_parent()->GetComponent<SplatField>();
    DrawFieldArea(get_transform(), area->areaWidth, area->areaHeight, OrvexEngine::Color(0.5f, 0.5f, 0.65f, 0.5f));
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SplatTile, SecondaryGame::kSecondaryScriptsImage, "", "SplatTile") {
    c.field(ORVEX_FIELD(Public, meshFilter)).field(ORVEX_FIELD(Public, field))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, OnBecameVisible))
     .method(ORVEX_METHOD(Public, OnBecameInvisible)).method(ORVEX_METHOD(Public, OnDrawGizmos));
}
