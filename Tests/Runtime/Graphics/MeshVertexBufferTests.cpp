#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kSize = 64;

// A square from -0.5 to 0.5 in clip space, red on the left half of its vertices, as two
// triangles.
void FillSquare(Mesh& mesh) {
    const Vector3f positions[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    const ColorRGBA32 colors[4] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
    mesh.SetVertices(positions, 4);
    mesh.SetColors32(colors, 4);
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    mesh.SetIndices(indices, 6, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
}

// A colour target of its own, bound and cleared to black, with identity transforms.
class MeshDrawTest : public testing::Test {
protected:
    void SetUp() override {
        OrvexTest::StartTextureWorld();
        GfxDevice& device = GetGfxDevice();
        m_Color = device.CreateColorSurface(GfxDevice::IssueTextureId(), kSize, kSize, 1, 0, kTexDim2D,
                                            kRTFormatARGB32, 0);
        ASSERT_NE(m_Color, nullptr);
        device.InvalidateState();
        device.BeginFrame();
        RenderSurfaceHandle colors[1] = {m_Color};
        device.BindRenderTargets(1, colors, nullptr, 0, -1);
        device.SetViewport(0, 0, kSize, kSize);
        const Matrix4x4f identity;
        device.SetWorldMatrix(&identity[0]);
        device.SetViewMatrix(&identity[0]);
        device.SetProjectionMatrix(identity);
        RasterStateDesc raster;
        raster.cull = kCullOff;
        device.SetRasterState(device.CreateRasterState(raster));
        device.SetBlendState(device.CreateBlendState(BlendStateDesc()), 0.0f);
        const float black[4] = {0, 0, 0, 1};
        device.Clear(kGfxClearAll, black, 1.0f, 0);
    }
    void TearDown() override {
        GfxDevice& device = GetGfxDevice();
        device.EndFrame();
        if (m_Color == nullptr) return;
        // Destroying the active target switches back to the main context, with a warning.
        OrvexTest::LogCapture log;
        device.DestroySurface(m_Color);
    }
    std::array<int, 4> Probe(int x, int y) { return OrvexTest::ReadTextureTexel(m_Color->textureID, 0, x, y); }

    RenderSurfaceHandle m_Color = nullptr;
};

bool Near(const std::array<int, 4>& pixel, int r, int g, int b) {
    return std::abs(pixel[0] - r) <= 2 && std::abs(pixel[1] - g) <= 2 && std::abs(pixel[2] - b) <= 2;
}

ChannelBindingSet PositionAndColor() {
    ChannelBindingSet channels;
    channels.Bind(kShaderChannelVertex, 1);
    channels.Bind(kShaderChannelColor, 2);
    return channels;
}

TEST_F(MeshDrawTest, VertexBufferUploadsAndDraws) {
    Mesh mesh(kMemDefault);
    FillSquare(mesh);
    VBO* vbo = mesh.GetSharedVBO(kChannelMaskPosition | kChannelMaskColor);
    ASSERT_NE(vbo, nullptr);
    const SubMesh& sub = mesh.GetSubMesh(0);
    vbo->DrawIndexed(PositionAndColor(), sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
    EXPECT_TRUE(Near(Probe(32, 32), 255, 0, 0));
    EXPECT_TRUE(Near(Probe(4, 4), 0, 0, 0));
}

TEST_F(MeshDrawTest, EditsReachTheUploadedBufferAtTheNextRequest) {
    Mesh mesh(kMemDefault);
    FillSquare(mesh);
    VBO* vbo = mesh.GetSharedVBO(kChannelMaskPosition | kChannelMaskColor);
    ASSERT_NE(vbo, nullptr);
    const ColorRGBA32 green[4] = {{0, 255, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}};
    mesh.SetColors32(green, 4);
    EXPECT_EQ(mesh.GetSharedVBO(kChannelMaskPosition | kChannelMaskColor), vbo);
    const SubMesh& sub = mesh.GetSubMesh(0);
    vbo->DrawIndexed(PositionAndColor(), sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
    EXPECT_TRUE(Near(Probe(32, 32), 0, 255, 0));
}

TEST_F(MeshDrawTest, UnreadableMeshGivesBackSystemMemoryAfterUpload) {
    Mesh mesh(kMemDefault);
    FillSquare(mesh);
    mesh.UploadMeshData(true);
    EXPECT_FALSE(mesh.CanAccess());
    EXPECT_EQ(mesh.GetVertexData().GetDataPtr(), nullptr);
    EXPECT_EQ(mesh.GetVertexCount(), 4u);
    EXPECT_EQ(mesh.GetTotalIndexCount(), 0u);
    const SubMesh& sub = mesh.GetSubMesh(0);
    VBO* vbo = mesh.GetSharedVBO(kChannelMaskPosition | kChannelMaskColor);
    ASSERT_NE(vbo, nullptr);
    vbo->DrawIndexed(PositionAndColor(), sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
    EXPECT_TRUE(Near(Probe(32, 32), 255, 0, 0));
}

// The indices went to the GPU: an engine caller's new indices are refused with an error, and
// the sub-mesh keeps drawing what was uploaded.
TEST_F(MeshDrawTest, UnreadableMeshRefusesNewIndicesOnceTheyAreReleased) {
    Mesh mesh(kMemDefault);
    FillSquare(mesh);
    mesh.UploadMeshData(true);
    ASSERT_EQ(mesh.GetTotalIndexCount(), 0u);
    const uint16_t more[9] = {0, 1, 2, 0, 2, 3, 1, 2, 3};
    OrvexTest::LogCapture log;
    EXPECT_FALSE(mesh.SetIndices(more, 9, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit));
    EXPECT_FALSE(log.Get().empty());
    mesh.SetSubMeshCount(2);
    EXPECT_FALSE(mesh.SetIndices(more, 3, 1, kMeshTopologyTriangles, Mesh::kIndices16Bit));
    const SubMesh& sub = mesh.GetSubMesh(0);
    EXPECT_EQ(sub.indexCount, 6u);
    VBO* vbo = mesh.GetSharedVBO(kChannelMaskPosition | kChannelMaskColor);
    ASSERT_NE(vbo, nullptr);
    vbo->DrawIndexed(PositionAndColor(), sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
    EXPECT_TRUE(Near(Probe(32, 32), 255, 0, 0));
}

// Its positions went to the GPU: a sub-mesh count a script raises must not measure the mesh and its
// sub-meshes again over positions it no longer has, which shrank them to nothing and culled it.
TEST_F(MeshDrawTest, UnreadableMeshKeepsItsBoundsWhenItsSubMeshCountGrows) {
    Mesh mesh(kMemDefault);
    FillSquare(mesh);
    mesh.UploadMeshData(true);
    ASSERT_EQ(mesh.GetVertexData().GetDataPtr(), nullptr);
    mesh.SetSubMeshCount(2);
    EXPECT_EQ(mesh.GetBounds().m_Extent, Vector3f(0.5f, 0.5f, 0));
    EXPECT_EQ(mesh.GetSubMesh(0).localAABB.m_Extent, Vector3f(0.5f, 0.5f, 0));
    EXPECT_EQ(mesh.GetSubMesh(1).localAABB.m_Extent, Vector3f());
}

// Drawn once, then marked dynamic and uploaded as no longer readable with the colours it lacked:
// small dynamic data draws from memory, but the buffer still named its first upload's GL buffer,
// so the mesh freed the vertices the buffer draws from, and vanished with an error.
TEST_F(MeshDrawTest, MeshMarkedDynamicAfterItsFirstDrawKeepsWhatItDrawsFrom) {
    Mesh mesh(kMemDefault);
    const Vector3f positions[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh.SetVertices(positions, 4);
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    mesh.SetIndices(indices, 6, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    ASSERT_NE(mesh.GetSharedVBO(kChannelMaskPosition), nullptr);
    mesh.MarkDynamic();
    mesh.UploadMeshData(true);
    OrvexTest::LogCapture log;
    VBO* vbo = mesh.GetSharedVBO(kChannelMaskPosition | kChannelMaskColor);
    ASSERT_NE(vbo, nullptr);
    const SubMesh& sub = mesh.GetSubMesh(0);
    vbo->DrawIndexed(PositionAndColor(), sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    EXPECT_TRUE(Near(Probe(32, 32), 255, 255, 255));  // the white it was given as it went up
}

// A level's mesh gave its vertices and indices to the GPU, where alone they live; a script lowering
// its sub-mesh count cut its indices and the next draw deleted the buffer with them: the mesh
// vanished, took no triangles set later, and copied as an empty mesh with a load error.
TEST_F(MeshDrawTest, UnreadableMeshKeepsItsVerticesWhenItsSubMeshCountDrops) {
    struct Case {
        const char* what;
        size_t lowered;
        bool dynamic;  // drawn, then made dynamic: small dynamic vertices stay in memory, the indices go
    } cases[] = {{"lowered to one", 1, false},
                 {"lowered to none, then triangles set again", 0, false},
                 {"dynamic, lowered to one", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float black[4] = {0, 0, 0, 1};
        GetGfxDevice().Clear(kGfxClearAll, black, 1.0f, 0);
        Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
        FillSquare(*mesh);
        const uint16_t lower[3] = {0, 1, 2}, upper[3] = {0, 2, 3};
        mesh->SetSubMeshCount(2);
        mesh->SetIndices(lower, 3, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
        mesh->SetIndices(upper, 3, 1, kMeshTopologyTriangles, Mesh::kIndices16Bit);
        if (c.dynamic) {
            ASSERT_NE(mesh->GetSharedVBO(kChannelMaskPosition | kChannelMaskColor), nullptr);
            mesh->MarkDynamic();
            const Vector3f positions[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
            mesh->SetVertices(positions, 4);
        }
        mesh->UploadMeshData(true);
        ASSERT_EQ(mesh->GetVertexData().GetDataPtr() != nullptr, c.dynamic);
        ASSERT_EQ(mesh->GetTotalIndexCount(), 0u);
        mesh->SetSubMeshCount(c.lowered);
        mesh->GetSharedVBO(kChannelMaskPosition | kChannelMaskColor);
        if (c.lowered == 0) {
            mesh->SetSubMeshCount(1);
            ASSERT_TRUE(mesh->HoldsIndices());
            ASSERT_TRUE(mesh->SetIndices(lower, 3, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit));
        }
        VBO* vbo = mesh->GetSharedVBO(kChannelMaskPosition | kChannelMaskColor);
        ASSERT_NE(vbo, nullptr);
        const SubMesh& sub = mesh->GetSubMesh(0);
        vbo->DrawIndexed(PositionAndColor(), sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
        EXPECT_TRUE(Near(Probe(44, 20), 255, 0, 0));
        EXPECT_TRUE(Near(Probe(20, 44), 0, 0, 0));
        OrvexTest::LogCapture log;
        Mesh* copy = static_cast<Mesh*>(CloneObject(*mesh));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
        EXPECT_EQ(copy->GetVertexCount(), 4u);
        EXPECT_EQ(copy->GetSubMeshCount(), 1u);
        EXPECT_EQ(copy->GetSubMesh(0).indexCount, 3u);
        Object::DestroySingleObject(copy);
        Object::DestroySingleObject(mesh);
    }
}

// A level's mesh gave its data to the GPU; the copy a script makes of it (Object.Instantiate)
// takes them from what the mesh kept for a lost context, and draws the same square.
TEST_F(MeshDrawTest, CopyOfAnUnreadableMeshDrawsWhatTheSourceDraws) {
    Mesh* shared = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    FillSquare(*shared);
    shared->SetName("Level");
    shared->UploadMeshData(true);
    ASSERT_EQ(shared->GetVertexData().GetDataPtr(), nullptr);
    ASSERT_EQ(shared->GetTotalIndexCount(), 0u);
    OrvexTest::LogCapture log;
    Mesh* copy = static_cast<Mesh*>(CloneObject(*shared));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    EXPECT_FALSE(copy->CanAccess());
    EXPECT_EQ(copy->GetVertexCount(), 4u);
    EXPECT_EQ(copy->GetBounds().m_Extent, Vector3f(0.5f, 0.5f, 0));
    const SubMesh& sub = copy->GetSubMesh(0);
    EXPECT_EQ(sub.indexCount, 6u);
    VBO* vbo = copy->GetSharedVBO(kChannelMaskPosition | kChannelMaskColor);
    ASSERT_NE(vbo, nullptr);
    vbo->DrawIndexed(PositionAndColor(), sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
    EXPECT_TRUE(Near(Probe(32, 32), 255, 0, 0));
    // The source still holds its kept data: a second copy is the same.
    Mesh* second = static_cast<Mesh*>(CloneObject(*shared));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetSubMesh(0).indexCount, 6u);
    EXPECT_EQ(shared->GetVertexData().GetDataPtr(), nullptr);
    EXPECT_EQ(shared->GetTotalIndexCount(), 0u);
    Object::DestroySingleObject(second);
    Object::DestroySingleObject(copy);
    Object::DestroySingleObject(shared);
}

// Its indices went to the GPU too: a sub-mesh a script adds starts where the uploaded ones end, not
// at the start of the emptied buffer, where it overlapped them and a copy refused the mesh.
TEST_F(MeshDrawTest, SubMeshesAddedToAnUnreadableMeshFollowTheUploadedOnes) {
    Mesh* shared = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    FillSquare(*shared);
    shared->UploadMeshData(true);
    ASSERT_EQ(shared->GetTotalIndexCount(), 0u);
    shared->SetSubMeshCount(3);
    EXPECT_EQ(shared->GetSubMesh(1).firstByte, 12u);
    EXPECT_EQ(shared->GetSubMesh(2).firstByte, 12u);
    OrvexTest::LogCapture log;
    Mesh* copy = static_cast<Mesh*>(CloneObject(*shared));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    ASSERT_EQ(copy->GetSubMeshCount(), 3u);
    const SubMesh& sub = copy->GetSubMesh(0);
    EXPECT_EQ(sub.indexCount, 6u);
    VBO* vbo = copy->GetSharedVBO(kChannelMaskPosition | kChannelMaskColor);
    ASSERT_NE(vbo, nullptr);
    vbo->DrawIndexed(PositionAndColor(), sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
    EXPECT_TRUE(Near(Probe(32, 32), 255, 0, 0));
    Object::DestroySingleObject(copy);
    Object::DestroySingleObject(shared);
}

// What an unreadable mesh kept of its uploaded data goes with a Clear: a copy made afterwards took
// the old indices back into a mesh with no vertices, and was refused.
TEST_F(MeshDrawTest, ClearingAnUnreadableMeshDropsWhatItKeptOfItsData) {
    for (const bool keepLayout : {false, true}) {
        SCOPED_TRACE(keepLayout);
        Mesh* shared = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
        FillSquare(*shared);
        shared->UploadMeshData(true);
        shared->Clear(keepLayout);
        OrvexTest::LogCapture log;
        Mesh* copy = static_cast<Mesh*>(CloneObject(*shared));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
        EXPECT_EQ(copy->GetVertexCount(), 0u);
        EXPECT_EQ(copy->GetSubMeshCount(), 1u);
        EXPECT_EQ(copy->GetSubMesh(0).indexCount, 0u);
        EXPECT_EQ(copy->GetTotalIndexCount(), 0u);
        EXPECT_EQ(copy->GetSharedVBO(kChannelMaskPosition), nullptr);
        EXPECT_EQ(shared->GetSharedVBO(kChannelMaskPosition), nullptr);
        Object::DestroySingleObject(copy);
        Object::DestroySingleObject(shared);
    }
}

TEST(MeshInstances, OneCopyPerOwnerNamedAfterTheSource) {
    OrvexTest::StartTextureWorld();
    Mesh* shared = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    Mesh* owner = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    ASSERT_NE(shared, nullptr);
    FillSquare(*shared);
    shared->SetName("Square");
    Mesh* instance = Mesh::InstantiateForOwner(shared, *owner);
    ASSERT_NE(instance, shared);
    EXPECT_STREQ(instance->GetName(), "Square Instance");
    EXPECT_EQ(instance->GetOwner(), owner->GetInstanceID());
    EXPECT_EQ(instance->GetVertexCount(), 4u);
    EXPECT_EQ(instance->GetTotalIndexCount(), 6u);
    EXPECT_EQ(Mesh::InstantiateForOwner(instance, *owner), instance);
    EXPECT_NE(instance->GetMeshNumber(), 0);
    EXPECT_NE(instance->GetMeshNumber(), shared->GetMeshNumber());
    Object::DestroySingleObject(instance);
    Object::DestroySingleObject(owner);
    Object::DestroySingleObject(shared);
}

// A copy is read back as a stored mesh is, which refuses an unknown topology: setting one would
// have left every copy of the mesh (MeshFilter.mesh among them) empty.
TEST(MeshInstances, UnknownTopologyIsRefusedSoCopiesKeepTheMesh) {
    OrvexTest::StartTextureWorld();
    Mesh* shared = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    Mesh* owner = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    FillSquare(*shared);
    const uint32_t triangle[3] = {0, 1, 2};
    for (const int topology : {-1, int(kMeshTopologyCount), 99}) {
        OrvexTest::LogCapture log;
        EXPECT_FALSE(shared->SetIndices(triangle, 3, 0, topology, Mesh::kIndicesFromScript)) << topology;
        ASSERT_EQ(log.Get().size(), 1u) << topology;
        EXPECT_EQ(log.Get()[0].message, "Failed setting triangles. The topology is unknown.");
    }
    EXPECT_EQ(shared->GetSubMesh(0).topology, kMeshTopologyTriangles);
    EXPECT_EQ(shared->GetTotalIndexCount(), 6u);
    OrvexTest::LogCapture log;
    Mesh* instance = Mesh::InstantiateForOwner(shared, *owner);
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(instance->GetVertexCount(), 4u);
    EXPECT_EQ(instance->GetTotalIndexCount(), 6u);
    Object::DestroySingleObject(instance);
    Object::DestroySingleObject(owner);
    Object::DestroySingleObject(shared);
}

}}  // namespace ::ORVEX_FILE_ID
