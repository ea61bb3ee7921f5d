/*
 * Builds a cube from six separate quads, 24 vertices and 12 triangles in one submesh. The faces do
 * not share corners, because a shared vertex could carry only one normal. For each outward normal
 * the loop derives the face's axes, then adds its four corners and six indices.
 */
#include "Tools/DataBuilder/CubeMesh.h"

#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Graphics/Mesh.h"
#include "Tools/DataBuilder/BuildObjects.h"

Mesh* MakeCubeMesh(BuildObjects& objects, const char* name, float halfSize) {
    Mesh* mesh = objects.Make<Mesh>(kClassMesh);
    if (mesh == nullptr) return nullptr;
    const Vector3f normals[] = {Vector3f(1, 0, 0),  Vector3f(-1, 0, 0), Vector3f(0, 1, 0),
                                Vector3f(0, -1, 0), Vector3f(0, 0, 1),  Vector3f(0, 0, -1)};
    std::vector<Vector3f> positions, faceNormals;
    std::vector<Vector2f> uvs;
    std::vector<uint16_t> indices;
    for (const Vector3f& n : normals) {
        // Seen from outside, `up` points up the face and `right` to its right.
        const Vector3f up = n.y != 0.0f ? Vector3f(0, 0, 1) : Vector3f(0, 1, 0);
        // `up` must not be parallel to `n`, or this product would be zero. For n = (0, 0, -1) it
        // gives +x, and the corners run bottom left, top left, top right, bottom right.
        const Vector3f right = Cross(up, -n);
        const uint16_t first = uint16_t(positions.size());
        for (const Vector2f& corner : {Vector2f(-1, -1), Vector2f(-1, 1), Vector2f(1, 1), Vector2f(1, -1)}) {
            positions.push_back((n + right * corner.x + up * corner.y) * halfSize);
            faceNormals.push_back(n);
            uvs.push_back(Vector2f((corner.x + 1.0f) * 0.5f, (corner.y + 1.0f) * 0.5f));
        }
        // The second face has first = 4 and adds the triangles 4, 5, 6 and 4, 6, 7.
        for (uint16_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(uint16_t(first + corner));
    }
    mesh->SetName(name);
    mesh->SetVertices(positions.data(), positions.size());
    mesh->SetNormals(faceNormals.data(), faceNormals.size());
    mesh->SetUv(0, uvs.data(), uvs.size());
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return mesh;
}
