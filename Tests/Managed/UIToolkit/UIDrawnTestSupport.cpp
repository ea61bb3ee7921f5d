/*
 * Sets up the root and camera, renders the UI into an off-screen target and reads single pixels
 * back. Draw makes a target of the asked size, runs the scripts, renders and stores the size;
 * Probe uses that target and size, so it needs a Draw before it.
 */
#include "Tests/Managed/UIToolkit/UIDrawnTestSupport.h"

#include <cmath>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace UIToolkitTests {

void UIDrawnTest::SetUp() {
    UIAtlasTest::SetUp();
    rootObject = MakeObject("UI Root");
    ScriptRef<UIToolkit::UIRoot> root = rootObject->AddComponent<UIToolkit::UIRoot>();
    root->scalingStyle = UIToolkit::UIRoot::Scaling::ScreenHeight;
    // The 32 and 64 pixel high screens of the scene tests lie well inside these limits.
    root->minimumHeight = 16;
    root->maximumHeight = 4096;
    // Size 1 spans the root's two units: one unit below the root is one pixel.
    camera = MakeObject("UI Camera")->AddComponent<OrvexEngine::Camera>();
    camera->set_orthographic(true);
    camera->set_orthographicSize(1);
    camera->set_clearFlags(OrvexEngine::CameraClearFlags::SolidColor);
    // Opaque black, so a probe that hits no widget reads 0, 0, 0, 255.
    camera->set_backgroundColor(OrvexEngine::Color(0, 0, 0, 1));
    camera->get_transform()->set_position(OrvexEngine::Vector3(0, 0, -10));
}

void UIDrawnTest::TearDown() {
    // Null when the test never called Draw.
    if (m_Target) OrvexEngine::Object::DestroyImmediate(m_Target);
    UIAtlasTest::TearDown();
}

void UIDrawnTest::Draw(int width, int height) {
    SetScreenSize(width, height);
    // A second Draw, such as 48x32 after 64x64, replaces the target of the first.
    if (m_Target) OrvexEngine::Object::DestroyImmediate(m_Target);
    m_Target = New<OrvexEngine::RenderTexture>(width, height, 24);
    camera->set_targetTexture(m_Target);
    // The camera takes the new target's aspect when it first draws into it, so the scripts see
    // the new screen in the second frame.
    for (int frame = 0; frame < 2; ++frame) {
        // Scripts run before the camera renders, so each image shows that frame's layout.
        RunFrame();
        camera->Render();
    }
    m_Width = static_cast<float>(width);
    m_Height = static_cast<float>(height);
}

UIDrawnTest::Pixel UIDrawnTest::Probe(float x, float y) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    // Made active so that the read comes from the camera's target.
    RenderTexture::SetActive(ScriptingObjectToObject<RenderTexture>(m_Target.Get()));
    // On a 64 pixel wide target x = -27.5 gives floor(32 - 27.5) = 4. Floor keeps a point just off
    // the left edge at -1, where a plain cast would pull it into column 0.
    const Pixel pixel = OrvexTest::ReadPixel(static_cast<int>(std::floor(m_Width / 2 + x)),
                                             static_cast<int>(std::floor(m_Height / 2 + y)));
    EndTargetFrame();
    return pixel;
}

}  // namespace UIToolkitTests
