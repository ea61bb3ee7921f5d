// A button drawn while scripted touches press and release it: its colour tween shows over the
// frames that follow each event.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIButtonColor.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::GameObject;
using OrvexEngine::Vector3;

// A scripted touch of finger 0 at screen pixel (64, 64), the screen's centre.
std::string CentreTouch(const char* phase) { return std::string("0 touch ") + phase + " 0 64 64\n"; }

class UIButtonDrawnTest : public UIToolkitTests::UIEventTest {
protected:
    void SetUp() override {
        UIEventTest::SetUp();
        MakeEventCamera();
        // The 64-pixel target shows the 128-pixel screen at half size.
        m_Target = &MakeTarget();
        eye = MakeObject("eye")->AddComponent<OrvexEngine::Camera>();
        eye->set_orthographic(true);
        eye->set_orthographicSize(kScreenSize / 2);
        eye->set_clearFlags(OrvexEngine::CameraClearFlags::SolidColor);
        eye->set_backgroundColor(Color(0, 0, 0, 1));
        eye->get_transform()->set_position(Vector3(kScreenSize / 2, kScreenSize / 2, -10));
        eye->set_targetTexture(ScriptRef<OrvexEngine::RenderTexture>::FromObject(ObjectToScriptingObject(m_Target)));
        // A white texture of the material's own: a material without one draws black here.
        white = New<OrvexEngine::Texture2D>(2, 2);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 2; ++x) white->SetPixel(x, y, Color(1, 1, 1, 1));
        white->Apply();
        quad = AddQuad(MakeObject("ui"), MakeUIMaterial("button"), 0, Vector3(64, 64, 0), Vector3(40, 40, 1));
        quad->get_material()->set_mainTexture(white);
        quad->set_color(Color(1, 1, 1, 1));
        quad->get_gameObject()->AddComponent<OrvexEngine::BoxCollider>();
        quad->get_gameObject()->AddComponent<UIToolkit::UIButtonColor>();
    }
    void TearDown() override {
        OrvexEngine::Object::DestroyImmediate(white);
        UIEventTest::TearDown();
    }
    // The red of the target's centre pixel, on the button, and of a corner, off it.
    std::array<int, 2> Draw() {
        eye->Render();
        GetGfxDevice().BeginFrame();
        RenderTexture::SetActive(m_Target);
        const std::array<int, 2> reds{OrvexTest::ReadPixel(32, 32)[0], OrvexTest::ReadPixel(2, 2)[0]};
        EndTargetFrame();
        return reds;
    }

    RenderTexture* m_Target = nullptr;
    ScriptRef<OrvexEngine::Camera> eye;
    ScriptRef<OrvexEngine::Texture2D> white;
    ScriptRef<UIToolkitTests::UITestQuad> quad;
};

TEST_F(UIButtonDrawnTest, ATouchFadesTheButtonToItsPressedColourAndTheReleaseBack) {
    Run("", 2);
    EXPECT_NEAR(Draw()[0], 255, 2);
    // Pressed grey is 0.5: the fade takes 0.2 s, twelve frames.
    Run(CentreTouch("began"), 4);
    const std::array<int, 2> fading = Draw();
    EXPECT_GT(fading[0], 140);
    EXPECT_LT(fading[0], 245);
    EXPECT_NEAR(fading[1], 0, 2);
    Run("", 12);
    EXPECT_NEAR(Draw()[0], 128, 2);
    // Released with nothing hovering it: back to white.
    Run(CentreTouch("ended"), 4);
    const int returning = Draw()[0];
    EXPECT_GT(returning, 140);
    EXPECT_LT(returning, 245);
    Run("", 12);
    EXPECT_NEAR(Draw()[0], 255, 2);
}

}}  // namespace ::ORVEX_FILE_ID
