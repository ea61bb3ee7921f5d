/*
 * Builds a mesh for a prism of any number of sides from 3 up, as two capped fans and a ring of
 * quads. The parts are gathered into one set of vertex and index lists, then handed to the mesh as
 * a single triangle list. Faces share no vertices, which keeps their edges sharp: a prism of n
 * sides has 6n + 2 vertices and 12n indices, so 32 and 60 for a pentagon.
 */
#include "Tools/DataBuilder/PrismMesh.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Graphics/Mesh.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

struct PrismParts {
    std::vector<Vector3f> positions, normals;
    std::vector<uint16_t> indices;

    // Positions and normals grow together, so the index returned fits both lists.
    uint16_t Add(const Vector3f& at, const Vector3f& normal) {
        positions.push_back(at);
        normals.push_back(normal);
        return uint16_t(positions.size() - 1);
    }
};

// Wrapping i lets a caller ask for the corner after the last and get exactly corner 0, so the ring
// closes without a seam. With 4 sides, corner 0 is (0, 0.5) and corner 1 is (0.5, 0).
Vector3f Corner(int i, int sides, float z) {
    const float angle = 2.0f * std::numbers::pi_v<float> * float(i % sides) / float(sides);
    return Vector3f(0.5f * std::sin(angle), 0.5f * std::cos(angle), z);
}

// A fan round the cap's centre; the back cap runs the other way round to face outwards.
void AddCap(PrismParts& parts, int sides, float z) {
    const Vector3f normal(0, 0, z < 0.0f ? -1.0f : 1.0f);
    // The centre must be added before the corners, as the fan counts on them following it
    // directly.
    const uint16_t centre = parts.Add(Vector3f(0, 0, z), normal), first = uint16_t(centre + 1);
    for (int i = 0; i < sides; ++i) parts.Add(Corner(i, sides, z), normal);
    for (int i = 0; i < sides; ++i) {
        const uint16_t at = uint16_t(first + i), next = uint16_t(first + (i + 1) % sides);
        const bool front = z < 0.0f;
        for (uint16_t corner : {centre, front ? at : next, front ? next : at}) parts.indices.push_back(corner);
    }
}

void AddSides(PrismParts& parts, int sides) {
    for (int i = 0; i < sides; ++i) {
        const Vector3f frontAt = Corner(i, sides, -0.5f), frontNext = Corner(i + 1, sides, -0.5f);
        // The sum of two neighbouring corners points through the middle of their edge. With 4
        // sides the first is (0, 0.5) + (0.5, 0), normalized to about (0.71, 0.71). Two sides
        // would sum to zero, one reason for the minimum of 3.
        const Vector3f normal = Normalize(Vector3f(frontAt.x + frontNext.x, frontAt.y + frontNext.y, 0));
        const uint16_t a = parts.Add(frontAt, normal), b = parts.Add(Corner(i, sides, 0.5f), normal);
        const uint16_t c = parts.Add(Corner(i + 1, sides, 0.5f), normal), d = parts.Add(frontNext, normal);
        for (uint16_t corner : {a, b, c, a, c, d}) parts.indices.push_back(corner);
    }
}

}}  // namespace ::ORVEX_FILE_ID

Mesh* MakePrismMesh(BuildObjects& objects, const char* name, int sides) {
    using namespace ORVEX_FILE_ID;
    if (sides < 3) {
        ErrorString(FormatString("The prism '%s' needs at least 3 sides, not %d", name, sides));
        return nullptr;
    }
    Mesh* mesh = objects.Make<Mesh>(kClassMesh);
    if (mesh == nullptr) return nullptr;
    PrismParts parts;
    AddCap(parts, sides, -0.5f);
    AddCap(parts, sides, 0.5f);
    AddSides(parts, sides);
    mesh->SetName(name);
    mesh->SetVertices(parts.positions.data(), parts.positions.size());
    mesh->SetNormals(parts.normals.data(), parts.normals.size());
    mesh->SetSubMeshCount(1);
    // 16-bit indices reach vertex 65535, which is enough for 10922 sides.
    mesh->SetIndices(parts.indices.data(), parts.indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return mesh;
}
