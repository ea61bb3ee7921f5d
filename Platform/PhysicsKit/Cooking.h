// Mesh cooking into the kit's own stream format, and the validated reading of it.
#pragma once

#include <cstdint>
#include <vector>

#include "Platform/PhysicsKit/KitTypes.h"

namespace PhysicsKit {

class Stream;

struct MeshSource {
    const Vector3f* points = nullptr;
    uint32_t pointCount = 0;
    const uint32_t* triangles = nullptr;  // three indices per triangle
    uint32_t triangleCount = 0;
};

// The cooker's start and end: its working block comes from the kit's allocator (KitAllocator.h);
// false, with the kit's error, when the allocator refuses it. Starting again keeps the first block.
bool StartCooking();
void StopCooking();
bool IsCookingStarted();

enum CookedKind : uint32_t { kCookedTriangleMesh = 1, kCookedConvexMesh = 2, kCookedClothMesh = 3 };

// False, with an error, for a source that has no usable triangles or points.
bool CookTriangleMesh(const MeshSource& source, Stream& out);
bool CookConvexMesh(const MeshSource& source, Stream& out);
// Cloth meshes keep every point (at most 65535, for 16-bit receive buffers) and their triangles.
bool CookClothMesh(const MeshSource& source, Stream& out);

struct CookedMesh {
    CookedKind kind = kCookedTriangleMesh;
    std::vector<Vector3f> vertices;
    std::vector<uint32_t> indices;  // empty for a convex hull
};

// Refuses corrupt or truncated streams with an error; never trusts a count it cannot back with bytes.
bool ReadCookedMesh(Stream& in, CookedMesh& mesh);

}  // namespace PhysicsKit
