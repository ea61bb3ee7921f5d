/*
 * Registers the piece's three fields with the script runtime; the merging itself is done by
 * MeshMerger.
 */
#include "Managed/Game/MeshPiece.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::MeshPiece, Game::kGameImage, "", "MeshPiece") {
    c.field(ORVEX_FIELD(Public, mesh)).field(ORVEX_FIELD(Public, subMesh)).field(ORVEX_FIELD(Public, toRootMatrix));
}
