// Mesh renderers batched through the device: many small meshes draw the same frame in fewer draw
// calls with the batch statistics counted, long runs are split below the staged index limit, and
// a batch opened inside another is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Runtime/GfxDevice/VertexData.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr int kMeshes = kColumns * kRows;
constexpr float kCellWidth = 1.0f / kColumns;
constexpr float kCellHeight = 1.0f / kRows;

// The quad of cell i, covering its lower-left quarter.
QuadRect CellQuad(int i) {
    const float x = float(i % kColumns) * kCellWidth, y = float(i / kColumns) * kCellHeight;
    return {x, y, x + kCellWidth * 0.5f, y + kCellHeight * 0.5f};
}

std::vector<uint8_t> ReadFrame() {
    std::vector<uint8_t> pixels(size_t(kBackBufferSize) * kBackBufferSize * 4);
    gGL.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gGL.ReadPixels(0, 0, kBackBufferSize, kBackBufferSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Bytes that differ by more than the probe tolerance.
size_t CountDifferences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t differences = 0;
    for (size_t i = 0; i < a.size(); ++i) differences += std::abs(int(a[i]) - int(b[i])) > 2;
    return differences;
}

size_t CountLit(const std::vector<uint8_t>& frame) {
    size_t lit = 0;
    for (size_t i = 0; i < frame.size(); i += 4) lit += frame[i] > 128;
    return lit;
}

struct BatchCounts {
    int calls, batches, batchedDraws, batchedTris, batchedVerts;
    bool operator==(const BatchCounts&) const = default;
};

BatchCounts CurrentCounts() {
    const GfxDeviceStats::DrawStats& draws = GetGfxDevice().GetFrameStats().GetDrawStats();
    return {draws.calls, draws.batches, draws.calledBatches, draws.batchedTris, draws.batchedVerts};
}

BatchCounts CountsSince(const BatchCounts& before) {
    const BatchCounts now = CurrentCounts();
    return {now.calls - before.calls, now.batches - before.batches, now.batchedDraws - before.batchedDraws,
            now.batchedTris - before.batchedTris, now.batchedVerts - before.batchedVerts};
}

class MeshBatchingTest : public DrawingTest {
protected:
    // The frame of the renderers drawn one by one, then through the batch renderer; the counts
    // of the batched frame.
    BatchCounts DrawBothWays(const std::vector<MeshRenderer*>& renderers, std::vector<uint8_t>& unbatched,
                             std::vector<uint8_t>& batched) {
        RenderTexture& target = MakeTarget();
        const ChannelBindingSet* channels = BeginTargetFrame(target);
        const int before = DrawCalls();
        for (MeshRenderer* renderer : renderers) {
            GetGfxDevice().SetWorldMatrixAndTransformType(renderer->GetWorldMatrix().m_Data,
                                                          renderer->GetTransformType());
            renderer->Render(renderer->GetSubsetIndex(0), *channels);
        }
        EXPECT_EQ(DrawCalls() - before, int(renderers.size()));
        unbatched = ReadFrame();
        EndTargetFrame();

        channels = BeginTargetFrame(target);
        const BatchCounts start = CurrentCounts();
        BatchRenderer batch;
        for (MeshRenderer* renderer : renderers)
            batch.Add(renderer, renderer->GetSubsetIndex(0), channels, renderer->GetWorldMatrix(),
                      renderer->GetTransformType());
        batch.Flush();
        const BatchCounts counts = CountsSince(start);
        batched = ReadFrame();
        EndTargetFrame();
        return counts;
    }
};

// The submesh's two triangles as one quad (a b c d).
void MakeSubMeshAQuad(Mesh& mesh, int subMesh) {
    const uint16_t b = uint16_t(4 * subMesh);
    const uint16_t quad[4] = {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 3)};
    mesh.SetIndices(quad, 4, subMesh, kMeshTopologyQuads, Mesh::kIndices16Bit);
}

// Forty renderers over one vertex buffer: the submeshes of one statically batched mesh (one staged
// index list), and forty instances of one small mesh moved into one dynamic chunk (the one at the
// origin copied as it is); as triangles and as quads, which batches draw as triangles.
TEST_F(MeshBatchingTest, FortySmallMeshesDrawTheSameFrameInOneBatchWithItsCounts) {
    for (const bool quads : {false, true})
        for (const bool shared : {true, false}) {
            SCOPED_TRACE(std::string(shared ? "shared buffer" : "chunk") + (quads ? ", quads" : ", triangles"));
            std::vector<MeshRenderer*> renderers;
            if (shared) {
                std::vector<QuadRect> rects;
                for (int i = 0; i < kMeshes; ++i) rects.push_back(CellQuad(i));
                Mesh& mesh = MakeQuadMesh(rects);
                for (int i = 0; quads && i < kMeshes; ++i) MakeSubMeshAQuad(mesh, i);
                for (int i = 0; i < kMeshes; ++i) {
                    MeshRenderer& renderer = MakeRenderer(mesh, Vector3f(0, 0, 0));
                    renderer.SetSubsetIndex(0, i);
                    renderer.RefreshTransformInfo();
                    renderers.push_back(&renderer);
                }
            } else {
                Mesh& mesh = MakeQuadMesh({CellQuad(0)});
                if (quads) MakeSubMeshAQuad(mesh, 0);
                for (int i = 0; i < kMeshes; ++i) {
                    const QuadRect cell = CellQuad(i);
                    renderers.push_back(&MakeRenderer(mesh, Vector3f(cell.x0, cell.y0, 0)));
                }
            }
            std::vector<uint8_t> unbatched, batched;
            const BatchCounts counts = DrawBothWays(renderers, unbatched, batched);
            EXPECT_EQ(counts, (BatchCounts{1, 1, kMeshes, kMeshes * 2, kMeshes * 4}));
            EXPECT_EQ(CountDifferences(batched, unbatched), 0u);
            // Every quad is a quarter of its cell.
            EXPECT_EQ(CountLit(unbatched), size_t(kBackBufferSize * kBackBufferSize / 4));
        }
}


// A mesh that is not readable gives its vertices up to the GPU after upload (on the 3.0 device it
// keeps its indices): its instances are drawn one by one, the same as batched ones would look.
TEST_F(MeshBatchingTest, InstancesOfAnUnreadableMeshAreDrawnOneByOne) {
    Mesh& mesh = MakeQuadMesh({CellQuad(0)});
    mesh.UploadMeshData(true);
    ASSERT_EQ(mesh.GetVertexData().GetDataPtr(), nullptr);
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < kMeshes; ++i) {
        const QuadRect cell = CellQuad(i);
        renderers.push_back(&MakeRenderer(mesh, Vector3f(cell.x0, cell.y0, 0)));
    }
    std::vector<uint8_t> unbatched, batched;
    const BatchCounts counts = DrawBothWays(renderers, unbatched, batched);
    EXPECT_EQ(counts, (BatchCounts{kMeshes, 0, 0, 0, 0}));
    EXPECT_EQ(CountDifferences(batched, unbatched), 0u);
    EXPECT_EQ(CountLit(batched), size_t(kBackBufferSize * kBackBufferSize / 4));
}

// The copy a script makes of such a mesh (Object.Instantiate) takes its vertices back from what
// the source kept: it draws the same quads.
TEST_F(MeshBatchingTest, ACopyOfAnUnreadableMeshDrawsTheSameFrame) {
    Mesh& mesh = MakeQuadMesh({{0.25f, 0.25f, 0.75f, 0.5f}});
    mesh.UploadMeshData(true);
    ASSERT_EQ(mesh.GetVertexData().GetDataPtr(), nullptr);
    LogCapture log;
    Mesh* copy = static_cast<Mesh*>(CloneObject(mesh));
    ASSERT_NE(copy, nullptr);
    KeepForCleanup(*copy);
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(mesh.GetVertexData().GetDataPtr(), nullptr);
    EXPECT_FALSE(copy->CanAccess());
    std::vector<uint8_t> source, copied, batched;
    DrawBothWays({&MakeRenderer(mesh, Vector3f(0, 0, 0))}, source, batched);
    DrawBothWays({&MakeRenderer(*copy, Vector3f(0, 0, 0))}, copied, batched);
    EXPECT_EQ(CountLit(source), size_t(kBackBufferSize * kBackBufferSize / 8));
    EXPECT_EQ(CountDifferences(copied, source), 0u);
}

// Four submeshes of 18,000 indices each (one quad drawn over and over) pass the 49,152 staged
// indices together: the run is cut into two batches of two, each within the limit.
TEST_F(MeshBatchingTest, ARunPastTheStagedIndexLimitIsSplitIntoBatchesThatFit) {
    constexpr int kRepeats = 3000;
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.25f, 0.25f},
                               {0.25f, 0.25f, 0.5f, 0.5f},
                               {0.5f, 0.5f, 0.75f, 0.75f},
                               {0.75f, 0.75f, 1.0f, 1.0f}});
    for (int sub = 0; sub < 4; ++sub) {
        const uint16_t b = uint16_t(4 * sub);
        const uint16_t quad[6] = {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3)};
        std::vector<uint16_t> indices;
        for (int r = 0; r < kRepeats; ++r) indices.insert(indices.end(), quad, quad + 6);
        mesh.SetIndices(indices.data(), uint32_t(indices.size()), sub, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    }
    ASSERT_GT(4 * 6 * kRepeats, GfxDevice::GetSharedBufferBatchIndexLimit());
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 4; ++i) {
        MeshRenderer& renderer = MakeRenderer(mesh, Vector3f(0, 0, 0));
        renderer.SetSubsetIndex(0, i);
        renderer.RefreshTransformInfo();
        renderers.push_back(&renderer);
    }
    LogCapture log;
    std::vector<uint8_t> unbatched, batched;
    const BatchCounts counts = DrawBothWays(renderers, unbatched, batched);
    EXPECT_EQ(counts, (BatchCounts{2, 2, 4, 4 * 2 * kRepeats, 4 * 4}));
    EXPECT_TRUE(log.Get().empty());  // the caller split the run: the device refused nothing
    EXPECT_EQ(CountDifferences(batched, unbatched), 0u);
    EXPECT_EQ(CountLit(unbatched), size_t(4 * 16 * 16));
}

// The device itself never stages past its buffer: a mesh that would pass the limit is refused
// with an error and the batch draws what it held.
TEST_F(MeshBatchingTest, TheDeviceRefusesAMeshThatWouldPassTheStagedIndexLimit) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 0.5f}, {0.5f, 0.5f, 1.0f, 1.0f}});
    const uint32_t limit = uint32_t(GfxDevice::GetSharedBufferBatchIndexLimit());
    // The first quad over and over, three short of the limit.
    static const uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
    std::vector<uint16_t> many(limit - 3);
    for (size_t i = 0; i < many.size(); ++i) many[i] = quad[i % 6];
    RenderTexture& target = MakeTarget();
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    GfxDevice& device = GetGfxDevice();
    VBO* vbo = mesh.GetSharedVBO(channels->usedSources);
    ASSERT_NE(vbo, nullptr);
    const uint16_t* second = reinterpret_cast<const uint16_t*>(mesh.GetIndexBuffer().data()) + 6;
    const BatchCounts start = CurrentCounts();
    LogCapture log;
    ASSERT_TRUE(device.BeginSharedBufferBatch(*channels, kPrimitiveTriangles));
    EXPECT_EQ(device.AddSharedBufferBatchMesh(0, 4, many.data(), 0, uint32_t(many.size())), 1);
    EXPECT_EQ(device.AddSharedBufferBatchMesh(4, 4, second, 0, 6), 1);
    EXPECT_EQ(log.Get().size(), 1u);
    const Matrix4x4f identity;
    device.EndSharedBufferBatch(*vbo, identity.m_Data, 0, channels->usedSources);
    EXPECT_EQ(CountsSince(start), (BatchCounts{1, 1, 1, int(many.size() / 3), 4}));
    EXPECT_TRUE(PixelNear(ReadPixel(16, 16), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 48), 0, 0, 0, 255));
    EndTargetFrame();
}

// A Begin while a batch is open is refused with an error and draws nothing; the open batch
// goes on and draws alone. Add and End with no batch open do nothing.
TEST_F(MeshBatchingTest, ABatchOpenedInsideAnotherIsRefusedAndDrawsNothing) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 0.5f}, {0.5f, 0.5f, 1.0f, 1.0f}});
    RenderTexture& target = MakeTarget();
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    GfxDevice& device = GetGfxDevice();
    VBO* vbo = mesh.GetSharedVBO(channels->usedSources);
    ASSERT_NE(vbo, nullptr);
    const uint16_t* indices = reinterpret_cast<const uint16_t*>(mesh.GetIndexBuffer().data());
    const Matrix4x4f identity;
    const BatchCounts start = CurrentCounts();
    LogCapture log;
    ASSERT_TRUE(device.BeginSharedBufferBatch(*channels, kPrimitiveTriangles));
    EXPECT_FALSE(device.BeginSharedBufferBatch(*channels, kPrimitiveTriangles));
    EXPECT_FALSE(device.BeginChunkBatch(*channels, kChannelMaskPosition | kChannelMaskNormal, 4, 6, kPrimitiveTriangles));
    EXPECT_EQ(log.Get().size(), 2u);
    for (const LoggedMessage& message : log.Get()) EXPECT_EQ(message.mode, kLogModeError);
    EXPECT_FALSE(device.GetDynamicVBO().IsChunkLent());
    EXPECT_EQ(device.AddSharedBufferBatchMesh(0, 4, indices, 0, 6), 1);
    device.EndChunkBatch(0);  // not the open kind
    device.EndSharedBufferBatch(*vbo, identity.m_Data, 0, channels->usedSources);
    EXPECT_EQ(CountsSince(start), (BatchCounts{1, 1, 1, 2, 4}));

    EXPECT_EQ(device.AddSharedBufferBatchMesh(4, 4, indices, 12, 6), 0);
    device.EndSharedBufferBatch(*vbo, identity.m_Data, 0, channels->usedSources);
    EXPECT_EQ(CountsSince(start), (BatchCounts{1, 1, 1, 2, 4}));
    EXPECT_TRUE(PixelNear(ReadPixel(16, 16), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 48), 0, 0, 0, 255));
    EndTargetFrame();
}

TEST(BatchIndexCounts, QuadsBecomeTrianglesAndStripsPayForTheirJoints) {
    struct Case {
        uint32_t staged, indices;
        int primitive;
        uint32_t expected;
    };
    const Case cases[] = {
        {0, 6, kPrimitiveTriangles, 6},  {10, 6, kPrimitiveTriangles, 6},
        {0, 8, kPrimitiveQuads, 12},     {0, 4, kPrimitiveTriangleStripDeprecated, 4},
        {0, 5, kPrimitiveTriangleStripDeprecated, 6}, {4, 5, kPrimitiveTriangleStripDeprecated, 8},
        {4, 0, kPrimitiveTriangleStripDeprecated, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GfxDevice::GetBatchedIndexCount(c.staged, c.indices, c.primitive), c.expected)
            << c.staged << " " << c.indices << " " << c.primitive;
}

}}  // namespace ::ORVEX_FILE_ID
