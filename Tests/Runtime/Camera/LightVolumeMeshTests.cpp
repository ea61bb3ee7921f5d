// The meshes that bound point and spot light volumes: closed around the unit sphere or the unit
// pyramid, their faces wound outward.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Runtime/Camera/LightVolumeMeshes.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Mesh.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// Builds the volume meshes by name and checks their geometry from plain copies of their positions
// and indices. Build makes a mesh, fills it, copies the data out and destroys the mesh;
// ForEachFace then turns each index triple into a plane for the tests to judge.
struct Faces {
    std::vector<Vector3f> positions;
    std::vector<uint32_t> indices;
};

Faces Build(const char* name) {
    // The checks here are EXPECT, since gtest's ASSERT macros need a function returning void.
    Mesh& mesh = *static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    mesh.Reset();
    mesh.FinishLoad(kAwakeFromInstantiate);
    Faces faces;
    EXPECT_TRUE(BuildLightVolumeMesh(mesh, name));
    EXPECT_STREQ(mesh.GetName(), name);
    faces.positions.resize(mesh.GetVertexCount());
    mesh.GetVertices(faces.positions.data());
    EXPECT_TRUE(mesh.GetIndices(faces.indices, 0));
    Object::DestroySingleObject(&mesh);
    return faces;
}

// Each face's plane, with the normal its winding gives; its distance from the origin.
template <class Check>
void ForEachFace(const Faces& faces, Check check) {
    // Writing the bound as f + 2 keeps an empty index list from wrapping below zero.
    for (size_t f = 0; f + 2 < faces.indices.size(); f += 3) {
        const Vector3f& a = faces.positions[faces.indices[f]];
        const Vector3f n = Normalize(Cross(faces.positions[faces.indices[f + 1]] - a, faces.positions[faces.indices[f + 2]] - a));
        check(n, Dot(n, a));
    }
}

TEST(LightVolumeMesh, TheSpheresHoldTheUnitSphereWithEveryFaceWoundOutward) {
    OrvexTest::StartShaderAssets();
    const struct {
        const char* name;
        size_t vertices, faces;
    } spheres[] = {{kIcosahedronMeshResourceName, 12, 20}, {kIcosphereMeshResourceName, 42, 80}};
    for (const auto& sphere : spheres) {
        SCOPED_TRACE(sphere.name);
        const Faces faces = Build(sphere.name);
        EXPECT_EQ(faces.positions.size(), sphere.vertices);
        EXPECT_EQ(faces.indices.size(), sphere.faces * 3);
        float nearest = 1e9f;
        ForEachFace(faces, [&](const Vector3f&, float distance) {
            // A face wound inward has its normal turned round, so its distance comes out negative.
            EXPECT_GT(distance, 0.0f);
            nearest = std::min(nearest, distance);
        });
        // The nearest plane lies at 1, so no face cuts into the unit sphere. With no faces,
        // nearest stays 1e9 and fails.
        EXPECT_NEAR(nearest, 1.0f, 1e-4f);
    }
}

TEST(LightVolumeMesh, ThePyramidRunsFromItsApexAtTheOriginToASquareBaseAtOne) {
    OrvexTest::StartShaderAssets();
    const Faces faces = Build(kPyramidMeshResourceName);
    ASSERT_EQ(faces.positions.size(), 5u);
    EXPECT_EQ(faces.indices.size(), 18u);
    const Vector3f inside(0.0f, 0.0f, 0.5f);
    // The origin cannot serve as the inner point: the side faces pass through it at distance 0.
    // For the base, n is (0, 0, 1), giving 0.5 < 1.
    ForEachFace(faces, [&](const Vector3f& n, float distance) { EXPECT_LT(Dot(n, inside), distance); });
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(faces.positions[i].z, 1.0f);
        EXPECT_EQ(std::fabs(faces.positions[i].x), 1.0f);
        EXPECT_EQ(std::fabs(faces.positions[i].y), 1.0f);
    }
    Mesh& untouched = *static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    // An unknown name must be refused and leave the mesh without vertices.
    EXPECT_FALSE(BuildLightVolumeMesh(untouched, "Cube.fbx"));
    EXPECT_EQ(untouched.GetVertexCount(), 0u);
    Object::DestroySingleObject(&untouched);
}

}}  // namespace ::ORVEX_FILE_ID
