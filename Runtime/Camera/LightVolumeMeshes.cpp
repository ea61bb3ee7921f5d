/*
 * Generates small closed meshes by resource name. BuildLightVolumeMesh picks a shape, builds its
 * positions and indices in a Geometry and writes them to the mesh as one submesh of triangles.
 * Both spheres start from the icosahedron; the finer one splits its faces once, and both are then
 * enlarged until no face cuts into the unit sphere.
 */
#include "Runtime/Camera/LightVolumeMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Graphics/Mesh.h"

namespace { namespace ORVEX_FILE_ID {

struct Geometry {
    std::vector<Vector3f> positions;
    std::vector<uint16_t> indices;
};

// Twelve vertices on the unit sphere, twenty faces wound outward.
Geometry Icosahedron() {
    // The golden ratio, about 1.618. The corners below all lie about 1.902 from the centre until
    // Normalize brings them to 1.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    Geometry g;
    for (const Vector3f& p : {Vector3f(-1, t, 0), Vector3f(1, t, 0), Vector3f(-1, -t, 0), Vector3f(1, -t, 0),
                              Vector3f(0, -1, t), Vector3f(0, 1, t), Vector3f(0, -1, -t), Vector3f(0, 1, -t),
                              Vector3f(t, 0, -1), Vector3f(t, 0, 1), Vector3f(-t, 0, -1), Vector3f(-t, 0, 1)})
        g.positions.push_back(Normalize(p));
    g.indices = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4, 11, 10, 2, 10, 7, 6, 7, 1, 8,
                 3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8, 3, 8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
    return g;
}

// Each face split in four, the new vertices pushed out onto the unit sphere.
Geometry Subdivided(const Geometry& coarse) {
    Geometry g;
    g.positions = coarse.positions;
    std::map<std::pair<uint16_t, uint16_t>, uint16_t> middles;
    // Two faces share each edge and may name its ends in either order, so the key is the sorted
    // pair and the second face finds the vertex the first one made. The 30 edges add 30 vertices
    // to the 12, well within 16 bits.
    const auto middle = [&](uint16_t a, uint16_t b) {
        const auto key = std::minmax(a, b);
        auto [it, added] = middles.try_emplace(key, uint16_t(g.positions.size()));
        if (added) g.positions.push_back(Normalize(g.positions[a] + g.positions[b]));
        return it->second;
    };
    for (size_t f = 0; f < coarse.indices.size(); f += 3) {
        const uint16_t a = coarse.indices[f], b = coarse.indices[f + 1], c = coarse.indices[f + 2];
        const uint16_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        // Three corner triangles and the one between the middles, each turning the same way as a,
        // b, c, so the winding is kept.
        for (uint16_t i : {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca}) g.indices.push_back(i);
    }
    return g;
}

// Scaled so that the face nearest the centre lies 1 from it.
void EncloseUnitSphere(Geometry& g) {
    // With the corners on the unit sphere no face plane can lie farther out than 1. The
    // icosahedron's planes lie at about 0.795, so its corners move out to about 1.258.
    float nearest = 1.0f;
    for (size_t f = 0; f < g.indices.size(); f += 3) {
        const Vector3f& a = g.positions[g.indices[f]];
        const Vector3f n = Normalize(Cross(g.positions[g.indices[f + 1]] - a, g.positions[g.indices[f + 2]] - a));
        nearest = std::min(nearest, std::fabs(Dot(n, a)));
    }
    for (Vector3f& p : g.positions) p = p / nearest;
}

Geometry Pyramid() {
    Geometry g;
    g.positions = {Vector3f(0, 0, 0), Vector3f(-1, -1, 1), Vector3f(1, -1, 1), Vector3f(1, 1, 1), Vector3f(-1, 1, 1)};
    g.indices = {0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4, 1, 2, 3, 1, 3, 4};
    return g;
}

}}  // namespace ::ORVEX_FILE_ID

bool BuildLightVolumeMesh(Mesh& mesh, const std::string& resourceName) {
    using namespace ORVEX_FILE_ID;
    Geometry g;
    if (resourceName == kIcosahedronMeshResourceName) g = Icosahedron();
    else if (resourceName == kIcosphereMeshResourceName) g = Subdivided(Icosahedron());
    else if (resourceName == kPyramidMeshResourceName) g = Pyramid();
    else return false;
    // The pyramid's sides pass through the origin, so their distance is 0 and the scaling would
    // divide by it.
    if (resourceName != kPyramidMeshResourceName) EncloseUnitSphere(g);
    mesh.SetName(resourceName.c_str());
    mesh.SetVertices(g.positions.data(), g.positions.size());
    mesh.SetSubMeshCount(1);
    mesh.SetIndices(g.indices.data(), g.indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return true;
}
