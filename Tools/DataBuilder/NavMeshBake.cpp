#include "Tools/DataBuilder/NavMeshBake.h"

#include <memory>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Navigation/MeshLibrary/NavMemory.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/TileCarving.h"
#include "Tools/DataBuilder/NavTileSetWriter.h"

namespace { namespace ORVEX_FILE_ID {

struct MeshRelease {
    void operator()(NavTileMesh* mesh) const { NavTileMesh::destroy(mesh); }
};

std::vector<CarveBox> CarveBoxes(const std::vector<NavBakeSolid>& solids) {
    std::vector<CarveBox> boxes;
    for (const NavBakeSolid& solid : solids) {
        CarveBox box;
        box.matrix.SetTranslate(solid.centre);
        box.halfExtents = solid.halfExtents;
        box.bounds = {solid.centre - solid.halfExtents, solid.centre + solid.halfExtents};
        boxes.push_back(box);
    }
    return boxes;
}

// The slot's tile with the solids cut out, or as authored when they miss it.
std::vector<uint8_t> CarvedTile(const NavTile& tile, const std::vector<CarveBox>& boxes, std::vector<uint8_t> authored) {
    int size = 0;
    uint8_t* carved = CarvedTileData(tile, boxes.data(), int(boxes.size()), size);
    if (carved == nullptr) return authored;
    std::vector<uint8_t> bytes(carved, carved + size);
    navFree(carved);
    return bytes;
}

}}  // namespace ::ORVEX_FILE_ID

bool BakeNavTileSet(const NavAuthoredTileSet& set, const std::vector<NavBakeSolid>& solids, NavBakedMesh& out, std::string& error) {
    using namespace ORVEX_FILE_ID;
    std::vector<std::vector<uint8_t>> tiles(set.tiles.size());
    for (size_t i = 0; i < set.tiles.size(); ++i)
        if (!WriteNavTileData(set, set.tiles[i], tiles[i], error)) return false;
    std::vector<uint8_t> authored;
    if (!AssembleNavTileSet(set, tiles, authored, error)) return false;
    // The tiles are cut in a live mesh, as the player's carving cuts them; what is cut is kept
    // apart from it, so that the set holds tiles as a bake writes them, not yet linked.
    std::unique_ptr<NavTileMesh, MeshRelease> mesh(NavTileMesh::create());
    if (mesh == nullptr || NavStatusFailed(mesh->initFromTileSet(authored.data(), int(authored.size())))) {
        error = "the authored tiles do not load as a navigation mesh";
        return false;
    }
    const std::vector<CarveBox> boxes = CarveBoxes(solids);
    out.offMeshLinks.clear();
    for (int slot = 0; slot < int(tiles.size()); ++slot) {
        const NavTile& tile = *mesh->tileBySlot(slot);
        tiles[size_t(slot)] = CarvedTile(tile, boxes, std::move(tiles[size_t(slot)]));
        const auto& header = *reinterpret_cast<const NavMeshTileHeader*>(tiles[size_t(slot)].data());
        for (int link = 0; link < header.offMeshLinkCount; ++link)
            out.offMeshLinks.push_back(mesh->tileRef(&tile) | uint32_t(header.offMeshPolyBase + link));
    }
    return AssembleNavTileSet(set, tiles, out.blob, error);
}
