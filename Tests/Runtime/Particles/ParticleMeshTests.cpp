// Mesh particles: the renderer's mesh cache, the choice of mesh per particle, the chunks of the
// dynamic vertex buffer, the instance vertices, and a mesh-mode system drawn on the device.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Particles/ParticleMeshes.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Particles/ShapeModule.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Graphics/MeshTestSupport.h"
#include "Tests/Runtime/Particles/ParticleTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class ParticleMeshTest : public ParticleTest {
protected:
    // A quad of side `side` around the origin in the xy plane, as `subMeshes` sub-meshes of the
    // topology.
    Mesh& MakeQuad(int subMeshes = 1, int topology = kMeshTopologyTriangles, float side = 1.0f) {
        Mesh& mesh = *static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
        mesh.Reset();
        mesh.FinishLoad(kAwakeFromInstantiate);
        m_Objects.push_back(mesh.GetInstanceID());
        const float h = side * 0.5f;
        const Vector3f positions[4] = {{-h, -h, 0.0f}, {h, -h, 0.0f}, {h, h, 0.0f}, {-h, h, 0.0f}};
        mesh.SetVertices(positions, 4);
        mesh.SetSubMeshCount(size_t(subMeshes));
        const uint16_t triangles[6] = {0, 1, 2, 0, 2, 3};
        const uint16_t strip[4] = {0, 1, 3, 2};
        for (int s = 0; s < subMeshes; ++s) {
            if (topology == kMeshTopologyTriangleStrip) mesh.SetIndices(strip, 4, size_t(s), topology, Mesh::kIndices16Bit);
            else mesh.SetIndices(triangles, 6, size_t(s), topology, Mesh::kIndices16Bit);
        }
        return mesh;
    }
    // A mesh-mode system of `count` unmoving particles of size 0.5 at the origin, drawn with `mesh`.
    ParticleSystem& MeshSystem(Mesh& mesh, int count) {
        ParticleSystem& system = MakeSystem();
        ParticleSystemRenderer& renderer = *system.GetRenderer();
        renderer.GetSettings().renderMode = kParticleRenderMesh;
        renderer.SetMesh(0, &mesh);
        system.GetShapeModule().enabled = false;
        system.GetInitialModule().startSpeed.scalar = 0.0f;
        system.GetInitialModule().startSize.scalar = 0.5f;
        system.GetInitialModule().startRotation.scalar = 0.0f;
        system.GetInitialModule().startColor.maxColor = ColorRGBA32(60, 90, 120, 255);
        system.Emit(count);
        return system;
    }
    // A system emitting from `mesh` with the placement, its shape's cache built as at load.
    ParticleSystem& MeshShapeSystem(Mesh& mesh, int32_t placement) {
        ParticleSystem& system = MakeSystem();
        ShapeModule& shape = system.GetShapeModule();
        shape.enabled = true;
        shape.type = kShapeMesh;
        shape.placementMode = placement;
        shape.m_Mesh = &mesh;
        shape.AwakeFromLoad(system.GetSettings());
        return system;
    }
    // One frame of the system seen by an orthographic camera ten units wide; the pixels at the
    // given offsets from the centre, in tenths of the back buffer.
    std::vector<std::array<int, 4>> DrawAndRead(ParticleSystem& system, std::initializer_list<int> tenths) {
        std::vector<std::array<int, 4>> pixels;
        const ChannelBindingSet* channels = BeginAdditiveFrame();
        if (channels == nullptr) {
            ADD_FAILURE() << "no frame";
            return pixels;
        }
        ParticleSystemRenderer& renderer = *system.GetRenderer();
        ParticleCameraView camera;
        camera.orthographic = true;
        camera.farWidth = 10.0f;
        renderer.RenderParticles(system, camera, *channels, renderer.CountCombinedParticles(system));
        for (int t : tenths) pixels.push_back(ReadPixel(kBackBufferSize / 2 + kBackBufferSize * t / 10, kBackBufferSize / 2));
        EndProgramFrame();
        return pixels;
    }
};

TEST(ParticleMeshChoiceTest, MeshesSplitTheRandomRangeAndChunksKeepWithinTheBufferLimits) {
    const std::pair<float, int> choices[] = {{0.0f, 0}, {0.5f, 0}, {0.5001f, 1}, {0.9999f, 1}};
    for (const auto& [r, mesh] : choices) EXPECT_EQ(ChooseParticleMesh(r, 2), mesh) << r;
    EXPECT_EQ(ChooseParticleMesh(0.3f, 1), 0);

    struct Case {
        int32_t vertices, indices;
        size_t particles;
        std::vector<size_t> ends;
    };
    const Case cases[] = {{3000, 6000, 12, {5, 10, 12}}, {10, 33000, 3, {1, 2, 3}}, {20000, 30, 4, {3, 4}}};
    for (const Case& c : cases) {
        MeshStreamDescriptor mesh;
        mesh.vertexCount = c.vertices;
        mesh.indexCount = c.indices;
        const std::vector<int> meshOf(c.particles, 0);
        dynamic_array<size_t> ends(kMemTempAlloc);
        SplitMeshChunks(&mesh, meshOf.data(), c.particles, ends);
        EXPECT_EQ(std::vector<size_t>(ends.begin(), ends.end()), c.ends) << c.vertices << " " << c.indices;
    }
}

TEST_F(ParticleMeshTest, TheCacheKeepsUsableMeshesInFrontAndDropsADeletedOne) {
    ParticleSystemRenderer& renderer = *MakeSystem().GetRenderer();
    Mesh& strip = MakeQuad(1, kMeshTopologyTriangleStrip);
    Mesh& twoParts = MakeQuad(2);
    Mesh& quad = MakeQuad();
    renderer.SetMesh(1, &strip);
    renderer.SetMesh(2, &twoParts);
    renderer.SetMesh(3, &quad);
    ASSERT_EQ(renderer.GetCachedMesh(0), &strip);  // the empty first slot gives way
    EXPECT_EQ(renderer.GetCachedMesh(1), &quad);    // more than one sub-mesh: left out
    EXPECT_EQ(renderer.GetCachedMesh(2), nullptr);
    EXPECT_EQ(renderer.GetCachedIndices(0).size(), 6u);  // the strip as a triangle list
    EXPECT_EQ(renderer.GetCachedIndices(1).size(), 6u);

    Object::DestroySingleObject(&strip);
    EXPECT_EQ(renderer.GetCachedMesh(0), nullptr);
    EXPECT_EQ(renderer.GetCachedMesh(1), &quad);
}

// A loaded triangle list may end in part of a triangle, which no chunk can draw.
TEST_F(ParticleMeshTest, TheCacheKeepsOnlyWholeTrianglesOfALoadedMesh) {
    Mesh& quad = MakeQuad();
    std::vector<uint8_t> bytes = MeshBytes(quad);
    TypeTree tree;
    MeshTypeTree(quad, tree);
    const size_t indexCount = FieldOffsets(tree, bytes)["m_SubMeshes.Array.data.indexCount"];
    ASSERT_NE(indexCount, size_t(-1));
    Poke<uint32_t>(bytes, indexCount, 5);
    Mesh& loaded = MakeQuad();
    ReadMesh(loaded, bytes);
    ASSERT_EQ(loaded.GetSubMesh(0).indexCount, 5u);
    ParticleSystemRenderer& renderer = *MakeSystem().GetRenderer();
    renderer.SetMesh(0, &loaded);
    EXPECT_EQ(renderer.GetCachedIndices(0).size(), 3u);
}

TEST_F(ParticleMeshTest, InstanceVerticesAreScaledTurnedAndTintedAndAnUnknownLayoutWritesNothing) {
    Mesh& quad = MakeQuad();
    dynamic_array<uint16_t> indices(kMemTempAlloc);
    indices.resize(6);
    MeshStreamDescriptor mesh;
    ASSERT_TRUE(BuildMeshStreamDescriptor(quad, indices, mesh));
    Matrix4x4f rotation;
    rotation.SetTR(Vector3f(1.0f, 2.0f, 3.0f), Quaternionf());
    Matrix4x4f instance = rotation;
    for (int e = 0; e < 12; ++e) instance[e] *= 2.0f;
    struct Vertex {
        Vector3f position;
        ColorRGBA32 color;
        float uv[2];
    };
    static_assert(sizeof(Vertex) == 24);
    Vertex out[4];
    uint8_t* end = WriteMeshParticleVertices(mesh, ColorRGBA32(10, 20, 30, 40), instance, rotation, kMeshParticleChannelsPlain,
                                             reinterpret_cast<uint8_t*>(out));
    EXPECT_EQ(end, reinterpret_cast<uint8_t*>(out + 4));
    EXPECT_EQ(out[2].position, Vector3f(2.0f, 3.0f, 3.0f));
    EXPECT_EQ(out[0].color, ColorRGBA32(10, 20, 30, 40));  // a mesh without colours: white times c

    OrvexTest::LogCapture log;
    uint8_t* start = reinterpret_cast<uint8_t*>(out);
    EXPECT_EQ(WriteMeshParticleVertices(mesh, ColorRGBA32(), instance, rotation, 0x07, start), start);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Invalid normalTangentMask");
}

TEST_F(ParticleMeshTest, AMeshModeSystemDrawsEachParticleAsItsMeshScaledBySize) {
    ParticleSystem& system = MeshSystem(MakeQuad(), 1);
    const auto pixels = DrawAndRead(system, {0, 2, 3});
    ASSERT_EQ(pixels.size(), 3u);
    const std::array<int, 4>& centre = pixels[0];
    const std::array<int, 4>& inside = pixels[1];
    const std::array<int, 4>& outside = pixels[2];
    EXPECT_TRUE(PixelNear(centre, 60, 90, 120, 255)) << centre[0] << " " << centre[1] << " " << centre[2];
    EXPECT_TRUE(PixelNear(inside, 60, 90, 120, 255)) << inside[0] << " " << inside[1] << " " << inside[2];  // within the quarter-unit half size
    EXPECT_TRUE(PixelNear(outside, 0, 0, 0, 255)) << outside[0];
}

// A mesh reaching further from its pivot than a quad's corner is drawn within the renderer's box,
// its own particles' and those of a child drawn with its meshes: ten-unit quads at size 0.5 reach
// 2.5 units along x and y from each particle, far past the margin a quad of that size needs.
TEST_F(ParticleMeshTest, TheRenderersBoxHoldsMeshesThatReachPastAQuadsCorner) {
    ParticleSystem& root = MeshSystem(MakeQuad(1, kMeshTopologyTriangles, 10.0f), 1);
    GameObject& childObject = *CreateGameObject("Child", "Transform", nullptr);
    m_Objects.push_back(childObject.GetInstanceID());
    auto& child = *static_cast<ParticleSystem*>(AddComponent(childObject, kClassParticleSystem, nullptr, nullptr));
    DestroyObjectHighLevel(child.GetRenderer());
    childObject.GetTransformPtr()->SetParent(root.GetGameObject().GetTransformPtr());
    childObject.GetTransformPtr()->SetLocalPosition(Vector3f(20, 0, 0));
    child.GetShapeModule().enabled = false;
    child.GetInitialModule().startSpeed.scalar = 0.0f;
    child.GetInitialModule().startSize.scalar = 0.5f;
    child.GetInitialModule().startRotation.scalar = 0.0f;
    child.Emit(1);
    root.UpdateBounds();
    child.UpdateBounds();
    ASSERT_EQ(root.GetRenderer()->CountCombinedParticles(root), 2u);
    const AABB box = root.GetRenderer()->ComputeCombinedBounds(root);
    const Vector3f lo = box.m_Center - box.m_Extent, hi = box.m_Center + box.m_Extent;
    for (float x : {0.0f, 20.0f})
        for (const Vector3f corner : {Vector3f(x - 2.5f, -2.5f, 0.0f), Vector3f(x + 2.5f, 2.5f, 0.0f)})
            EXPECT_TRUE(corner.x >= lo.x && corner.x <= hi.x && corner.y >= lo.y && corner.y <= hi.y)
                << corner.x << ", " << corner.y << " outside " << lo.x << ".." << hi.x << ", " << lo.y << ".." << hi.y;
}

// A child system without a renderer of its own is drawn with its parent's meshes: every particle
// still turns about its own axis, a local-space child's axis turned into the world with it. Turned
// a quarter about the view axis the square quads face the camera; about an axis in their plane
// they would stand edge-on and draw nothing.
TEST_F(ParticleMeshTest, AChildSystemDrawnWithItsParentsMeshesTurnsEachParticleAboutItsOwnAxis) {
    auto particle = [](const Vector3f& axis) {
        ScriptParticle p{};
        p.axisOfRotation = axis;
        p.rotation = 1.5707964f;
        p.size = 3.0f;
        p.color = ColorRGBA32(60, 90, 120, 255);
        p.lifetime = p.startLifetime = 10.0f;
        return p;
    };
    ParticleSystem& root = MeshSystem(MakeQuad(), 0);
    ScriptParticle own = particle(Vector3f(0, 0, 1));
    root.SetParticles(&own, 1);
    GameObject& childObject = *CreateGameObject("Child", "Transform", nullptr);
    m_Objects.push_back(childObject.GetInstanceID());
    auto& child = *static_cast<ParticleSystem*>(AddComponent(childObject, kClassParticleSystem, nullptr, nullptr));
    // As a file can hold it: the renderer added with the system goes.
    DestroyObjectHighLevel(child.GetRenderer());
    Transform& childTransform = *childObject.GetTransformPtr();
    childTransform.SetParent(root.GetGameObject().GetTransformPtr());
    childTransform.SetLocalPosition(Vector3f(3, 0, 0));
    // A quarter turn about x takes the child's local y axis onto the view axis.
    childTransform.SetLocalRotation(Quaternionf(0.70710678f, 0.0f, 0.0f, 0.70710678f));
    ASSERT_TRUE(child.GetSettings().moveWithTransform);
    ScriptParticle childs = particle(Vector3f(0, 1, 0));
    child.SetParticles(&childs, 1);
    ASSERT_EQ(root.GetRenderer()->CountCombinedParticles(root), 2u);
    const auto pixels = DrawAndRead(root, {0, 3});
    ASSERT_EQ(pixels.size(), 2u);
    for (const std::array<int, 4>& pixel : pixels)
        EXPECT_TRUE(PixelNear(pixel, 60, 90, 120, 255)) << pixel[0] << " " << pixel[1] << " " << pixel[2];
}

// A cached mesh changed, emptied or destroyed under the renderer, or as large as a mesh gets: the
// draw reads only vertices the mesh has. A mesh whose cached indices name vertices it no longer
// has is not drawn, said once.
TEST_F(ParticleMeshTest, AMeshChangedUnderTheRendererIsDrawnOnlyWithinItsVertices) {
    struct Case {
        const char* name;
        void (*change)(Mesh& mesh, ParticleSystemRenderer& renderer);
        bool drawn;
        size_t logLines;
    };
    const Case cases[] = {
        {"shrunk below its cached indices",
         [](Mesh& mesh, ParticleSystemRenderer&) {
             mesh.Clear(true);
             const Vector3f three[3] = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}};
             mesh.SetVertices(three, 3);
             const uint16_t triangle[3] = {0, 1, 2};
             mesh.SetIndices(triangle, 3, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
         },
         false, 1},
        {"emptied", [](Mesh& mesh, ParticleSystemRenderer&) { mesh.Clear(false); }, false, 0},
        {"destroyed", [](Mesh& mesh, ParticleSystemRenderer&) { Object::DestroySingleObject(&mesh); }, false, 0},
        {"grown to the most vertices a mesh has",
         [](Mesh& mesh, ParticleSystemRenderer& renderer) {
             std::vector<Vector3f> positions(kMeshMaxVertexCount, Vector3f(-0.5f, -0.5f, 0.0f));
             positions[kMeshMaxVertexCount - 2] = Vector3f(0.5f, -0.5f, 0.0f);
             positions[kMeshMaxVertexCount - 1] = Vector3f(0.0f, 0.5f, 0.0f);
             mesh.SetVertices(positions.data(), positions.size());
             const uint16_t far[6] = {0, 1, 2, 0, uint16_t(kMeshMaxVertexCount - 2), uint16_t(kMeshMaxVertexCount - 1)};
             mesh.SetIndices(far, 6, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
             renderer.UpdateCachedMeshes();
         },
         true, 0},
    };
    // Three particles add up their colours.
    for (const Case& c : cases) {
        Mesh& mesh = MakeQuad();
        ParticleSystem& system = MeshSystem(mesh, 3);
        c.change(mesh, *system.GetRenderer());
        OrvexTest::LogCapture log;
        for (int frame = 0; frame < 2; ++frame) {
            const auto pixels = DrawAndRead(system, {0});
            ASSERT_EQ(pixels.size(), 1u) << c.name;
            const std::array<int, 4> expected = c.drawn ? std::array<int, 4>{180, 255, 255, 255} : std::array<int, 4>{0, 0, 0, 255};
            EXPECT_TRUE(PixelNear(pixels[0], expected[0], expected[1], expected[2], expected[3])) << c.name << " " << pixels[0][0];
        }
        EXPECT_EQ(log.Get().size(), c.logLines) << c.name;
    }
}

// Triangles with vertices of no number, among many, enter the shape's cache with no area: the
// area-ordered sort stays ordered and triangle emission keeps to the finite triangles.
TEST_F(ParticleMeshTest, AShapeMeshWithVerticesOfNoNumberSortsItsTrianglesAndEmitsFromTheOthers) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    Mesh& mesh = *static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    mesh.Reset();
    mesh.FinishLoad(kAwakeFromInstantiate);
    m_Objects.push_back(mesh.GetInstanceID());
    // A fan of 64 triangles of growing size; every third one touches a vertex of no number.
    std::vector<Vector3f> positions{{0.0f, 0.0f, 0.0f}};
    std::vector<uint16_t> indices;
    for (int t = 0; t < 64; ++t) {
        const float r = 1.0f + float(t % 7);
        positions.push_back(t % 3 == 0 ? Vector3f(nan, 0.0f, 0.0f) : Vector3f(r, float(t), 0.0f));
        positions.push_back(Vector3f(0.0f, float(t) + r, 0.0f));
        indices.insert(indices.end(), {0, uint16_t(positions.size() - 2), uint16_t(positions.size() - 1)});
    }
    mesh.SetVertices(positions.data(), positions.size());
    mesh.SetSubMeshCount(1);
    mesh.SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);

    ParticleSystem& system = MeshShapeSystem(mesh, kPlaceOnTriangle);
    const auto& triangles = system.GetShapeModule().GetTriangleCache();
    ASSERT_EQ(triangles.size(), 64u);
    for (size_t i = 0; i < triangles.size(); ++i) {
        EXPECT_FALSE(std::isnan(triangles[i].area)) << i;
        if (i > 0) {
            EXPECT_GE(triangles[i - 1].area, triangles[i].area) << i;
        }
    }
    system.GetInitialModule().startSpeed.scalar = 0.0f;
    system.Emit(200);
    const ParticleBuffer& particles = system.GetParticles();
    ASSERT_EQ(particles.GetParticleCount(), 200u);
    for (size_t i = 0; i < particles.GetParticleCount(); ++i) EXPECT_TRUE(std::isfinite(particles.position[i].x)) << i;
}

// The frame's job emits from the shape's cache of the mesh. A late-update script that changes
// the mesh while the jobs run had the cache rebuilt under the job (here, before it ran); the
// change now waits for the job, which emits from the mesh as the frame found it.
TEST_F(ParticleMeshTest, AShapeMeshAScriptChangesWhileTheJobsRunIsChangedAfterThem) {
    Mesh& mesh = MakeQuad();
    ParticleSystem& system = MeshShapeSystem(mesh, kPlaceOnVertex);
    system.GetInitialModule().startSpeed.scalar = 0.0f;
    system.GetEmissionModule().rate.scalar = 100.0f;
    system.Play(false);
    HeldWorker worker;
    ASSERT_TRUE(worker.Holding());
    ParticleSystem::BeginUpdateAll(0.1f);
    const Vector3f far[4] = {{99.5f, -0.5f, 0.0f}, {100.5f, -0.5f, 0.0f}, {100.5f, 0.5f, 0.0f}, {99.5f, 0.5f, 0.0f}};
    mesh.SetVertices(far, 4);
    ParticleSystem::SyncJobs();
    const ParticleBuffer& particles = system.GetParticles();
    ASSERT_GT(particles.GetParticleCount(), 0u);
    for (size_t i = 0; i < particles.GetParticleCount(); ++i) EXPECT_LT(particles.position[i].x, 1.0f) << i;
    ParticleSystem::EndUpdateAll();
    // The next frame emits from the mesh as it is now.
    Frame(0.1f);
    EXPECT_GT(particles.position[particles.GetParticleCount() - 1].x, 99.0f);
}

}}  // namespace ::ORVEX_FILE_ID
