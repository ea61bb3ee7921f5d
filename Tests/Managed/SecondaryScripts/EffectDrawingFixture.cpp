#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace OrvexTest {

std::string FlatShader(const char* name, int passes) {
    const std::string pass = R"(Pass { Cull Off ZTest Always ZWrite Off Blend One One
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
uniform lowp vec4 _Color;
void main() { gl_FragColor = _Color; }
#endif
" } } } )";
    std::string text = std::string("Shader \"") + name + "\" { Properties { _Color (\"Color\", Color) = (0.25, 0.25, 0.25, 1) } SubShader { ";
    for (int i = 0; i < passes; ++i) text += pass;
    return WithES3SubPrograms(text + "} }");
}

void EffectDrawingTest::SetUp() {
    DrawingTest::SetUp();
    CreateRenderBufferManager();
    static Shader* flat = MakeShader(FlatShader("Test/Flat", 1));
    static Shader* tripled = MakeShader(FlatShader("Test/FlatThrice", 3));
    flatShader = flat;
    tripledShader = tripled;
    ASSERT_TRUE(flat->IsSupported());
}

void EffectDrawingTest::TearDown() {
    DestroyRenderBufferManager();
    DrawingTest::TearDown();
}

ScriptRef<OrvexEngine::Material> EffectDrawingTest::MaterialOf(Shader* shader) {
    Material* material = Material::CreateMaterial(*shader, 0);
    KeepForCleanup(*material);
    return Managed<OrvexEngine::Material>(material);
}

RenderTexture& EffectDrawingTest::MakeSizedTarget(int width, int height) {
    RenderTexture& target = *static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    target.Reset();
    target.SetWidth(width);
    target.SetHeight(height);
    target.FinishLoad(kAwakeFromInstantiate);
    KeepForCleanup(target);
    return target;
}

void EffectDrawingTest::BeginDrawing(RenderTexture& target) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    RenderTexture::SetActive(&target);
    const float black[4] = {0, 0, 0, 1};
    device.Clear(kGfxClearAll, black, 1.0f, 0);
}

void EffectDrawingTest::EndDrawing(RenderTexture& target) {
    ClearShaders();
    GetGfxDevice().EndFrame();
    RenderTexture::SetActive(&target);
}

void EffectDrawingTest::EndRead() { RenderTexture::SetActive(nullptr); }

void EffectDrawingTest::ExpectPooled(const std::vector<std::tuple<int, int>>& sizes) {
    RenderBufferManager& pool = GetRenderBufferManager();
    EXPECT_EQ(pool.GetHandedOutCount(), 0u);
    const size_t free = pool.GetFreeCount();
    std::vector<ScriptRef<OrvexEngine::RenderTexture>> taken;
    for (const auto& [width, height] : sizes) taken.push_back(OrvexEngine::RenderTexture::GetTemporary(width, height, 0));
    EXPECT_EQ(pool.GetFreeCount(), free - sizes.size());
    for (const auto& texture : taken) OrvexEngine::RenderTexture::ReleaseTemporary(texture);
    pool.GarbageCollect(0);
}

RenderTexture& EffectDrawingTest::EdgeFrame(int width, int height) {
    RenderTexture& frame = MakeSizedTarget(width, height);
    ScriptRef<OrvexEngine::Material> white = MaterialOf(flatShader);
    white->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{1, 1, 1, 1});
    DrawInto(frame, [&] {
        SecondaryGame::ScreenQuadDrawing::drawOrthoQuad(0, 0.5f, 0, 1, Managed<OrvexEngine::Texture>(&frame),
                                                        Managed<OrvexEngine::RenderTexture>(&frame), white);
    });
    EndRead();
    return frame;
}

void EffectDrawingTest::FlatDepthTexture(float distance01) {
    // Depth d reads back as 1 / (10 - 9d) of the far plane.
    SetBuiltinVector(BuiltinVectorIndex("_ZBufferParams"), Vector4f(-9, 10, 0, 0));
    const float stored = (10 - 1 / distance01) / 9;
    RenderTexture& depth = MakeSizedTarget(64, 64);
    ScriptRef<OrvexEngine::Material> flat = MaterialOf(flatShader);
    flat->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{stored, stored, stored, 1});
    DrawInto(depth, [&] {
        SecondaryGame::ScreenQuadDrawing::drawOrthoQuad(0, 1, 0, 1, Managed<OrvexEngine::Texture>(&depth),
                                                        Managed<OrvexEngine::RenderTexture>(&depth), flat);
    });
    EndRead();
    depth.SetGlobalProperty("_CameraDepthTexture");
}

Camera* EffectDrawingTest::AddCamera(GameObject& object) {
    std::string error;
    Camera* added = static_cast<Camera*>(AddComponent(object, kClassCamera, nullptr, &error));
    EXPECT_NE(added, nullptr) << error;
    added->SetFov(60);
    added->SetAspect(1);
    added->SetNear(0.3f);
    added->SetFar(100);
    return added;
}

}  // namespace OrvexTest
