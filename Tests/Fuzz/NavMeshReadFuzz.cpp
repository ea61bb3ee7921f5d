// Reads arbitrary bytes into a NavMesh asset or the navigation layer table with the binary read
// transfer and loads it as the player would: the asset builds its mesh from the read tile set
// (a refused set leaves it empty), answers a nearest-polygon query, has every tile carved by a
// box over its centre and answers again; the table answers for
// every layer with a cost that a path search can use. The first byte picks the target.
#include <cmath>
#include <cstdlib>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Runtime/Navigation/TileCarving.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

void QueryNearest(const NavTileQuery& query) {
    NavPolyRef ref = 0;
    Vector3f point;
    query.findNearestPoly(Vector3f(0, 0, 0), Vector3f(100, 100, 100), NavQueryFilter::defaults(), &ref, &point);
    if (ref != 0) {
        float height;
        query.getPolyHeight(ref, point, &height);
    }
}

// A box of half the tile's size, turned a little so that its bounds cap it too.
void CarveEveryTile(NavTileMesh& mesh) {
    for (int slot = 0; slot < mesh.maxTiles(); ++slot) {
        const NavTile* tile = mesh.tileBySlot(slot);
        if (tile->header == nullptr) continue;
        const NavMeshTileHeader& header = *tile->header;
        const Vector3f centre = (header.boundsMin + header.boundsMax) * 0.5f;
        const Vector3f half = (header.boundsMax - header.boundsMin) * 0.25f + Vector3f(0.1f, 0.1f, 0.1f);
        CarveBox box;
        box.matrix.SetTRS(centre, AxisAngleToQuaternion(Vector3f(0, 1, 0), 0.3f), Vector3f(1, 1, 1));
        box.halfExtents = half;
        box.bounds = {centre - half * 1.5f, centre + half * 1.5f};
        CarveTile(mesh, *tile, &box, 1);
    }
}

void ExerciseNavMesh(NavMesh& navMesh) {
    navMesh.FinishLoad(0);
    NavTileQuery* query = navMesh.GetQuery();
    if (query == nullptr) return;
    QueryNearest(*query);
    CarveEveryTile(*navMesh.GetNavTileMesh());
    QueryNearest(*query);
}

void ExerciseLayers(NavMeshLayers& layers) {
    layers.FinishLoad(0);
    for (unsigned i = 0; i < unsigned(NavMeshLayers::kLayerCount); ++i) {
        const float cost = layers.GetLayerCost(i);
        if (std::isnan(cost) || cost < 0.0f) std::abort();
    }
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    static const bool started = (OrvexFuzz::StartObjectModel(), true);
    (void)started;
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    const int classID = data[0] % 2 == 0 ? kClassNavMesh : kClassNavMeshLayers;
    // A new object, reset to its defaults, then read.
    Object* object = Object::Produce(classID, 0, kMemNavigation, kCreateDefault);
    object->Reset();
    OrvexFuzz::ReadObjectFrom(*object, data, size);
    if (classID == kClassNavMesh) ExerciseNavMesh(*static_cast<NavMesh*>(object));
    else ExerciseLayers(*static_cast<NavMeshLayers*>(object));
    Object::DestroySingleObject(object);
    return 0;
}
