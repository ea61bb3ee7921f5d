// Canvases batching and drawing their UI renderers: record order, masks, batches and the batched
// mesh, alpha, nesting, the overlay rectangle, the hooks and the pixels on the test device.
#include <gtest/gtest.h>

#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/IMGUI/Canvas/CanvasTestWorld.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Sub-mesh n belongs to batch n, so the number passed here is also the index into the batch
// output's materials. The canvas must have been prepared first, as that is what builds the mesh.
std::vector<uint32_t> SubMeshIndices(const UI::Canvas& canvas, size_t subMesh) {
    std::vector<uint32_t> indices;
    GetBatchedMesh(canvas.GetBatches())->GetIndices(indices, subMesh);
    return indices;
}

std::vector<ColorRGBA32> MeshColors(const UI::Canvas& canvas) {
    Mesh* mesh = GetBatchedMesh(canvas.GetBatches());
    // GetColors32 writes through a bare pointer, so the vector needs its full size beforehand.
    // With four vertices to a quad, entry 4 is the first corner of the second quad.
    std::vector<ColorRGBA32> colors(mesh->GetVertexCount());
    mesh->GetColors32(colors.data());
    return colors;
}

// The renderer behind each record, with its stencil mode, in record order.
std::vector<std::pair<const UI::UIRenderer*, int>> RecordOrder(UI::Canvas& canvas,
                                                               const std::vector<const UI::UIRenderer*>& renderers) {
    // Slots carry the record's index, so the result follows the canvas's order and not that of the
    // list passed in. A mask fills two places, one from its main slot and one from its end slot. A
    // record that no listed renderer claims stays {nullptr, 0} and makes the comparison in the
    // test fail.
    std::vector<std::pair<const UI::UIRenderer*, int>> order(canvas.GetRenderData().records.size());
    for (const UI::UIRenderer* renderer : renderers)
        for (const UI::CanvasRecordSlot* slot : {&renderer->GetMainSlot(), &renderer->GetMaskEndSlot()})
            if (slot->InUse()) order[size_t(slot->index)] = {renderer, canvas.GetRenderData().records[size_t(slot->index)].stencilMode};
    return order;
}

class CanvasBatching : public CanvasTest {};

TEST_F(CanvasBatching, SeparateQuadsGroupByMaterialAndOverlappingOnesKeepTheirOrder) {
    GameObject& root = MakeObject("canvas");
    UI::Canvas& canvas = AddCanvas(root);
    // m_Low, m_High, m_Low side by side: one layer, the two m_Low quads first.
    AddRenderer(MakeObject("a", &root), m_Low, {MakeUIQuad(0, 0, 10, 10)});
    // The m_High quad spans x 20 to 30 and touches neither neighbour. That leaves the third quad
    // free to move ahead of it and join the first, giving two batches where strict creation order
    // would give three.
    AddRenderer(MakeObject("b", &root), m_High, {MakeUIQuad(20, 0, 30, 10)});
    AddRenderer(MakeObject("c", &root), m_Low, {MakeUIQuad(40, 0, 50, 10)});
    ASSERT_TRUE(canvas.Prepare());
    const UI::CanvasBatchOutput& batches = canvas.GetBatches();
    ASSERT_EQ(batches.GetBatchCount(), 2u);
    EXPECT_EQ(batches.materials[0], m_Low->GetInstanceID());
    EXPECT_EQ(batches.materials[1], m_High->GetInstanceID());
    // Vertices are laid out in batch order, not creation order: "a" has 0 to 3, "c" has 4 to 7 and
    // "b" has 8 to 11. The first sub-mesh therefore holds twelve indices over two quads.
    EXPECT_EQ(SubMeshIndices(canvas, 0), (std::vector<uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(SubMeshIndices(canvas, 1), (std::vector<uint32_t>{8, 9, 10, 10, 11, 8}));
    EXPECT_EQ(GetBatchedMesh(batches)->GetName(), std::string("BatchedMesh"));

    // A quad that only touches an earlier one lies above it and keeps its place after it.
    GameObject& second = MakeObject("second");
    UI::Canvas& overlapping = AddCanvas(second);
    // The lower quad takes m_High on purpose. Sorting by instance ID alone would put m_Low first,
    // so the expected order can come only from the overlap rule, which here counts the single
    // shared point (10, 10).
    AddRenderer(MakeObject("under", &second), m_High, {MakeUIQuad(0, 0, 10, 10)});
    AddRenderer(MakeObject("over", &second), m_Low, {MakeUIQuad(10, 10, 20, 20)});
    ASSERT_TRUE(overlapping.Prepare());
    ASSERT_EQ(overlapping.GetBatches().GetBatchCount(), 2u);
    EXPECT_EQ(overlapping.GetBatches().materials[0], m_High->GetInstanceID());
    EXPECT_EQ(overlapping.GetBatches().materials[1], m_Low->GetInstanceID());
}

TEST_F(CanvasBatching, AlphaScalesVertexAlphaAndNestedCanvasesMultiplyIt) {
    GameObject& root = MakeObject("canvas");
    UI::Canvas& canvas = AddCanvas(root);
    canvas.SetAlpha(0.5f);
    AddRenderer(MakeObject("quad", &root), m_Low, {MakeUIQuad(0, 0, 10, 10)});
    ASSERT_TRUE(canvas.Prepare());
    // Half of 255 is 127.5, which comes out as 128. The red, green and blue channels keep their
    // value, so alpha is not multiplied into the colour.
    for (const ColorRGBA32& c : MeshColors(canvas)) EXPECT_EQ(c, ColorRGBA32(255, 255, 255, 128));

    // Alpha 1 with a white record leaves the colours as they are; the tint scales each channel.
    canvas.SetAlpha(1.0f);
    GameObject& tinted = MakeObject("tinted", &root);
    AddRenderer(tinted, m_Low, {MakeUIQuad(20, 0, 30, 10, ColorRGBA32(200, 100, 50, 255))});
    ASSERT_TRUE(canvas.Prepare());
    const std::vector<ColorRGBA32> colors = MeshColors(canvas);
    ASSERT_EQ(colors.size(), 8u);
    EXPECT_EQ(colors[0], ColorRGBA32(255, 255, 255, 255));
    EXPECT_EQ(colors[4], ColorRGBA32(200, 100, 50, 255));

    GameObject& inner = MakeObject("inner", &root);
    UI::Canvas& nested = AddCanvas(inner);
    canvas.SetAlpha(0.5f);
    nested.SetAlpha(0.5f);
    AddRenderer(MakeObject("nestedQuad", &inner), m_Low, {MakeUIQuad(40, 0, 50, 10)});
    EXPECT_EQ(nested.GetParentCanvas(), &canvas);
    EXPECT_FLOAT_EQ(nested.GetEffectiveAlpha(), 0.25f);
    ASSERT_TRUE(canvas.Prepare());
    // The nested canvas's place is a batch of its own with an empty sub-mesh.
    const UI::CanvasBatchOutput& batches = canvas.GetBatches();
    // The quads at x 0 to 10 and 20 to 30 share m_Low and do not overlap, so they form one batch.
    // The second batch stands for the nested canvas, whose own quad is built when that canvas is
    // prepared.
    ASSERT_EQ(batches.GetBatchCount(), 2u);
    EXPECT_EQ(batches.nestedCanvas[1], 1);
    EXPECT_TRUE(SubMeshIndices(canvas, 1).empty());
    ASSERT_TRUE(nested.Prepare());
    EXPECT_FLOAT_EQ(nested.GetBatches().alpha, 0.25f);

    // Alpha 0 rebuilds nothing; raising it again rebuilds at the new alpha.
    canvas.SetAlpha(0.0f);
    // With alpha 0 Prepare returns false and leaves the last output alone, which is why the
    // batches still report the 0.5 they were built with.
    EXPECT_FALSE(canvas.Prepare());
    EXPECT_FLOAT_EQ(canvas.GetBatches().alpha, 0.5f);
    canvas.SetAlpha(1.0f);
    ASSERT_TRUE(canvas.Prepare());
    EXPECT_FLOAT_EQ(canvas.GetBatches().alpha, 1.0f);
}

TEST_F(CanvasBatching, GeometryThatIsNotWholeQuadsOrPassesOneMeshIsCutWithAnError) {
    GameObject& root = MakeObject("canvas");
    UI::Canvas& canvas = AddCanvas(root);
    UI::UIRenderer& open = AddRenderer(MakeObject("open", &root), m_Low, {MakeUIQuad(0, 0, 10, 10), MakeUIQuad(20, 0, 30, 10)});
    // Six of the eight vertices make one whole quad and two left over. The leftover pair is
    // dropped, so the mesh ends up with 4 vertices and one quad's indices.
    open.SetVertices(open.GetVertices(), 6);
    {
        LogCapture log;
        ASSERT_TRUE(canvas.Prepare());
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].message.find("incomplete quad"), std::string::npos);
    }
    EXPECT_EQ(GetBatchedMesh(canvas.GetBatches())->GetVertexCount(), 4u);
    EXPECT_EQ(SubMeshIndices(canvas, 0), (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));

    // With the quad above, these fill one mesh; a further renderer is refused rather than wrapping
    // its indices past 65,535.
    std::vector<Quad> many(16382, MakeUIQuad(0, 20, 1, 21));
    // 16,382 quads are 65,528 vertices, and the 4 kept from the cut renderer bring the mesh to
    // 65,532. One more quad would make 65,536, past the 65,535 limit that the error names.
    AddRenderer(MakeObject("many", &root), m_Low, many);
    AddRenderer(MakeObject("excess", &root), m_High, {MakeUIQuad(40, 40, 50, 50)});
    {
        LogCapture log;
        ASSERT_TRUE(canvas.Prepare());
        // The cut renderer still holds six vertices, so this rebuild reports it again. That
        // message comes first and the one about the limit second.
        ASSERT_EQ(log.Get().size(), 2u);
        EXPECT_NE(log.Get()[1].message.find("65535"), std::string::npos);
    }
    Mesh* mesh = GetBatchedMesh(canvas.GetBatches());
    EXPECT_EQ(mesh->GetVertexCount(), UI::kMaxBatchedVertices);
    std::vector<uint32_t> indices;
    for (size_t s = 0; s < mesh->GetSubMeshCount(); ++s) {
        mesh->GetIndices(indices, s);
        // ASSERT_LT leaves the test at the first bad index, where EXPECT_LT could report tens of
        // thousands of them.
        for (uint32_t index : indices) ASSERT_LT(index, UI::kMaxBatchedVertices);
    }
}

TEST_F(CanvasBatching, NormalsAndPositionCoordinatesComeInStreamsOfTheirOwnFromTheRootCanvas) {
    GameObject& root = MakeObject("canvas");
    UI::Canvas& canvas = AddCanvas(root);
    canvas.SetNormals(true);
    canvas.SetPositionUVs(true);
    GameObject& quad = MakeObject("quad", &root);
    AddRenderer(quad, m_Low, {MakeUIQuad(1, 2, 3, 4)});
    // The scale of 2 separates what goes through the record's transform from what does not:
    // normals and tangents come out twice as long, while the position coordinates stay as given.
    TransformOf(quad).SetLocalScale(Vector3f(2, 2, 2));
    // A nested canvas takes the root's choice whatever its own.
    GameObject& inner = MakeObject("inner", &root);
    UI::Canvas& nested = AddCanvas(inner);
    AddRenderer(MakeObject("nestedQuad", &inner), m_Low, {MakeUIQuad(0, 0, 1, 1)});
    ASSERT_TRUE(canvas.Prepare());
    Mesh* mesh = GetBatchedMesh(canvas.GetBatches());
    const VertexData& data = mesh->GetVertexData();
    // Colour and the first texture coordinates share stream 0, normals and tangents stream 1, and
    // the position coordinates stream 2. The optional data can thus be left out without changing
    // the layout of the first stream.
    EXPECT_EQ(data.GetChannel(kChannelColor).stream, 0);
    EXPECT_EQ(data.GetChannel(kChannelTexCoord0).stream, 0);
    EXPECT_EQ(data.GetChannel(kChannelNormal).stream, 1);
    EXPECT_EQ(data.GetChannel(kChannelTangent).stream, 1);
    EXPECT_EQ(data.GetChannel(kChannelTexCoord1).stream, 2);
    std::vector<Vector3f> normals(4);
    std::vector<Vector4f> tangents(4);
    std::vector<Vector2f> positionUVs(4);
    mesh->GetNormals(normals.data());
    mesh->GetTangents(tangents.data());
    mesh->GetUv(1, positionUVs.data());
    // Through the record's scale, not normalised; the coordinates are the renderer's own.
    EXPECT_EQ(normals[0], Vector3f(0, 0, -2));
    EXPECT_EQ(tangents[0].x, 2.0f);
    // The tangent's w is a sign for handedness and not a length, so the scale of 2 leaves it at
    // -1.
    EXPECT_EQ(tangents[0].w, -1.0f);
    // Entry 2 is the corner (x1, y1), here (3, 4). Had the scale been applied it would read (6,
    // 8).
    EXPECT_EQ(positionUVs[2], Vector2f(3, 4));
    ASSERT_TRUE(nested.Prepare());
    EXPECT_TRUE(GetBatchedMesh(nested.GetBatches())->IsAvailable(kChannelNormal));

    // Without either the mesh holds the first stream alone.
    canvas.SetNormals(false);
    canvas.SetPositionUVs(false);
    // Setting the flag by hand makes sure that the Prepare below has something to rebuild,
    // whatever the two setters mark themselves.
    canvas.GetRenderData().recordsChanged = true;
    ASSERT_TRUE(canvas.Prepare());
    EXPECT_EQ(GetBatchedMesh(canvas.GetBatches())->GetAvailableChannels(),
              uint32_t(kChannelMaskPosition | kChannelMaskColor | kChannelMaskTexCoord0));
}

class CanvasMasks : public CanvasTest {};

TEST_F(CanvasMasks, MasksCloseAfterTheirChildrenAndSiblingMasksDoNotNest) {
    GameObject& root = MakeObject("canvas");
    UI::Canvas& canvas = AddCanvas(root);
    GameObject& m = MakeObject("M", &root);
    UI::UIRenderer& mask = AddRenderer(m, m_Low, {MakeUIQuad(0, 0, 10, 10)});
    mask.SetIsMask(true);
    UI::UIRenderer& a = AddRenderer(MakeObject("A", &m), m_Low, {MakeUIQuad(0, 0, 1, 1)});
    UI::UIRenderer& b = AddRenderer(MakeObject("B", &m), m_Low, {MakeUIQuad(0, 0, 1, 1)});
    UI::UIRenderer& s = AddRenderer(MakeObject("S", &root), m_Low, {MakeUIQuad(0, 0, 1, 1)});
    // The expected modes read as brackets: 1 opens a mask, 2 closes it and 0 is a plain renderer.
    // "A" and "B" are children of "M" and fall between its two records, while "S" is a sibling of
    // "M" and must come after the closing one, or it would be clipped too.
    ASSERT_TRUE(canvas.Prepare());
    using Order = std::vector<std::pair<const UI::UIRenderer*, int>>;
    // The end record takes the copy that closes the stencil.
    EXPECT_EQ(RecordOrder(canvas, {&mask, &a, &b, &s}), (Order{{&mask, 1}, {&a, 0}, {&b, 0}, {&mask, 2}, {&s, 0}}));
    // Record 3 is the closing record in the order above and record 0 the opening one. Both come
    // from the same renderer but use different material copies.
    EXPECT_EQ(canvas.GetRenderData().records[3].material, mask.GetMaskEndMaterialID());
    EXPECT_EQ(canvas.GetRenderData().records[0].material, mask.GetMaskMaterialID());

    // Two sibling masks: the first is closed before the second opens.
    GameObject& siblings = MakeObject("siblings");
    UI::Canvas& second = AddCanvas(siblings);
    GameObject& m1 = MakeObject("M1", &siblings);
    UI::UIRenderer& mask1 = AddRenderer(m1, m_Low, {MakeUIQuad(0, 0, 1, 1)});
    mask1.SetIsMask(true);
    UI::UIRenderer& c1 = AddRenderer(MakeObject("C1", &m1), m_Low, {MakeUIQuad(0, 0, 1, 1)});
    GameObject& m2 = MakeObject("M2", &siblings);
    UI::UIRenderer& mask2 = AddRenderer(m2, m_Low, {MakeUIQuad(0, 0, 1, 1)});
    mask2.SetIsMask(true);
    UI::UIRenderer& c2 = AddRenderer(MakeObject("C2", &m2), m_Low, {MakeUIQuad(0, 0, 1, 1)});
    UI::UIRenderer& after = AddRenderer(MakeObject("S", &siblings), m_Low, {MakeUIQuad(0, 0, 1, 1)});
    // "C1" is a child of "M1", and "M2" is a sibling of "M1". Stepping from "C1" to "M2" leaves
    // the first mask's subtree, so its closing record has to be written before the second mask
    // opens.
    ASSERT_TRUE(second.Prepare());
    EXPECT_EQ(RecordOrder(second, {&mask1, &c1, &mask2, &c2, &after}),
              (Order{{&mask1, 1}, {&c1, 0}, {&mask1, 2}, {&mask2, 1}, {&c2, 0}, {&mask2, 2}, {&after, 0}}));

    // Masks still open at the end all close, innermost first.
    GameObject& nestedRoot = MakeObject("nestedMasks");
    UI::Canvas& third = AddCanvas(nestedRoot);
    GameObject& outerObject = MakeObject("outer", &nestedRoot);
    UI::UIRenderer& outer = AddRenderer(outerObject, m_Low, {MakeUIQuad(0, 0, 1, 1)});
    outer.SetIsMask(true);
    UI::UIRenderer& inner = AddRenderer(MakeObject("inner", &outerObject), m_Low, {MakeUIQuad(0, 0, 1, 1)});
    inner.SetIsMask(true);
    // No renderer follows the inner mask to trigger a close, so both masks are still open when the
    // hierarchy ends. They close like a stack: the inner one opened last and closes first.
    ASSERT_TRUE(third.Prepare());
    EXPECT_EQ(RecordOrder(third, {&outer, &inner}), (Order{{&outer, 1}, {&inner, 1}, {&inner, 2}, {&outer, 2}}));
}

class UIRendererRecords : public CanvasTest {};

TEST_F(UIRendererRecords, SettersRefreshTheRecordsAndMaterialCopiesAreMadeOnce) {
    GameObject& root = MakeObject("canvas");
    UI::Canvas& canvas = AddCanvas(root);
    UI::UIRenderer& renderer = AddRenderer(MakeObject("quad", &root), m_Low, {MakeUIQuad(0, 0, 10, 10)});
    ASSERT_TRUE(canvas.Prepare());
    // Holding a reference lets the checks below see what the setters do to the records at once,
    // without another Prepare.
    UI::CanvasRenderData& data = canvas.GetRenderData();
    EXPECT_FALSE(data.recordsChanged);
    EXPECT_FALSE(data.hierarchyChanged);

    // The renderer is white already, so setting white again changes nothing and must not cause a
    // rebuild.
    renderer.SetColor(ColorRGBA32(255, 255, 255, 255));
    EXPECT_FALSE(data.recordsChanged);
    renderer.SetColor(ColorRGBA32(1, 2, 3, 4));
    EXPECT_TRUE(data.recordsChanged);
    // A colour change updates the existing record in place. The hierarchy flag stays clear because
    // no renderer was added, removed or moved.
    EXPECT_FALSE(data.hierarchyChanged);
    EXPECT_EQ(data.records[0].color, ColorRGBA32(1, 2, 3, 4));

    // The same material twice: no new copies; the end copy's stencil is one above the material's.
    const int maskCopy = renderer.GetMaskMaterialID();
    EXPECT_FALSE(renderer.SetMaterial(m_Low, nullptr));
    EXPECT_EQ(renderer.GetMaskMaterialID(), maskCopy);
    const int stencil = Quillet::FastPropertyName("_Stencil").index;
    const int stencilOp = Quillet::FastPropertyName("_StencilOp").index;
    // The stencil value goes onto the material before the renderer gets it, since the mask copies
    // are made from the material in SetMaterial. With 2 on the material, the end copy must hold 3.
    m_High->SetFloat(stencil, 2.0f);
    EXPECT_TRUE(renderer.SetMaterial(m_High, nullptr));
    // Looking up the old ID finds nothing, which shows that the copy made from m_Low was destroyed
    // when the material changed and does not pile up.
    EXPECT_EQ(PPtr<Object>(maskCopy).Get(), nullptr);
    Material* end = PPtr<Material>(renderer.GetMaskEndMaterialID()).Get();
    ASSERT_NE(end, nullptr);
    EXPECT_FLOAT_EQ(end->GetFloat(stencil), 3.0f);
    EXPECT_FLOAT_EQ(end->GetFloat(stencilOp), 4.0f);
    EXPECT_FLOAT_EQ(PPtr<Material>(renderer.GetMaskMaterialID()).Get()->GetFloat(stencilOp), 3.0f);
    EXPECT_EQ(data.records[0].material, m_High->GetInstanceID());

    // A new vertex count replaces the array the record points at.
    const Quad two[2] = {MakeUIQuad(0, 0, 5, 5), MakeUIQuad(5, 5, 20, 20)};
    renderer.SetVertices(two[0].data(), 8);
    EXPECT_EQ(data.records[0].vertices, renderer.GetVertices());
    EXPECT_EQ(data.records[0].vertexCount, 8u);
    // The record's rectangle encloses both quads: x runs from 0 in the first to 20 in the second,
    // hence a width of 20.
    EXPECT_FLOAT_EQ(data.records[0].rect.width, 20.0f);

    // Without a material no copies exist and the record carries 0.
    renderer.SetMaterial(nullptr, nullptr);
    EXPECT_EQ(renderer.GetMaskMaterialID(), 0);
    EXPECT_EQ(data.records[0].material, 0);
}

TEST_F(UIRendererRecords, MovingARendererUnderAnotherCanvasMarksBoth) {
    GameObject& first = MakeObject("first");
    UI::Canvas& a = AddCanvas(first);
    GameObject& second = MakeObject("second");
    UI::Canvas& b = AddCanvas(second);
    GameObject& quad = MakeObject("quad", &first);
    AddRenderer(quad, m_Low, {MakeUIQuad(0, 0, 10, 10)});
    ASSERT_TRUE(a.Prepare());
    // The second canvas has no renderers yet, so there is nothing to prepare and it returns false.
    EXPECT_FALSE(b.Prepare());
    // The flag must be clear here, or the check after the move could pass on a value left over
    // from setup.
    ASSERT_FALSE(a.GetRenderData().hierarchyChanged);
    // The move affects two canvases: the old one has to drop the renderer's record and the new one
    // has to take it in. Each is marked straight away, before either is prepared.
    TransformOf(quad).SetParent(&TransformOf(second));
    EXPECT_TRUE(a.GetRenderData().hierarchyChanged);
    EXPECT_TRUE(b.GetRenderData().hierarchyChanged);
    EXPECT_TRUE(b.Prepare());
    // Destroyed before the canvas it left rebuilds: that canvas keeps nothing of it.
    DestroyObjectHighLevel(&quad, true);
    // The first canvas was not prepared after the move, so it could still hold a record of the
    // quad when the quad was destroyed. False from both calls shows that neither has anything left
    // to draw.
    EXPECT_FALSE(a.Prepare());
    EXPECT_FALSE(b.Prepare());
}

class CanvasList : public CanvasTest {};

TEST_F(CanvasList, OverlayCanvasesDrawFromTheFarthestAndFollowTheirDepth) {
    GameObject& near = MakeObject("near");
    // The depths are set before the canvases are added, so the list can place them by depth from
    // the start.
    TransformOf(near).SetPosition(Vector3f(0, 0, 2));
    UI::Canvas& nearCanvas = AddCanvas(near);
    GameObject& far = MakeObject("far");
    TransformOf(far).SetPosition(Vector3f(0, 0, 5));
    UI::Canvas& farCanvas = AddCanvas(far);
    // The list is fetched afresh on each call because its order changes during the test. Comparing
    // two positions, and not exact indices, keeps the check independent of other canvases in the
    // list.
    auto indexOf = [](UI::Canvas* canvas) {
        const std::vector<UI::Canvas*>& list = UI::Canvas::GetRootCanvases();
        return std::find(list.begin(), list.end(), canvas) - list.begin();
    };
    EXPECT_LT(indexOf(&farCanvas), indexOf(&nearCanvas));
    // The depth is read again when the hierarchy changes: moved under a plain object, world z kept.
    TransformOf(near).SetPosition(Vector3f(0, 0, 6));
    // The new parent is what makes the list read the depth again. At z 6 the "near" canvas now
    // lies behind the one at 5, so it moves ahead of it in the drawing order.
    TransformOf(near).SetParent(&TransformOf(MakeObject("holder")));
    EXPECT_LT(indexOf(&nearCanvas), indexOf(&farCanvas));
    EXPECT_FLOAT_EQ(nearCanvas.GetSortKey(), 6.0f);
}

TEST_F(CanvasList, AnOverlayCanvasFillsTheScreenAtItsScale) {
    GetScreenManager().SetScreenSize(320.0f, 480.0f);
    GameObject& root = MakeObject("canvas");
    UI::Canvas& canvas = AddCanvas(root);
    // The size is the screen divided by the scale: 320 / 2 = 160 and 480 / 2 = 240. The position
    // is the centre of the screen in pixels, which at this scale happens to give the same two
    // numbers.
    canvas.SetScaleFactor(2.0f);
    GetPlayerLoopHooks().CanvasPrepare();
    UI::RectTransform* rect = UI::RectTransformOf(&root);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->GetSizeDelta().x, 160.0f);
    EXPECT_EQ(rect->GetSizeDelta().y, 240.0f);
    EXPECT_EQ(rect->GetPosition().x, 160.0f);
    EXPECT_EQ(rect->GetPosition().y, 240.0f);
    EXPECT_EQ(TransformOf(root).GetLocalScale().x, 2.0f);
    EXPECT_EQ(TransformOf(root).GetLocalScale().z, 2.0f);
    EXPECT_EQ(TransformOf(root).GetLocalPosition().x, 160.0f);
    // The scale has a floor of 0.001. The size is the screen divided by the scale, so zero would
    // give no finite rectangle.
    canvas.SetScaleFactor(0.0f);
    EXPECT_FLOAT_EQ(canvas.GetScaleFactor(), 0.001f);
}

TEST_F(CanvasList, CameraCanvasesBecomeIntermediateRenderersAndOtherModesDrawNothing) {
    // The list is shared by the whole scene, so it is emptied first to make the count below cover
    // this canvas alone.
    GetSceneIntermediateRenderers().Clear();
    GameObject& root = MakeObject("canvas");
    UI::Canvas& canvas = AddCanvas(root, UI::kRenderModeCameras);
    AddRenderer(MakeObject("a", &root), m_Low, {MakeUIQuad(0, 0, 10, 10)});
    // The quads overlap between 5 and 10 and use different materials, so they cannot share a batch
    // and two intermediate renderers are expected.
    AddRenderer(MakeObject("b", &root), m_High, {MakeUIQuad(5, 5, 15, 15)});
    GetPlayerLoopHooks().CanvasBeforeRender();
    IntermediateRendererList& list = GetSceneIntermediateRenderers();
    ASSERT_EQ(list.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* renderer = static_cast<MeshIntermediateRenderer*>(list.GetNodes()[i].renderer);
        // The batch number sits above the low 16 bits of the sorting key, giving 0 and 65,536, so
        // the batches keep their order when drawn through a camera.
        EXPECT_EQ(renderer->GetSortingKey(), uint32_t(i) << 16);
        EXPECT_EQ(renderer->GetSubMeshIndex(), i);
        EXPECT_EQ(renderer->GetMaterial(0).GetInstanceID(), canvas.GetBatches().materials[size_t(i)]);
        EXPECT_FALSE(renderer->GetCastShadows());
    }
    list.Clear();

    canvas.SetRenderMode(2);
    // Adding a renderer sets the hierarchy flag, which Prepare would clear. Finding it still set
    // after both hooks proves that they passed this canvas by.
    AddRenderer(MakeObject("c", &root), m_Low, {MakeUIQuad(20, 20, 30, 30)});
    GetPlayerLoopHooks().CanvasBeforeRender();
    GetPlayerLoopHooks().CanvasRenderOverlay();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(canvas.GetRenderData().hierarchyChanged);  // never prepared
}

TEST_F(CanvasList, ANestedCanvasOutlivesItsDestroyedParentAsARoot) {
    GameObject& root = MakeObject("canvas");
    UI::Canvas& parent = AddCanvas(root);
    GameObject& inner = MakeObject("inner", &root);
    UI::Canvas& nested = AddCanvas(inner);
    AddRenderer(MakeObject("quad", &inner), m_Low, {MakeUIQuad(0, 0, 10, 10)});
    ASSERT_EQ(nested.GetParentCanvas(), &parent);
    // This destroys the canvas component and leaves its game object in place. The inner object
    // therefore stays alive, and the root is still there for TearDown to destroy.
    DestroyObjectHighLevel(&parent);
    EXPECT_EQ(nested.GetParentCanvas(), nullptr);
    const std::vector<UI::Canvas*>& roots = UI::Canvas::GetRootCanvases();
    // Once its parent is gone the nested canvas must appear in the root list, and it must still be
    // able to build its own batches.
    EXPECT_NE(std::find(roots.begin(), roots.end(), &nested), roots.end());
    EXPECT_TRUE(nested.Prepare());
}

TEST_F(CanvasList, CanvasesAndRectTransformsRewriteTheirFieldsByteForByte) {
    GameObject& root = MakeObject("canvas");
    // The source uses the camera mode and the target below the overlay mode, so the check on the
    // mode can pass only if the value was really read.
    UI::Canvas& canvas = AddCanvas(root, UI::kRenderModeCameras);
    canvas.SetAlpha(0.25f);
    canvas.SetNormals(true);
    UI::RectTransform& rect = *UI::RectTransformOf(&root);
    rect.SetPivot(Vector2f(0.25f, 0.75f));
    rect.SetSizeDelta(Vector2f(12, 34));
    // Writes one object, reads the bytes into another and writes that one again. Comparing with
    // both end iterators also fails when the two outputs differ in length.
    auto rewrite = [](auto& written, auto& read) {
        const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(written);
        EXPECT_FALSE(SerializeTest::ReadFromBytes(read, bytes).corrupt);
        const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(read);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), again.begin(), again.end()));
    };
    GameObject& other = MakeObject("other");
    UI::Canvas& readCanvas = AddCanvas(other, UI::kRenderModeOverlay);
    rewrite(canvas, readCanvas);
    // Equal bytes would not reveal a field that both writes leave out, so a few values are checked
    // directly as well.
    EXPECT_FLOAT_EQ(readCanvas.GetAlpha(), 0.25f);
    EXPECT_EQ(readCanvas.GetRenderMode(), UI::kRenderModeCameras);
    UI::RectTransform& readRect = *UI::RectTransformOf(&other);
    rewrite(rect, readRect);
    EXPECT_FLOAT_EQ(readRect.GetPivot().y, 0.75f);
    EXPECT_FLOAT_EQ(readRect.GetSizeDelta().x, 12.0f);
}

// The fragment colour is the vertex colour times the texture, so a white quad shows the texture's
// own colour and a wrong or absent texture shows up in the pixels.
constexpr const char* kTexturedShader = R"SHADER(Shader "Test/UITextured" {
Properties { _MainTex ("Texture", 2D) = "white" {} }
SubShader { Pass {
    Cull Off ZWrite Off ZTest Always
    Program "vp" { SubProgram "gles " { "!!GLES
varying lowp vec4 color;
varying mediump vec2 uv;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
void main() {
    color = _glesColor;
    uv = _glesMultiTexCoord0.xy;
    gl_Position = glstate_matrix_mvp * _glesVertex;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() { gl_FragColor = color * texture2D(_MainTex, uv); }
#endif
" } }
} }
}
)SHADER";

// Adds a textured shader and a plain red texture to the canvas scene for the tests that read
// pixels back. Tests make their own textured materials and must destroy them before TearDown
// reaches the shader.
class CanvasDrawing : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        InitializeBuiltinTextures();
        m_Textured = MakeShader(WithES3SubPrograms(kTexturedShader));
        ASSERT_TRUE(m_Textured->IsSupported());
        m_Red = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
        m_Red->Reset();
        m_Red->FinishLoad(kAwakeFromCode);
        ASSERT_TRUE(m_Red->InitTexture(2, 2, kTexFormatRGBA32, 0));
        uint8_t* data = m_Red->GetRawImageData();
        // The texture has 2 x 2 texels of four bytes, 16 bytes in total. As the texels are all
        // opaque red, filtering between them cannot change the result.
        for (int i = 0; i < 4; ++i) {
            data[i * 4] = 255;
            data[i * 4 + 1] = data[i * 4 + 2] = 0;
            data[i * 4 + 3] = 255;
        }
        m_Red->Apply(false, false);
    }
    void TearDown() override {
        // The base class goes first so that the renderers in the scene are gone before the texture
        // and shader they drew with.
        CanvasTest::TearDown();
        DestroyTestObject(m_Red);
        DestroyTestObject(m_Textured);
    }

    Shader* m_Textured = nullptr;
    Texture2D* m_Red = nullptr;
};

TEST_F(CanvasDrawing, ACameraCanvasDrawsThroughTheCameraWithItsBatchTexture) {
    GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
    auto* settings = static_cast<RenderSettings*>(Object::Produce(kClassRenderSettings, 0, kMemDefault, kCreateDefault));
    settings->Reset();
    settings->ApplyFog();
    // The settings object is made by hand and registered for this test, so the end of the test has
    // to unregister it again.
    SetManagerPtrInContext(kRenderSettingsIndex, settings);
    GameObject& cameraObject = MakeObject("camera");
    TransformOf(cameraObject).SetLocalPosition(Vector3f(0, 0, -5));
    std::string error;
    auto* camera = static_cast<Camera*>(AddComponent(cameraObject, kClassCamera, nullptr, &error));
    ASSERT_NE(camera, nullptr) << error;
    camera->SetClearFlags(kClearSolidColor);
    camera->SetBackgroundColor(ColorRGBAf(0, 0, 0, 1));
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);

    // Ortho size 2 over 64 pixels: canvas units -2..2 fill the frame, the quad covers 16..48.
    GameObject& root = MakeObject("canvas");
    UI::Canvas& canvas = AddCanvas(root, UI::kRenderModeCameras);
    Material* textured = Material::CreateMaterial(*m_Textured, 0);
    UI::UIRenderer& renderer = AddRenderer(MakeObject("quad", &root), textured, {MakeUIQuad(-1, -1, 1, 1)});
    // AddRenderer passes no texture, so the material is set a second time to bring in the red one.
    // It should reach the batch as a property block with a single entry, checked below.
    renderer.SetMaterial(textured, m_Red);
    GetSceneIntermediateRenderers().Clear();
    // The hook turns the canvas into intermediate renderers, so it has to run before RenderCameras
    // draws the scene.
    GetPlayerLoopHooks().CanvasBeforeRender();
    ASSERT_EQ(canvas.GetBatches().GetBatchCount(), 1u);
    ASSERT_NE(canvas.GetBatches().textureBlocks[0], nullptr);
    EXPECT_EQ(canvas.GetBatches().textureBlocks[0]->GetProperties().size(), 1u);

    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    Renderer::UpdateAllRenderers();
    GetRenderManager().RenderCameras();
    device.EndFrame();
    GetSceneIntermediateRenderers().Clear();
    // Four canvas units over 64 pixels make 16 pixels a unit, so the quad reaches 16 either side
    // of the centre at 32. Pixel (20, 44) lies just inside a corner, while (8, 32) and (32, 52)
    // fall outside and show the black background.
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(20, 44), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(8, 32), 0, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(32, 52), 0, 0, 0, 255));

    DestroyObjectHighLevel(&root, true);
    // The root is already destroyed, so it must leave m_Roots or TearDown would destroy it a
    // second time. It goes early because its renderer uses the material destroyed next.
    m_Roots.erase(std::find(m_Roots.begin(), m_Roots.end(), &root));
    DestroyTestObject(textured);
    // The manager slot is cleared before the settings are destroyed, so it does not point at a
    // dead object in between.
    SetManagerPtrInContext(kRenderSettingsIndex, nullptr);
    Object::DestroySingleObject(settings);
}

TEST_F(CanvasDrawing, AnOverlayCanvasDrawsItsQuadsInScreenPixels) {
    GameObject& root = MakeObject("canvas");
    AddCanvas(root);
    AddRenderer(MakeObject("red", &root), m_Low, {MakeUIQuad(8, 8, 24, 16, ColorRGBA32(255, 0, 0, 255))});
    AddRenderer(MakeObject("green", &root), m_High, {MakeUIQuad(40, 32, 56, 48, ColorRGBA32(0, 255, 0, 255))});
    // White vertices through the batch's texture.
    Material* textured = Material::CreateMaterial(*m_Textured, 0);
    UI::UIRenderer& texturedQuad = AddRenderer(MakeObject("textured", &root), textured, {MakeUIQuad(40, 4, 56, 12)});
    texturedQuad.SetMaterial(textured, m_Red);
    const float clear[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    BeginProgramFrame(clear);
    // Preparing builds the batches that the overlay hook then draws, so the two hooks must run in
    // this order and inside the frame.
    GetPlayerLoopHooks().CanvasPrepare();
    GetPlayerLoopHooks().CanvasRenderOverlay();
    // A pixel is covered when its centre lies in the quad. The red quad from 8 to 24 thus includes
    // columns 8 and 23 but not 24, and rows 8 to 15 but not 16. These edge samples would show a
    // shift of a single pixel.
    EXPECT_TRUE(PixelNear(ReadPixel(8, 8), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(23, 15), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(24, 12), 0, 0, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(16, 16), 0, 0, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 40), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(39, 40), 0, 0, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 8), 255, 0, 0, 255));
    EndProgramFrame();
    DestroyObjectHighLevel(&root, true);
    m_Roots.erase(std::find(m_Roots.begin(), m_Roots.end(), &root));
    DestroyTestObject(textured);
}

TEST_F(CanvasDrawing, TheNearerOverlayCanvasDrawsOverTheFartherAndNestedAlphaMultiplies) {
    GameObject& farObject = MakeObject("far");
    TransformOf(farObject).SetPosition(Vector3f(0, 0, 5));
    AddCanvas(farObject);
    AddRenderer(MakeObject("farQuad", &farObject), m_Low, {MakeUIQuad(0, 0, 32, 32, ColorRGBA32(255, 0, 0, 255))});
    GameObject& nearObject = MakeObject("near");
    TransformOf(nearObject).SetPosition(Vector3f(0, 0, 2));
    UI::Canvas& nearCanvas = AddCanvas(nearObject);
    // The two quads share the square from 16 to 32, so pixel (24, 24) tells which canvas was drawn
    // last.
    AddRenderer(MakeObject("nearQuad", &nearObject), m_Low, {MakeUIQuad(16, 16, 48, 48, ColorRGBA32(0, 255, 0, 255))});
    // A nested canvas at alpha 0.5 under a parent at 0.5 draws its vertices at a quarter.
    GameObject& inner = MakeObject("inner", &nearObject);
    UI::Canvas& nested = AddCanvas(inner);
    nearCanvas.SetAlpha(0.5f);
    nested.SetAlpha(0.5f);
    AddRenderer(MakeObject("innerQuad", &inner), m_High, {MakeUIQuad(52, 52, 60, 60, ColorRGBA32(255, 255, 255, 255))});
    const float clear[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    BeginProgramFrame(clear);
    GetPlayerLoopHooks().CanvasPrepare();
    GetPlayerLoopHooks().CanvasRenderOverlay();
    EXPECT_TRUE(PixelNear(ReadPixel(8, 8), 255, 0, 0, 255));
    // The shader sets no blending, so the nearer quad replaces the red beneath it and its scaled
    // alpha, 128, lands in the target unmixed. Pixel (40, 40) lies outside the far quad and must
    // read the same.
    EXPECT_TRUE(PixelNear(ReadPixel(24, 24), 0, 255, 0, 128));
    EXPECT_TRUE(PixelNear(ReadPixel(40, 40), 0, 255, 0, 128));
    // A quarter of 255 is 63.75, which comes out as 64. The inner quad lies clear of the other
    // two, so nothing else contributes to this pixel.
    EXPECT_TRUE(PixelNear(ReadPixel(56, 56), 255, 255, 255, 64));
    EndProgramFrame();
}

}}  // namespace ::ORVEX_FILE_ID
