// A panel's batch drawn by an orthographic camera into a 64x64 target: unclipped it covers the
// view, alpha clipping cuts at the clip rectangle, soft clipping fades over its softness.
#include <gtest/gtest.h>

#include <array>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIDrawCall.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;
using OrvexTest::PixelNear;
using UIToolkit::UIDrawCall;

class UIClippingDrawTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        m_Target = &MakeTarget();
        // One unit a pixel: the view spans -32..32 on both axes.
        camera = MakeObject("camera")->AddComponent<OrvexEngine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(32);
        camera->set_clearFlags(OrvexEngine::CameraClearFlags::SolidColor);
        camera->set_backgroundColor(OrvexEngine::Color(0, 0, 0, 1));
        camera->get_transform()->set_position(Vector3(0, 0, -10));
        camera->set_targetTexture(ScriptRef<OrvexEngine::RenderTexture>::FromObject(ObjectToScriptingObject(m_Target)));
        quad = AddQuad(MakeObject("ui"), MakeUIMaterial("red"), 0, Vector3(0, 0, 0), Vector3(64, 64, 1));
        quad->set_color(OrvexEngine::Color(1, 0, 0, 1));
        // A white texture of the material's own: a material without one draws black here.
        white = New<OrvexEngine::Texture2D>(2, 2);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 2; ++x) white->SetPixel(x, y, OrvexEngine::Color(1, 1, 1, 1));
        white->Apply();
        quad->get_material()->set_mainTexture(white);
    }
    void TearDown() override {
        OrvexEngine::Object::DestroyImmediate(white);
        UIToolkitTest::TearDown();
    }
    // The middle row's pixels at these columns, after a frame and a render.
    std::vector<std::array<int, 4>> DrawRow(std::initializer_list<int> columns) {
        RunFrame();
        camera->Render();
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        RenderTexture::SetActive(m_Target);
        std::vector<std::array<int, 4>> pixels;
        for (int x : columns) pixels.push_back(OrvexTest::ReadPixel(x, 32));
        EndTargetFrame();
        return pixels;
    }

    RenderTexture* m_Target = nullptr;
    ScriptRef<OrvexEngine::Camera> camera;
    ScriptRef<UIToolkitTests::UITestQuad> quad;
    ScriptRef<OrvexEngine::Texture2D> white;
};

TEST_F(UIClippingDrawTest, AlphaClippingCutsAtTheRectangleAndSoftClippingFadesOverItsSoftness) {
    for (const auto& pixel : DrawRow({2, 20, 32, 61})) EXPECT_TRUE(PixelNear(pixel, 255, 0, 0, 255)) << pixel[0];

    ScriptRef<UIToolkit::UIPanel> panel = quad->get_panel();
    panel->set_clipping(UIDrawCall::Clipping::AlphaClip);
    panel->set_clipRange(Vector4(0, 0, 32, 32));
    const auto cut = DrawRow({8, 20, 32, 44, 56});
    EXPECT_TRUE(PixelNear(cut[0], 0, 0, 0, 255)) << cut[0][0];
    EXPECT_TRUE(PixelNear(cut[1], 255, 0, 0, 255)) << cut[1][0];
    EXPECT_TRUE(PixelNear(cut[2], 255, 0, 0, 255)) << cut[2][0];
    EXPECT_TRUE(PixelNear(cut[3], 255, 0, 0, 255)) << cut[3][0];
    EXPECT_TRUE(PixelNear(cut[4], 0, 0, 0, 255)) << cut[4][0];

    // Edges at +-24, full 16 pixels in: x = -11.5 is 12.5 pixels in, 0.78 of the way.
    panel->set_clipping(UIDrawCall::Clipping::SoftClip);
    panel->set_clipRange(Vector4(0, 0, 48, 48));
    panel->set_clipSoftness(Vector2(16, 16));
    const auto soft = DrawRow({4, 20, 32, 43, 60});
    const int expected[] = {0, 199, 255, 199, 0};
    for (size_t i = 0; i < soft.size(); ++i) {
        // The blend also writes the fade into the target's alpha; only the colour is compared.
        EXPECT_NEAR(soft[i][0], expected[i], 2) << i;
        EXPECT_EQ(soft[i][1], 0) << i;
    }
}

}}  // namespace ::ORVEX_FILE_ID
