// The image effects' shared base and the screen quads, drawn into 64x64 targets: materials kept,
// renewed and refused, the device checks, the one-pixel frame, the perspective and orthographic
// quads, and the frustum fog quad's placement and corner rays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/FrustumFogQuad.h"
#include "Managed/SecondaryScripts/ScreenEffectBase.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::ScreenEffectBase;
using SecondaryGame::ScreenQuadDrawing;

// Only a desktop sub-program: nothing this device can run.
const char* const kUnsupportedShader =
    R"(Shader "Test/DesktopOnly" { SubShader { Pass { Program "vp" { SubProgram "opengl " { "!!ARBvp1.0 END" } } } } Fallback Off })";

// Both texts must occur in one and the same message of exactly this mode, in either order. A
// shader name in one message and the effect's name in another do not count.
bool LoggedWith(const LogCapture& log, int mode, const std::string& a, const std::string& b) {
    return std::any_of(log.Get().begin(), log.Get().end(), [&](const LoggedMessage& m) {
        return m.mode == mode && m.message.find(a) != std::string::npos && m.message.find(b) != std::string::npos;
    });
}

// Adds a shader the device refuses to the drawing fixture, and puts back the device capabilities
// that a test may switch off.
class ScreenEffects : public EffectDrawingTest {
protected:
    void SetUp() override {
        EffectDrawingTest::SetUp();
        // Static, so the first test to run makes the shader and the later ones share it; it has to
        // stay alive between tests.
        static Shader* unsupported = MakeShader(kUnsupportedShader);
        unsupportedShader = unsupported;
        // If the device could run this shader, the tests of refusal would prove nothing, so they
        // stop here.
        ASSERT_FALSE(unsupported->IsSupported());
    }
    void TearDown() override {
        // The capabilities are global to the process. Left changed, they would make later tests
        // see a device without render textures or depth.
        gGraphicsCaps.renderToTexture = m_RenderToTexture;
        gGraphicsCaps.renderableFormats[kRTFormatDepth] = m_DepthFormat;
        EffectDrawingTest::TearDown();
    }
    // The object's name matters: the log checks look for "Effect Camera" in the messages.
    ScriptRef<ScreenEffectBase> MakeEffect() {
        GameObject& object = scene.Make("Effect Camera");
        return ScriptRef<ScreenEffectBase>::FromObject(scene.Add(object, ScreenEffectBase::StaticClass()).GetInstance());
    }

    Shader* unsupportedShader = nullptr;
    // Both are read while the fixture is constructed, before SetUp and the test body, so they hold
    // the values from before any change.
    const bool m_RenderToTexture = gGraphicsCaps.renderToTexture;
    const bool m_DepthFormat = gGraphicsCaps.renderableFormats[kRTFormatDepth];
};

TEST_F(ScreenEffects, AMatchingMaterialIsKeptAndAChangedShaderGetsANewOne) {
    ScriptRef<ScreenEffectBase> effect = MakeEffect();
    ScriptRef<OrvexEngine::Shader> flat = Managed<OrvexEngine::Shader>(flatShader);
    // With no material to keep, a new one is made for the shader.
    ScriptRef<OrvexEngine::Material> first = effect->ensureMaterial(flat, nullptr);
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(first));
    EXPECT_EQ(first->get_shader().Object(), flat.Object());
    EXPECT_EQ(ScriptingObjectToObject<Material>(first.Object())->GetHideFlags(), 4);
    // The same shader gives back the very same managed object, so an effect may ask again and
    // again without piling up materials.
    EXPECT_EQ(effect->ensureMaterial(flat, first).Object(), first.Object());
    // The material passed in still uses the flat shader, so it doesn't match the one asked for and
    // can't be kept.
    ScriptRef<OrvexEngine::Material> second = effect->ensureMaterial(Managed<OrvexEngine::Shader>(tripledShader), first);
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(second));
    EXPECT_NE(second.Object(), first.Object());
    EXPECT_TRUE(effect->get_enabled());
}

TEST_F(ScreenEffects, AMissingShaderSwitchesTheEffectOffUnlessAskedQuietly) {
    ScriptRef<ScreenEffectBase> effect = MakeEffect();
    {
        // The capture has its own scope, so the message of the quiet call can't satisfy the check
        // on the second call. Quiet here means only that the effect stays on: a missing shader is
        // logged either way.
        LogCapture log;
        EXPECT_FALSE(effect->ensureMaterialQuietly(nullptr, nullptr));
        EXPECT_TRUE(LoggedWith(log, kLogModeScriptLog, "Missing shader", "Effect Camera"));
        EXPECT_TRUE(effect->get_enabled());
    }
    LogCapture log;
    EXPECT_FALSE(effect->ensureMaterial(nullptr, nullptr));
    EXPECT_TRUE(LoggedWith(log, kLogModeScriptLog, "Missing shader", "Effect Camera"));
    EXPECT_FALSE(effect->get_enabled());
}

TEST_F(ScreenEffects, AnUnsupportedShaderIsAnErrorNamingShaderAndEffect) {
    ScriptRef<ScreenEffectBase> effect = MakeEffect();
    ScriptRef<OrvexEngine::Shader> desktop = Managed<OrvexEngine::Shader>(unsupportedShader);
    {
        // Unlike a missing shader, an unsupported one leaves no message at all when asked for
        // quietly.
        LogCapture log;
        EXPECT_FALSE(effect->ensureMaterialQuietly(desktop, nullptr));
        EXPECT_TRUE(log.Get().empty());
        EXPECT_TRUE(effect->get_enabled());
    }
    LogCapture log;
    EXPECT_FALSE(effect->ensureMaterial(desktop, nullptr));
    // Logged as a script error, where a missing shader is only a plain script log.
    EXPECT_TRUE(LoggedWith(log, kLogModeScriptError, "Test/DesktopOnly", "Effect Camera"));
    EXPECT_FALSE(effect->get_enabled());
}

TEST_F(ScreenEffects, ReportingAShaderAnswersFalseAndSwitchesOffOnlyForAnUnsupportedOne) {
    ScriptRef<ScreenEffectBase> effect = MakeEffect();
    LogCapture log;
    // The answer is false even for a shader the device supports, so it says nothing about support;
    // only the enabled state tells the two cases apart.
    EXPECT_FALSE(effect->reportShader(Managed<OrvexEngine::Shader>(flatShader)));
    EXPECT_TRUE(effect->get_enabled());
    EXPECT_TRUE(LoggedWith(log, kLogModeScriptLog, "Test/Flat", "Effect Camera"));
    EXPECT_FALSE(effect->reportShader(Managed<OrvexEngine::Shader>(unsupportedShader)));
    EXPECT_FALSE(effect->get_enabled());
}

TEST_F(ScreenEffects, TheDeviceChecksSwitchTheEffectOff) {
    ScriptRef<ScreenEffectBase> effect = MakeEffect();
    EXPECT_TRUE(effect->verifySupport(true));
    EXPECT_TRUE(effect->get_enabled());

    // The argument asks for depth textures as well. Without the depth format the plain check still
    // passes, and only the check with true fails and switches the effect off.
    gGraphicsCaps.renderableFormats[kRTFormatDepth] = false;
    EXPECT_TRUE(effect->verifySupport());
    EXPECT_FALSE(effect->verifySupport(true));
    EXPECT_FALSE(effect->get_enabled());

    // The failed check left the effect off. It is switched on again, and the depth format
    // restored, so that the next failure can only come from the missing render-to-texture support.
    effect->set_enabled(true);
    gGraphicsCaps.renderableFormats[kRTFormatDepth] = m_DepthFormat;
    gGraphicsCaps.renderToTexture = false;
    EXPECT_FALSE(effect->verifySupport(false));
    EXPECT_FALSE(effect->get_enabled());
}

TEST_F(ScreenEffects, TheFrameCoversTheOutermostPixelsOnly) {
    ScriptRef<ScreenEffectBase> effect = MakeEffect();
    RenderTexture& target = MakeSizedTarget(64, 64);
    // Each quad adds a quarter of full brightness, 0.25 x 255 = 64, to a black target, so a
    // pixel's value counts the quads that cover it. Pixels are read after DrawInto and before
    // EndRead.
    DrawInto(target, [&] { effect->drawFrame(Managed<OrvexEngine::RenderTexture>(&target), MaterialOf(flatShader)); });
    // The middle of each side lies in one strip only.
    for (const auto& [x, y] : {std::pair{0, 32}, {63, 32}, {32, 0}, {32, 63}})
        EXPECT_TRUE(PixelNear(ReadPixel(x, y), 64, 64, 64, 255)) << x << "," << y;
    // The corner belongs to a vertical and a horizontal strip: 2 x 0.25 x 255 = 128.
    EXPECT_TRUE(PixelNear(ReadPixel(0, 0), 128, 128, 128, 255)) << "two quads meet in a corner";
    // One step in from the left, right and one horizontal side, and at the centre, nothing may be
    // drawn: the strips are exactly one pixel wide.
    for (const auto& [x, y] : {std::pair{1, 32}, {62, 32}, {32, 1}, {32, 32}})
        EXPECT_TRUE(PixelNear(ReadPixel(x, y), 0, 0, 0, 255)) << x << "," << y;
    EndRead();
    EXPECT_EQ(OrvexEngine::RenderTexture::get_active().Object(), nullptr);
}

TEST_F(ScreenEffects, OnAOnePixelTargetEachOfTheFourQuadsCoversIt) {
    ScriptRef<ScreenEffectBase> effect = MakeEffect();
    RenderTexture& target = MakeSizedTarget(1, 1);
    DrawInto(target, [&] {
        // A strip one pixel wide fills a 1x1 target, so all four add up there: 4 x 0.25 = 1, which
        // reads as 255.
        effect->drawFrame(Managed<OrvexEngine::RenderTexture>(&target), MaterialOf(flatShader));
        // Checked inside the drawing callback, since no target is active any more after EndRead. A
        // caller of drawFrame has to put back its own target.
        EXPECT_EQ(RenderTexture::GetActive(), &target) << "the frame leaves its target active";
    });
    EXPECT_TRUE(PixelNear(ReadPixel(0, 0), 255, 255, 255, 255));
    EndRead();
}

TEST_F(ScreenEffects, EveryPassOfTheMaterialDrawsTheQuad) {
    RenderTexture& source = MakeSizedTarget(4, 4);
    RenderTexture& target = MakeSizedTarget(64, 64);
    DrawInto(target, [&] {
        ScreenQuadDrawing::drawOrthoQuad(0, 1, 0, 1, Managed<OrvexEngine::Texture>(&source), Managed<OrvexEngine::RenderTexture>(&target),
                                         MaterialOf(tripledShader));
    });
    // Three passes at a quarter each give 0.75 x 255 = 191. A single pass would read 64.
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 63}, {32, 32}}) EXPECT_TRUE(PixelNear(ReadPixel(x, y), 191, 191, 191, 255));
    EndRead();

    // The range 0 to 0.5 covers columns 0 to 31 of 64, so column 16 is drawn and column 48 is not.
    // That 48 reads black also shows that the 191 of the first drawing is gone.
    DrawInto(target, [&] {
        ScreenQuadDrawing::drawOrthoQuad(0, 0.5f, 0, 1, Managed<OrvexEngine::Texture>(&source), Managed<OrvexEngine::RenderTexture>(&target),
                                         MaterialOf(flatShader));
    });
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 64, 64, 64, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 32), 0, 0, 0, 255));
    EndRead();
}

TEST_F(ScreenEffects, APerspectiveQuadAtTheViewAngleFillsTheView) {
    // Created directly and not through the scene, so the test destroys it itself at the end.
    GameObject& viewObject = *CreateGameObject("View", "Transform", "Camera", nullptr);
    Camera& view = *static_cast<Camera*>(viewObject.QueryComponentExactClassID(kClassCamera));
    // At 90 degrees half the view's height equals the distance, and the aspect of 1 makes the
    // width the same. At distance 2, between the near and far planes, the quad has to reach from
    // -2 to 2 both ways, which the four corner pixels confirm.
    view.SetFov(90);
    view.SetAspect(1);
    view.SetNear(0.3f);
    view.SetFar(100);
    RenderTexture& source = MakeSizedTarget(4, 4);
    RenderTexture& target = MakeSizedTarget(64, 64);
    DrawInto(target, [&] {
        ScreenQuadDrawing::drawPerspectiveQuad(2, Managed<OrvexEngine::Texture>(&source), Managed<OrvexEngine::RenderTexture>(&target),
                                               MaterialOf(flatShader), Managed<OrvexEngine::Camera>(&view));
    });
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {32, 32}})
        EXPECT_TRUE(PixelNear(ReadPixel(x, y), 64, 64, 64, 255)) << x << "," << y;
    EndRead();
    DestroyObjectHighLevel(&viewObject);
}

TEST_F(ScreenEffects, TheFogQuadSitsBeyondTheNearPlaneAndFeedsTheCornerRays) {
    GameObject& viewObject = *CreateGameObject("View", "Transform", "Camera", nullptr);
    Camera& view = *static_cast<Camera*>(viewObject.QueryComponentExactClassID(kClassCamera));
    view.SetFov(60);
    view.SetAspect(1.5f);
    view.SetNear(0.3f);
    view.SetFar(1000);
    Mesh& mesh = MakeQuadMesh({{-0.5f, -0.5f, 0.5f, 0.5f}});
    GameObject& quadObject = *CreateGameObject("Fog", "Transform", "MeshFilter", "MeshRenderer", nullptr);
    // As a child of the view, the quad's local z is its distance in front of the camera.
    quadObject.GetTransformPtr()->SetParent(viewObject.GetTransformPtr());
    static_cast<MeshFilter*>(quadObject.QueryComponentExactClassID(kClassMeshFilter))->SetSharedMesh(&mesh);
    static_cast<MeshRenderer*>(quadObject.QueryComponentExactClassID(kClassMeshRenderer))->SetMaterial(m_Material, 0);
    auto fog = ScriptRef<SecondaryGame::FrustumFogQuad>::FromObject(
        scene.Add(quadObject, SecondaryGame::FrustumFogQuad::StaticClass()).GetInstance());
    // The script has found the mesh of its own object's filter by the time it is added. The camera
    // it can't find here, so the test assigns one before placing the quad.
    EXPECT_EQ(fog->quadMesh.Object(), ObjectToScriptingObject(&mesh));
    EXPECT_EQ(fog->viewCamera.Object(), nullptr) << "no main camera tagged";
    fog->viewCamera = Managed<OrvexEngine::Camera>(&view);
    ASSERT_EQ(mesh.GetVertexCount(), 4);

    fog->placeAndFeed();
    ASSERT_TRUE(fog->get_enabled());
    ScriptRef<OrvexEngine::Transform> quad = fog->get_transform();
    // The view's height at the near plane is 2 x 0.3 x tan 30° = 0.3464. The quad's z scale is a
    // quarter of that, 0.0866, and its x scale is that times the aspect, 0.0866 x 1.5 = 0.1299.
    EXPECT_NEAR(quad->get_localScale().x, 0.1299f, 1e-4f);
    EXPECT_NEAR(quad->get_localScale().y, 1.0f, 1e-6f);
    EXPECT_NEAR(quad->get_localScale().z, 0.0866f, 1e-4f);
    // The near distance of 0.3 plus 0.0001; exactly on the near plane the quad could be clipped.
    EXPECT_NEAR(quad->get_localPosition().z, 0.3001f, 1e-6f);
    for (int row = 0; row < 4; ++row) {
        const OrvexEngine::Vector4 ray = fog->frustumCorners.GetRow(row);
        // Each ray reaches a corner of the far plane: 1000 forward, 1000 x tan 30° = 577.4 up or
        // down and 577.4 x 1.5 = 866 sideways, so its length is the root of the squares' sum,
        // 1443.4.
        EXPECT_NEAR(std::sqrt(ray.x * ray.x + ray.y * ray.y + ray.z * ray.z), 1443.4f, 0.5f) << row;
        EXPECT_EQ(ray.w, 0.0f);
    }
    // The order of the rows is fixed: row 0 is the upper left corner and row 2 the lower right one
    // opposite. Exchanged rows would keep their lengths and pass the loop above.
    EXPECT_LT(fog->frustumCorners.GetRow(0).x, 0.0f);
    EXPECT_GT(fog->frustumCorners.GetRow(0).y, 0.0f);
    EXPECT_GT(fog->frustumCorners.GetRow(2).x, 0.0f);
    EXPECT_LT(fog->frustumCorners.GetRow(2).y, 0.0f);

    // A renderer that is off leaves last frame's rays alone.
    fog->hide();
    // The angle changes only after hiding, so a placement that went on regardless would show up as
    // 30 in the stored field of view.
    view.SetFov(30);
    fog->placeAndFeed();
    EXPECT_NEAR(fog->fieldOfView, 60.0f, 1e-6f);
    DestroyObjectHighLevel(&viewObject);
}

}}  // namespace ::ORVEX_FILE_ID
