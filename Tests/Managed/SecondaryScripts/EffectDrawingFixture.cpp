#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace OrvexTest {

// Without shadedByPass the passes add up: three of the default 0.25 grey give 0.75, or 191. With
// it each pass overwrites the one before, so the last one's shade remains.
std::string FlatShader(const char* name, int passes, bool shadedByPass) {
    std::string text = std::string("Shader \"") + name + "\" { Properties { _Color (\"Color\", Color) = (0.25, 0.25, 0.25, 1) } SubShader { ";
    for (int i = 0; i < passes; ++i) {
        // The ".0" keeps the factor a float literal, since GLSL ES 1.00 does not convert integers
        // implicitly. Pass 0 becomes "* 1.0 / 4.0".
        const std::string colour = shadedByPass ? "vec4(_Color.rgb * " + std::to_string(i + 1) + ".0 / 4.0, 1.0)" : "_Color";
        text += std::string("Pass { Cull Off ZTest Always ZWrite Off") + (shadedByPass ? "" : " Blend One One") + R"(
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
uniform lowp vec4 _Color;
void main() { gl_FragColor = )" + colour + R"(; }
#endif
" } } } )";
    }
    return WithES3SubPrograms(text + "} }");
}

void EffectDrawingTest::SetUp() {
    // The base class comes first, and TearDown undoes the steps in reverse order.
    DrawingTest::SetUp();
    CreateRenderBufferManager();
    static Shader* flat = MakeShader(FlatShader("Test/Flat", 1));
    static Shader* tripled = MakeShader(FlatShader("Test/FlatThrice", 3));
    flatShader = flat;
    tripledShader = tripled;
    ASSERT_TRUE(flat->IsSupported());
}

void EffectDrawingTest::TearDown() {
    // The global table holds a plain pointer to a target that belongs to the test. It is cleared
    // before the cleanup so that the next test does not find a destroyed texture there.
    Quillet::g_GlobalProperties->SetTexture(Quillet::FastPropertyName("_CameraDepthTexture").index, nullptr);
    DestroyRenderBufferManager();
    DrawingTest::TearDown();
}

ScriptRef<OrvexEngine::Material> EffectDrawingTest::MaterialOf(Shader* shader) {
    Material* material = Material::CreateMaterial(*shader, 0);
    KeepForCleanup(*material);
    return Managed<OrvexEngine::Material>(material);
}

// The size is set before FinishLoad. Nothing is cleared here, so the content is undefined until
// something is drawn.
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
    // Opaque black is the base of each drawing, which is why areas no rectangle covers read as 0.
    device.Clear(kGfxClearAll, black, 1.0f, 0);
}

void EffectDrawingTest::EndDrawing(RenderTexture& target) {
    ClearShaders();
    GetGfxDevice().EndFrame();
    // The drawing may have left another target active, so the wanted one is bound again before
    // pixels are read.
    RenderTexture::SetActive(&target);
}

void EffectDrawingTest::EndRead() { RenderTexture::SetActive(nullptr); }

// Rectangles are given in fractions of the frame, from 0 to 1. The flat shader blends additively,
// so overlapping rectangles sum their colours instead of covering each other.
RenderTexture& EffectDrawingTest::PaintedFrame(int width, int height, std::initializer_list<PaintedRect> rects) {
    RenderTexture& frame = MakeSizedTarget(width, height);
    ScriptRef<OrvexEngine::Material> paint = MaterialOf(flatShader);
    DrawInto(frame, [&] {
        for (const PaintedRect& rect : rects) {
            paint->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{rect.r, rect.g, rect.b, 1});
            SecondaryGame::ScreenQuadDrawing::drawOrthoQuad(rect.x1, rect.x2, rect.y1, rect.y2, Managed<OrvexEngine::Texture>(&frame),
                                                            Managed<OrvexEngine::RenderTexture>(&frame), paint);
        }
    });
    EndRead();
    return frame;
}

// Asks the pool for the given sizes and expects the free count to fall by one for each, which
// fails if a buffer had to be newly created. All are held together before release, so a size
// listed twice needs two separate buffers.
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

RenderTexture& EffectDrawingTest::EdgeFrame(int width, int height) { return PaintedFrame(width, height, {{0, 0.5f, 0, 1, 1, 1, 1}}); }

void EffectDrawingTest::PublishDepthTexture(RenderTexture& depth, float farOverNear) {
    Quillet::g_GlobalProperties->SetTexture(Quillet::FastPropertyName("_CameraDepthTexture").index, &depth);
    // A depth d then reads back as 1 / ((1 - r) * d + r), with r the far to near ratio: 1 / r at d
    // = 0 and 1 at d = 1.
    SetBuiltinVector(BuiltinVectorIndex("_ZBufferParams"), Vector4f(1 - farOverNear, farOverNear, 0, 0));
}

// Takes distances from 0.1 to 1, the range a ratio of 10 can express. A distance of 1 is stored as
// 1, 0.5 as 8/9 and 0.1 as 0.
void EffectDrawingTest::FlatDepthTexture(float distance01) {
    // Depth d reads back as 1 / (10 - 9d) of the far plane.
    const float stored = (10 - 1 / distance01) / 9;
    PublishDepthTexture(PaintedFrame(64, 64, {{0, 1, 0, 1, stored, stored, stored}}), 10);
}

Camera* EffectDrawingTest::AddCamera(GameObject& object) {
    std::string error;
    Camera* added = static_cast<Camera*>(AddComponent(object, kClassCamera, nullptr, &error));
    // An EXPECT because the function returns a value, and gtest's ASSERT macros only work in
    // functions returning void.
    EXPECT_NE(added, nullptr) << error;
    added->SetFov(60);
    added->SetAspect(1);
    added->SetNear(0.3f);
    added->SetFar(100);
    return added;
}

}  // namespace OrvexTest
