// Draw records of mesh renderers: filled only while a draw needs nothing from the renderer, drawing
// what the renderer would, and never drawn from once what they copied has changed.
#include <gtest/gtest.h>

#include <functional>

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/GfxDevice/DrawRecord.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class DrawRecordTest : public DrawingTest {
protected:
    DrawRecord Fill(MeshRenderer& renderer) { return renderer.GetDrawRecord(); }
    // One frame drawing the renderer through its record; whether the left and right halves are lit.
    std::pair<bool, bool> DrawWithRecord(MeshRenderer& renderer, const DrawRecord& record) {
        RenderTexture& target = MakeTarget();
        const ChannelBindingSet* channels = BeginTargetFrame(target);
        BatchRenderer batch;
        batch.Add(&renderer, renderer.GetRendererType(), &record, 0, channels, renderer.GetWorldMatrix(),
                  renderer.GetTransformType());
        batch.Flush();
        const std::pair<bool, bool> lit{!PixelNear(ReadPixel(16, 32), 0, 0, 0, 255), !PixelNear(ReadPixel(48, 32), 0, 0, 0, 255)};
        EndTargetFrame();
        return lit;
    }
    void DrawOnce(MeshRenderer& renderer) {
        RenderTexture& target = MakeTarget();
        DrawRenderer(renderer, BeginTargetFrame(target));
        EndTargetFrame();
    }
};

TEST_F(DrawRecordTest, ARecordIsFilledOnlyOnceTheMeshBufferIsCurrentAndDrawsTheSubset) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
    MeshRenderer& renderer = MakeRenderer(mesh, Vector3f(0, 0, 0));
    // Before the first draw the scale is still to be checked and the buffer still to be sent.
    EXPECT_EQ(Fill(renderer).vbo, nullptr);
    DrawOnce(renderer);
    const DrawRecord record = Fill(renderer);
    ASSERT_NE(record.vbo, nullptr);
    EXPECT_EQ(record.indexCount, 6u);
    EXPECT_EQ(record.vertexCount, 4u);
    EXPECT_TRUE(IsDrawRecordCurrent(record, 0, kChannelMaskPosition | kChannelMaskNormal));
    // Another subset, or a pass needing a channel the buffer lacks, goes through the renderer.
    EXPECT_FALSE(IsDrawRecordCurrent(record, 1, kChannelMaskPosition));
    EXPECT_FALSE(IsDrawRecordCurrent(record, 0, kChannelMaskPosition | kChannelMaskColor));
    EXPECT_EQ(DrawWithRecord(renderer, record), std::make_pair(true, false));
}

// Each change after the record was filled makes the draw (and the listing of the renderer's
// materials) go through the renderer, which draws the changed state.
TEST_F(DrawRecordTest, AChangeAfterTheRecordWasFilledIsDrawnAsItStandsNow) {
    struct Case {
        const char* name;
        std::function<void(MeshRenderer&, Mesh&)> change;
        std::pair<bool, bool> lit;
    };
    const Case cases[] = {
        {"vertices moved",
         [](MeshRenderer&, Mesh& mesh) {
             const Vector3f right[4] = {{0.5f, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5f, 1, 0}};
             mesh.SetVertices(right, 4);
         },
         {false, true}},
        {"another mesh",
         [this](MeshRenderer& renderer, Mesh&) {
             renderer.SetSharedMesh(&MakeQuadMesh({{0.5f, 0.0f, 1.0f, 1.0f}}));
         },
         {false, true}},
        {"property block", [](MeshRenderer& renderer, Mesh&) { renderer.SetPropertyBlock(MaterialPropertyBlock(kMemTempAlloc)); },
         {true, false}},
        {"material set again", [](MeshRenderer& renderer, Mesh&) { renderer.SetMaterial(renderer.GetMaterial(0), 0); },
         {true, false}},
        {"non-uniform scale",
         [](MeshRenderer& renderer, Mesh&) {
             renderer.GetGameObjectPtr()->GetTransformPtr()->SetLocalScale(Vector3f(2, 1, 1));
             renderer.RefreshTransformInfo();
         },
         {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
        MeshRenderer& renderer = MakeRenderer(mesh, Vector3f(0, 0, 0));
        DrawOnce(renderer);
        const DrawRecord record = Fill(renderer);
        ASSERT_NE(record.vbo, nullptr);
        c.change(renderer, mesh);
        EXPECT_FALSE(IsDrawRecordCurrent(record, 0, kChannelMaskPosition));
        EXPECT_EQ(DrawWithRecord(renderer, record), c.lit);
    }
}

}}  // namespace ::ORVEX_FILE_ID
