// Widgets linked to their panel and batched by material: alpha through the panel, pixel-perfect
// sizes, pivots that keep the widget in place, depth order within a batch, rebuilding only the
// batches that changed, culling against the clip rectangle, and finding panels up the hierarchy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIAlphaDriver.h"
#include "Managed/UIToolkit/UIDrawCall.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Mesh;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;
using UIToolkit::UIDrawCall;
using UIToolkit::UIPanel;
using UIToolkit::UIWidget;
using UIToolkitTests::UITestQuad;

void ExpectRange(Vector4 actual, Vector4 expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
    EXPECT_EQ(actual.w, expected.w);
}

class UIWidgetAndPanelTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        root = MakeObject("ui");
        material = MakeUIMaterial("first");
    }
    ScriptRef<UITestQuad> Quad(int32_t depth, Vector3 position, Vector3 size = Vector3(10, 10, 1)) {
        return AddQuad(root, material, depth, position, size);
    }
    static ScriptRef<UIDrawCall> DrawCallOf(const ScriptRef<UIPanel>& panel, const ScriptRef<OrvexEngine::Material>& mat) {
        auto calls = panel->get_drawCalls();
        for (int32_t i = 0; i < calls->size; ++i)
            if ((*calls)[i]->get_material() == mat) return (*calls)[i];
        return nullptr;
    }
    static ScriptRef<Mesh> MeshOf(const ScriptRef<UIDrawCall>& dc) { return dc->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh(); }
    // The x of every quad's first vertex, in mesh order.
    static std::vector<float> QuadLefts(const ScriptRef<UIDrawCall>& dc) {
        auto vertices = MeshOf(dc)->get_vertices();
        std::vector<float> lefts;
        for (int32_t i = 0; i < vertices->GetLength(); i += 4) lefts.push_back((*vertices)[i].x);
        return lefts;
    }

    ScriptRef<GameObject> root;
    ScriptRef<OrvexEngine::Material> material;
};

TEST_F(UIWidgetAndPanelTest, TheNearestPanelIsMadeOnTheRootAndScalesTheWidgetsAlpha) {
    ScriptRef<UITestQuad> quad = Quad(0, Vector3(0, 0, 0));
    ScriptRef<UIPanel> panel = quad->get_panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->get_gameObject() == root);
    quad->set_alpha(0.8f);
    panel->set_alpha(0.5f);
    EXPECT_FLOAT_EQ(quad->get_finalAlpha(), 0.4f);
    panel->set_alpha(1.5f);
    EXPECT_EQ(panel->get_alpha(), 1.0f);
    // A widget at 0.001 or less is not visible.
    quad->set_alpha(0.001f);
    EXPECT_FALSE(quad->get_isVisible());
}

TEST_F(UIWidgetAndPanelTest, TheAlphaDriverFadesTheWidgetAndThePanelOnItsObject) {
    ScriptRef<GameObject> faded = MakeObject("faded", root);
    faded->AddComponent<UIPanel>();
    ScriptRef<UITestQuad> quad = faded->AddComponent<UITestQuad>();
    quad->set_material(material);
    ScriptRef<UIToolkit::UIAlphaDriver> driver = faded->AddComponent<UIToolkit::UIAlphaDriver>();
    driver->alpha = 0.5f;
    RunFrame();
    EXPECT_FLOAT_EQ(quad->get_alpha(), 0.5f);
    EXPECT_FLOAT_EQ(quad->get_finalAlpha(), 0.25f);
}

TEST_F(UIWidgetAndPanelTest, PixelPerfectRoundsTheSizeAndCentresOddSizesOnHalfPixels) {
    ScriptRef<UITestQuad> quad = Quad(0, Vector3(3.3f, 7.6f, 2.4f), Vector3(101.4f, 50.2f, 3));
    quad->MakePixelPerfect();
    ScriptRef<OrvexEngine::Transform> t = quad->get_transform();
    EXPECT_EQ(t->get_localScale(), Vector3(101, 50, 1));
    EXPECT_EQ(t->get_localPosition(), Vector3(3.5f, 8, 2));
    // Through the tools, a widget's own rule applies and nothing below it is touched.
    t->set_localScale(Vector3(20.6f, 11.2f, 1));
    quad->set_pivot(UIWidget::Pivot::TopLeft);
    UIToolkit::UITools::MakePixelPerfect(t);
    EXPECT_EQ(t->get_localScale(), Vector3(21, 11, 1));
}

TEST_F(UIWidgetAndPanelTest, ChangingThePivotKeepsTheWidgetInPlace) {
    ScriptRef<UITestQuad> quad = Quad(0, Vector3(200, 100, 0), Vector3(100, 50, 1));
    const auto before = UIToolkit::UIMath::WidgetCorners(quad);
    quad->set_pivot(UIWidget::Pivot::TopLeft);
    const auto after = UIToolkit::UIMath::WidgetCorners(quad);
    EXPECT_EQ(quad->get_transform()->get_localPosition(), Vector3(150, 125, 0));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_EQ(quad->get_pivotOffset(), OrvexEngine::Vector2(0, 0));
}

TEST_F(UIWidgetAndPanelTest, OneMaterialsWidgetsShareAMeshInDepthOrder) {
    Quad(3, Vector3(0, 0, 0));
    ScriptRef<UITestQuad> low = Quad(1, Vector3(50, 0, 0));
    RunFrame();
    ScriptRef<UIPanel> panel = low->get_panel();
    ASSERT_EQ(panel->get_drawCalls()->size, 1);
    ScriptRef<UIDrawCall> dc = DrawCallOf(panel, material);
    ASSERT_TRUE(dc);
    EXPECT_EQ(QuadLefts(dc), (std::vector<float>{45, -5}));
    low->set_depth(5);
    RunFrame();
    EXPECT_EQ(QuadLefts(dc), (std::vector<float>{-5, 45}));
    // The draw call follows the panel's transform.
    root->get_transform()->set_position(Vector3(1, 2, 3));
    RunFrame();
    EXPECT_EQ(dc->get_transform()->get_position(), Vector3(1, 2, 3));
}

TEST_F(UIWidgetAndPanelTest, OnlyChangedBatchesAreRebuiltAndAnEmptiedBatchLosesItsDrawCall) {
    ScriptRef<OrvexEngine::Material> other = MakeUIMaterial("second");
    ScriptRef<UITestQuad> first = Quad(0, Vector3(0, 0, 0));
    ScriptRef<UITestQuad> second = AddQuad(root, other, 0, Vector3(30, 0, 0), Vector3(10, 10, 1));
    RunFrame();
    ScriptRef<UIPanel> panel = first->get_panel();
    ScriptRef<UIDrawCall> firstCall = DrawCallOf(panel, material);
    ScriptRef<UIDrawCall> secondCall = DrawCallOf(panel, other);
    ASSERT_TRUE(firstCall && secondCall);
    ScriptRef<Mesh> secondMesh = MeshOf(secondCall);
    ScriptRef<Mesh> firstMesh = MeshOf(firstCall);
    const int32_t secondFills = second->fills;

    first->set_color(OrvexEngine::Color(1, 0, 0, 1));
    RunFrame();
    EXPECT_FALSE(MeshOf(firstCall) == firstMesh);
    EXPECT_TRUE(MeshOf(secondCall) == secondMesh);
    EXPECT_EQ(second->fills, secondFills);
    // The same colour again raises nothing.
    const int32_t firstFills = first->fills;
    first->set_color(OrvexEngine::Color(1, 0, 0, 1));
    RunFrame();
    EXPECT_EQ(first->fills, firstFills);

    second->set_alpha(0);
    RunFrame();
    EXPECT_FALSE(DrawCallOf(panel, other));
    EXPECT_EQ(panel->get_drawCalls()->size, 1);
}

// A change listener that closes the panel's window ends the panel's update there, where the
// update went on to read the destroyed panel and threw; no batch is left drawn for it.
TEST_F(UIWidgetAndPanelTest, AChangeListenerThatDestroysThePanelEndsItsUpdate) {
    ScriptRef<UITestQuad> quad = Quad(0, Vector3(0, 0, 0));
    RunFrame();
    ScriptRef<UIPanel> panel = quad->get_panel();
    ScriptRef<UIToolkitTests::UITestCloser> closer = MakeObject("closer")->AddComponent<UIToolkitTests::UITestCloser>();
    closer->window = root;
    panel->onChange = BindDelegate<System::Action<>>(closer, "Close");
    quad->set_color(OrvexEngine::Color(1, 0, 0, 1));
    OrvexTest::ConsoleCapture console;
    RunFrame();
    EXPECT_FALSE(UIToolkit::IsAlive(panel));
    EXPECT_EQ(UIToolkit::UITools::FindAllOfType<UIDrawCall>()->GetLength(), 0);
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
}

TEST_F(UIWidgetAndPanelTest, OnlyAMovementBeyondAThousandthRefillsTheWidget) {
    ScriptRef<UITestQuad> quad = Quad(0, Vector3(0, 0, 0));
    RunFrame();
    const int32_t fills = quad->fills;
    quad->get_transform()->set_localPosition(Vector3(0.0005f, 0, 0));
    RunFrame();
    EXPECT_EQ(quad->fills, fills);
    quad->get_transform()->set_localPosition(Vector3(0.5f, 0, 0));
    RunFrame();
    EXPECT_EQ(quad->fills, fills + 1);
}

TEST_F(UIWidgetAndPanelTest, ClippedPanelsCullWidgetsWhollyOutsideTheirRectangle) {
    ScriptRef<UITestQuad> straddling = Quad(0, Vector3(45, 0, 0));
    ScriptRef<UITestQuad> outside = Quad(0, Vector3(80, 0, 0));
    ScriptRef<UIPanel> panel = straddling->get_panel();
    panel->set_clipping(UIDrawCall::Clipping::AlphaClip);
    panel->set_clipRange(Vector4(0, 0, 100, 100));
    RunFrame();
    EXPECT_TRUE(straddling->get_isVisible());
    EXPECT_FALSE(outside->get_isVisible());
    EXPECT_EQ(QuadLefts(DrawCallOf(panel, material)), (std::vector<float>{40}));
}

// The culling and the draw calls' clipping agree on a zero clip size: the camera's pixel size,
// the screen's without a camera.
TEST_F(UIWidgetAndPanelTest, AZeroClipSizeIsTheCamerasPixelSizeForCullingAndClippingAlike) {
    ScriptRef<OrvexEngine::Camera> camera = MakeObject("camera")->AddComponent<OrvexEngine::Camera>();
    camera->set_rect(OrvexEngine::Rect(0, 0, 0.5f, 0.5f));
    ASSERT_EQ(camera->get_pixelWidth(), 32.0f);
    ScriptRef<UITestQuad> inside = Quad(0, Vector3(0, 0, 0), Vector3(4, 4, 1));
    ScriptRef<UITestQuad> beyond = Quad(0, Vector3(20, 0, 0), Vector3(4, 4, 1));
    ScriptRef<UIPanel> panel = inside->get_panel();
    panel->set_clipping(UIDrawCall::Clipping::AlphaClip);
    RunFrame();
    ScriptRef<UIDrawCall> dc = DrawCallOf(panel, material);
    ASSERT_TRUE(dc);
    ExpectRange(dc->get_clipRange(), Vector4(0, 0, 16, 16));
    EXPECT_TRUE(inside->get_isVisible());
    EXPECT_FALSE(beyond->get_isVisible());

    // Without a camera, the screen's size for both.
    ScriptRef<GameObject> bare = MakeObject("bare");
    ScriptRef<UITestQuad> far = AddQuad(bare, material, 0, Vector3(20, 0, 0), Vector3(4, 4, 1));
    camera->get_gameObject()->SetActive(false);
    MakeObject("bare child", bare);
    ScriptRef<UIPanel> screenPanel = far->get_panel();
    screenPanel->set_clipping(UIDrawCall::Clipping::AlphaClip);
    RunFrame();
    ASSERT_TRUE(DrawCallOf(screenPanel, material));
    ExpectRange(DrawCallOf(screenPanel, material)->get_clipRange(), Vector4(0, 0, 32, 32));
    EXPECT_TRUE(far->get_isVisible());
}

TEST_F(UIWidgetAndPanelTest, PanelsAreFoundUpTheHierarchyAndNestedPanelsKeepTheirLayers) {
    ScriptRef<GameObject> lone = MakeObject("lone");
    EXPECT_FALSE(UIPanel::Find(lone->get_transform()));
    EXPECT_FALSE(lone->GetComponent<UIPanel>());
    ScriptRef<GameObject> child = MakeObject("child", lone);
    ScriptRef<UIPanel> made = UIPanel::Find(child->get_transform());
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->get_gameObject() == lone);

    ScriptRef<GameObject> nested = MakeObject("nested", child);
    nested->AddComponent<UIPanel>();
    ScriptRef<GameObject> nestedWidget = MakeObject("nested widget", nested);
    nestedWidget->AddComponent<UITestQuad>();
    ScriptRef<GameObject> ownWidget = MakeObject("own widget", child);
    ownWidget->AddComponent<UITestQuad>();
    UIPanel::SetChildLayer(lone->get_transform(), 5);
    EXPECT_EQ(ownWidget->get_layer(), 5);
    EXPECT_EQ(child->get_layer(), 0);   // no widget of its own
    EXPECT_EQ(nestedWidget->get_layer(), 0);
    EXPECT_TRUE(UIToolkit::UITools::FindInParents<UIPanel>(nestedWidget) == nested->GetComponent<UIPanel>());
}

// A draw call whose object a script destroyed is made again with its batch in the next late
// update, where every update, and every change of the clip settings, threw as it pushed the
// panel's settings to the destroyed one, and the batch stayed undrawn until a widget of it
// changed.
TEST_F(UIWidgetAndPanelTest, ADrawCallDestroyedFromOutsideIsMadeAgain) {
    ScriptRef<UITestQuad> quad = Quad(0, Vector3(0, 0, 0));
    ScriptRef<UITestQuad> other = AddQuad(root, MakeUIMaterial("second"), 0, Vector3(30, 0, 0), Vector3(10, 10, 1));
    RunFrame();
    ScriptRef<UIPanel> panel = quad->get_panel();
    ScriptRef<UIDrawCall> call = DrawCallOf(panel, material);
    ASSERT_TRUE(call);
    OrvexEngine::Object::DestroyImmediate(call->get_gameObject());
    OrvexTest::ConsoleCapture console;
    // A scrolled panel moves its clip range before its late update.
    panel->set_clipRange(Vector4(1, 0, 0, 0));
    RunFrame();
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    ScriptRef<UIDrawCall> again = DrawCallOf(panel, material);
    ASSERT_TRUE(again);
    EXPECT_EQ(QuadLefts(again).size(), 1u);
    EXPECT_EQ(panel->get_drawCalls()->size, 2);
    EXPECT_TRUE(UIToolkit::IsAlive(DrawCallOf(panel, other->get_material())));
    // A panel moved to another layer in that frame walks its draw calls first.
    OrvexEngine::Object::DestroyImmediate(again->get_gameObject());
    root->set_layer(5);
    RunFrame();
    ASSERT_TRUE(DrawCallOf(panel, material));
    EXPECT_EQ(DrawCallOf(panel, material)->get_gameObject()->get_layer(), 5);
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
}

// A disabled panel asked to refresh makes no draw call: one made then outlived the panel, whose
// disabling alone destroys them, and went on drawing its batch after the panel was gone. Enabled
// again, the panel draws its widgets.
TEST_F(UIWidgetAndPanelTest, ADisabledPanelThatRefreshesMakesNoDrawCall) {
    ScriptRef<UITestQuad> quad = Quad(0, Vector3(0, 0, 0));
    RunFrame();
    ScriptRef<UIPanel> panel = quad->get_panel();
    const auto drawCalls = [] { return UIToolkit::UITools::FindAllOfType<UIDrawCall>()->GetLength(); };
    panel->set_enabled(false);
    RunFrame();
    ASSERT_EQ(drawCalls(), 0);
    quad->set_color(OrvexEngine::Color(1, 0, 0, 1));
    panel->Refresh();
    RunFrame();
    EXPECT_EQ(drawCalls(), 0);

    panel->set_enabled(true);
    RunFrame();
    ASSERT_TRUE(DrawCallOf(panel, material));
    EXPECT_EQ(QuadLefts(DrawCallOf(panel, material)).size(), 1u);
    panel->set_enabled(false);
    panel->Refresh();
    OrvexEngine::Object::DestroyImmediate(root);
    RunFrame();
    EXPECT_EQ(drawCalls(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
