// Scripts drawing through the managed API into 64x64 targets: a camera moved and rendered with a
// replacement shader, immediate-mode primitives and the matrix stack of GL, meshes drawn with the
// pass a script set, the blits and the draw-texture record of Graphics, light colours in the
// linear colour space, and the ambient colour.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/GL.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/QualitySettings.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/RenderSettings.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/BuiltinGUIShaderTexts.h"
#include "Runtime/Shaders/ImmediatePassState.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Vector3;

// The engine assembly starts after the shader assets and goes before they do.
bool s_ScriptsStarted = false;
// Google Test calls this hook once the tests are over and before the first environment is torn
// down, which is the last moment the engine assembly can stop while the shader assets still exist.
// Clearing the flag lets a later SetUp start the assembly again.
class ScriptsListener : public testing::EmptyTestEventListener {
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        if (s_ScriptsStarted) StopEngineAssembly();
        s_ScriptsStarted = false;
    }
};
// Registration happens during static initialisation, ahead of main, so the hook is in place before
// a test runs. The listener list takes ownership of the pointer, so nothing here deletes it. The
// comma expression is there to give the constant a value.
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ScriptsListener), true);

// `passes` passes of one colour each, drawn over whatever the target holds.
std::string SolidPasses(const char* color, int passes) {
    // The colour is spliced into the fragment program as source text, so it has to be a complete
    // GLSL expression such as vec4(1.0, 0.0, 0.0, 1.0). Culling and depth testing are off so that
    // neither winding nor depth left in the target can hide a draw.
    const std::string pass = std::string("Pass { Cull Off ZTest Always ZWrite Off\nProgram \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
                                         "#ifdef VERTEX\nattribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                                         "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
                                         "#ifdef FRAGMENT\nvoid main() { gl_FragColor = ") +
                             color + "; }\n#endif\n\" } } }\n";
    std::string text;
    for (int i = 0; i < passes; ++i) text += pass;
    return text;
}

// Puts the passes into a single sub-shader, so the pass count given here is also the number of
// draws a full blit with the shader makes.
std::string SolidShader(const char* name, const char* color, int passes) {
    return WithES3SubPrograms(std::string("Shader \"") + name + "\" { SubShader {\n" + SolidPasses(color, passes) + "} }");
}

// Compares the whole message, not a part of it, so the expected text must match to the last
// character.
bool Logged(const LogCapture& log, const std::string& text) {
    for (const LoggedMessage& message : log.Get())
        if (message.message == text) return true;
    return false;
}

// The comparison yields 0 or 1, which is added straight to the count.
int CountLogged(const LogCapture& log, const std::string& text) {
    int count = 0;
    for (const LoggedMessage& message : log.Get()) count += message.message == text;
    return count;
}

// An Object pointer says nothing at compile time about the managed class, so the caller must name
// a T that fits the native object, or a base of it as the blit tests do with Texture for a render
// texture.
template <class T> ScriptRef<T> HandleOf(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }

// The fourth component is part of the match in these three checks: black here means opaque black,
// not an empty pixel.
bool IsRed(const std::array<int, 4>& pixel) { return PixelNear(pixel, 255, 0, 0, 255); }
bool IsGreen(const std::array<int, 4>& pixel) { return PixelNear(pixel, 0, 255, 0, 255); }
bool IsBlack(const std::array<int, 4>& pixel) { return PixelNear(pixel, 0, 0, 0, 255); }

// Corners in drawing order for GL quads and strips over (x0, y0)..(x1, y1).
void GLQuad(float x0, float y0, float x1, float y1) {
    // Walks round the edge of the rectangle. For 0.25 to 0.75 the corners are (0.25, 0.25), (0.25,
    // 0.75), (0.75, 0.75) and (0.75, 0.25). The caller supplies the Begin and End around them.
    OrvexEngine::GL::Vertex3(x0, y0, 0);
    OrvexEngine::GL::Vertex3(x0, y1, 0);
    OrvexEngine::GL::Vertex3(x1, y1, 0);
    OrvexEngine::GL::Vertex3(x1, y0, 0);
}

class CameraScriptDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The assembly is shared by the tests of this file: the first SetUp starts it and later
        // ones find the flag set. A failed start leaves the flag false, and the fatal assertion
        // below keeps the test body from running without scripts.
        if (!s_ScriptsStarted) s_ScriptsStarted = StartEngineAssembly();
        ASSERT_TRUE(s_ScriptsStarted);
        GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
        // The blit without a material copies through the first of these shaders, so it has to
        // exist before a test body runs.
        ProduceBuiltinShader(kBlitCopyShaderResourceName);
        ProduceBuiltinShader(kGUITextureShaderResourceName);
    }

    Material& MakeMaterial(const std::string& text) {
        Shader& shader = *MakeShader(text);
        // A non-fatal check, because Google Test's fatal assertions can't be used in a function
        // that returns a value.
        EXPECT_TRUE(shader.IsSupported());
        // Shader and material are both handed to the fixture, so the returned reference stays good
        // after this function ends and tests needn't destroy either one.
        KeepForCleanup(shader);
        Material& material = *Material::CreateMaterial(shader, 0);
        KeepForCleanup(material);
        return material;
    }

    // Immediate-mode vertices carry no normal, so GL draws with a pass of its own colour.
    void RedPass() {
        // The pass stays current after this returns, and the material behind it is kept by the
        // fixture, so the caller can issue vertices straight afterwards.
        MakeMaterial(SolidShader("Test/Red", "vec4(1.0, 0.0, 0.0, 1.0)", 1)).SetPass(0, 0);
    }

    // The target's pixels at the centres of the diagonal cells, read with it active.
    std::vector<std::array<int, 4>> ProbeTarget(RenderTexture& target) {
        // Opens and closes a frame of its own, so callers end theirs first. The results run from
        // the bottom-left cell to the top-right one: in a 64-pixel target the four centres lie at
        // 8, 24, 40 and 56 on both axes.
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        RenderTexture::SetActive(&target);
        std::vector<std::array<int, 4>> pixels = ProbeDiagonal();
        EndTargetFrame();
        return pixels;
    }
};

TEST_F(CameraScriptDrawingTest, AScriptMovesACameraAndRendersItWithAReplacementShader) {
    MakeRenderer(MakeQuadMesh({{-1, -1, 1, 1}}), Vector3f(0, 0, 0));
    GameObject& eye = *CreateGameObject("Eye", "Transform", "Camera", nullptr);
    RenderTexture& target = MakeTarget();
    auto camera = HandleOf<OrvexEngine::Camera>(eye.QueryComponentExactClassID(kClassCamera));
    camera->get_transform()->set_position(Vector3{0, 0, -5});
    camera->set_clearFlags(OrvexEngine::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(OrvexEngine::Color(0, 0, 0, 1));
    camera->set_targetTexture(HandleOf<OrvexEngine::RenderTexture>(&target));
    // Compares object identity: reading the property back must give the very wrapper that belongs
    // to the native target, not a second one for the same texture.
    EXPECT_EQ(camera->get_targetTexture().Object(), ObjectToScriptingObject(&target));
    // A camera drawing into a texture is listed after those drawing to the screen.
    GameObject& screenEye = *CreateGameObject("ScreenEye", "Transform", "Camera", nullptr);
    auto listed = ScriptArrayOf<ScriptRef<OrvexEngine::Camera>>::Create(2);
    ASSERT_EQ(OrvexEngine::Camera::GetAllCameras(listed), 2);
    // The screen camera was created after the other one yet comes first, so the list can't simply
    // be in creation order.
    EXPECT_EQ(listed->Get(0).Object(), ObjectToScriptingObject(screenEye.QueryComponentExactClassID(kClassCamera)));
    EXPECT_EQ(listed->Get(1).Object(), camera.Object());
    DestroyObjectHighLevel(&screenEye);

    // The quad's own red material, then the replacement's green for every renderer.
    camera->Render();
    // The inner probes are the ones to look at: the quad reaches one unit to either side of the
    // view axis at a distance of 5, so it need not cover the corners of the target.
    EXPECT_TRUE(IsRed(ProbeTarget(target)[1]));
    Material& replacement = MakeMaterial(SolidShader("Test/Green", "vec4(0.0, 1.0, 0.0, 1.0)", 1));
    camera->RenderWithShader(HandleOf<OrvexEngine::Shader>(replacement.GetShader()), ScriptString::FromUtf8(""));
    // Read once and kept, so both probes below look at the same rendering.
    const std::vector<std::array<int, 4>> replaced = ProbeTarget(target);
    EXPECT_TRUE(IsGreen(replaced[1]));
    EXPECT_TRUE(IsGreen(replaced[2]));
    // Moved aside, the camera sees only its background.
    camera->get_transform()->set_position(Vector3{10, 0, -5});
    camera->RenderWithShader(HandleOf<OrvexEngine::Shader>(replacement.GetShader()), ScriptString::FromUtf8(""));
    EXPECT_TRUE(IsBlack(ProbeTarget(target)[1]));
    DestroyObjectHighLevel(&eye);
}

TEST_F(CameraScriptDrawingTest, GLBeginTakesItsFourModesAndRaisesForAnyOther) {
    RenderTexture& target = MakeTarget();
    BeginTargetFrame(target);
    // The values left out between 0 and 8 are 1, 4, 5 and 7, the four modes Begin takes. A refused
    // Begin must leave nothing open, since the quads further down start with a Begin of their own
    // and no End comes in between.
    for (int mode : {0, 2, 3, 6, 8, -1})
        EXPECT_EQ(RaisedMessage([&] { OrvexEngine::GL::Begin(mode); }), "OrvexException: Invalid mode for GL.Begin") << mode;
    // Quads over the middle half.
    RedPass();
    // With this projection 0 to 1 spans the target, so the quad covers pixels 16 to 48. The probes
    // at 24 and 40 fall inside it and those at 8 and 56 outside.
    OrvexEngine::GL::LoadOrtho();
    OrvexEngine::GL::Begin(7);
    GLQuad(0.25f, 0.25f, 0.75f, 0.75f);
    OrvexEngine::GL::End();
    std::vector<std::array<int, 4>> pixels = ProbeDiagonal();
    EXPECT_TRUE(IsBlack(pixels[0]));
    EXPECT_TRUE(IsRed(pixels[1]));
    EXPECT_TRUE(IsRed(pixels[2]));
    EXPECT_TRUE(IsBlack(pixels[3]));
    // A colour clear, then a depth-only one that leaves the colour.
    OrvexEngine::GL::Clear(false, true, OrvexEngine::Color(0, 1, 0, 1));
    // The colour passed here is red on purpose: if a depth-only clear touched the colour, the
    // probe would no longer find green.
    OrvexEngine::GL::Clear(true, false, OrvexEngine::Color(1, 0, 0, 1));
    EXPECT_TRUE(IsGreen(ProbeDiagonal()[0]));
    // No camera: no skybox, nothing cleared.
    OrvexEngine::GL::ClearWithSkybox(true, ScriptRef<OrvexEngine::Camera>());
    EXPECT_TRUE(IsGreen(ProbeDiagonal()[0]));
    LogCapture log;
    // Unlike a bad mode for Begin, a texture unit out of range is logged and raises nothing.
    OrvexEngine::GL::MultiTexCoord2(8, 0.5f, 0.5f);
    EXPECT_TRUE(Logged(log, "Invalid unit for texcoord"));
    EndTargetFrame();
}

TEST_F(CameraScriptDrawingTest, FifteenPushesNestAndTheSixteenthIsLoggedPerStack) {
    GfxDevice& device = GetGfxDevice();
    Matrix4x4f view;
    // The matrix is stored by columns, so the x translation sits at index 12. That element is 1
    // here and 0 in an identity, which is how the checks below tell the two apart.
    view.SetTranslate(Vector3f(1, 2, 3));
    device.SetViewMatrix(view.m_Data);
    LogCapture log;
    for (int i = 0; i < 15; ++i) OrvexEngine::GL::PushMatrix();
    EXPECT_TRUE(log.Get().empty());
    OrvexEngine::GL::PushMatrix();
    // One call, three messages: each of the three stacks that PushMatrix saves to reports for
    // itself that it is full.
    EXPECT_EQ(CountLogged(log, "Matrix stack full depth reached"), 3);
    OrvexEngine::GL::LoadIdentity();
    EXPECT_EQ(device.GetViewMatrix()[12], 0.0f);
    // Fifteen pops undo the fifteen pushes that succeeded. The refused one must not have changed
    // the depth: had it counted, the view would not be back at its translation, and no stack may
    // report being empty.
    for (int i = 0; i < 15; ++i) OrvexEngine::GL::PopMatrix();
    EXPECT_EQ(device.GetViewMatrix()[12], 1.0f);
    EXPECT_EQ(CountLogged(log, "Matrix stack empty"), 0);
}

TEST_F(CameraScriptDrawingTest, DrawMeshNowNeedsAPassAScriptSet) {
    RenderTexture& target = MakeTarget();
    // Three rectangles make three sub-meshes, lying on the first three diagonal cells. The fourth
    // cell stays uncovered to show what was not drawn.
    Mesh& mesh = MakeQuadMesh({{0, 0, 0.25f, 0.25f}, {0.25f, 0.25f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.75f, 0.75f}});
    auto managedMesh = HandleOf<OrvexEngine::Mesh>(&mesh);
    // The channel bindings are kept because the pass recorded by hand further down needs them
    // along with the shader.
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    // The pass state lives outside the fixture and may hold a pass from earlier drawing, so it is
    // emptied before testing what happens without one.
    SetImmediatePassState(nullptr, nullptr);
    {
        LogCapture log;
        const int before = DrawCalls();
        OrvexEngine::Graphics::DrawMeshNow(managedMesh, Matrix4x4::get_identity());
        EXPECT_TRUE(Logged(log, "DrawMesh requires material.SetPass before!"));
        EXPECT_EQ(DrawCalls(), before);
        // Nothing is resolved before a pass: a null mesh is only logged.
        OrvexEngine::Graphics::DrawMeshNow(ScriptRef<OrvexEngine::Mesh>(), Matrix4x4::get_identity());
        EXPECT_EQ(CountLogged(log, "DrawMesh requires material.SetPass before!"), 2);
    }
    // What Material.SetPass records for scripts.
    SetImmediatePassState(m_Material->GetShader(), channels);
    int before = DrawCalls();
    OrvexEngine::Graphics::DrawMeshNow(managedMesh, Matrix4x4::get_identity());
    // One draw for each of the three sub-meshes.
    EXPECT_EQ(DrawCalls(), before + 3);
    before = DrawCalls();
    OrvexEngine::Graphics::DrawMeshNow(managedMesh, Matrix4x4::get_identity(), 1);
    // Naming sub-mesh 1 draws that one alone. The draw count is what proves it, since the call
    // before has already painted the same cell red.
    EXPECT_EQ(DrawCalls(), before + 1);
    std::vector<std::array<int, 4>> pixels = ProbeDiagonal();
    EXPECT_TRUE(IsRed(pixels[0]));
    EXPECT_TRUE(IsRed(pixels[2]));
    EXPECT_TRUE(IsBlack(pixels[3]));
    // The same null mesh that was merely logged without a pass raises now that one is set, because
    // the mesh is resolved at this point.
    EXPECT_EQ(RaisedMessage([] { OrvexEngine::Graphics::DrawMeshNow(ScriptRef<OrvexEngine::Mesh>(), Matrix4x4::get_identity()); }),
              "NullReferenceException");
    // A pass whose shader has gone counts as none.
    Material& gone = MakeMaterial(SolidShader("Test/Gone", "vec4(1.0)", 1));
    // SetPass supplies the bindings, so the recorded state is complete and valid until its shader
    // is destroyed on the next line.
    SetImmediatePassState(gone.GetShader(), gone.SetPass(0, 0));
    DestroyKept(*gone.GetShader());
    LogCapture log;
    OrvexEngine::Graphics::DrawMeshNow(managedMesh, Matrix4x4::get_identity());
    EXPECT_TRUE(Logged(log, "DrawMesh requires material.SetPass before!"));
    EndTargetFrame();
    // Leaves no pass behind for the test that runs next.
    SetImmediatePassState(nullptr, nullptr);
}

class CameraScriptBlitTest : public CameraScriptDrawingTest {
protected:
    // Black with a red bottom-left quarter.
    RenderTexture& MakeSource() {
        // The quad covers pixels 0 to 32 on both axes, so of the diagonal probes the first two are
        // red and the last two black. Both halves are needed to tell an upright copy from a
        // flipped or a uniformly filled one.
        RenderTexture& source = MakeTarget();
        BeginTargetFrame(source);
        RedPass();
        OrvexEngine::GL::Begin(7);
        GLQuad(0.0f, 0.0f, 0.5f, 0.5f);
        OrvexEngine::GL::End();
        EndTargetFrame();
        return source;
    }
};

TEST_F(CameraScriptBlitTest, BlitCopiesThroughTheBuiltinCopyShaderUpright) {
    RenderTexture& source = MakeSource();
    RenderTexture& destination = MakeTarget();
    OrvexEngine::Graphics::Blit(HandleOf<OrvexEngine::Texture>(&source), HandleOf<OrvexEngine::RenderTexture>(&destination));
    const std::vector<std::array<int, 4>> pixels = ProbeTarget(destination);
    EXPECT_TRUE(IsRed(pixels[0]));
    EXPECT_TRUE(IsRed(pixels[1]));
    EXPECT_TRUE(IsBlack(pixels[2]));
    EXPECT_TRUE(IsBlack(pixels[3]));
    // A source that holds its image upside down comes out the other way up.
    source.SetTexelSize(source.GetTexelSizeX(), -source.GetTexelSizeY());
    OrvexEngine::Graphics::Blit(HandleOf<OrvexEngine::Texture>(&source), HandleOf<OrvexEngine::RenderTexture>(&destination));
    GetGfxDevice().BeginFrame();
    RenderTexture::SetActive(&destination);
    // The red quarter now lies at the top left, which the diagonal doesn't cross: all four of its
    // probes would be black. Hence two single reads off and on it, with the frame opened by hand.
    EXPECT_TRUE(IsRed(ReadPixel(8, 56)));
    EXPECT_TRUE(IsBlack(ReadPixel(8, 8)));
    EndTargetFrame();
}

TEST_F(CameraScriptBlitTest, BlitWithAMaterialDrawsItsPassesAndRefusesAPassItLacks) {
    RenderTexture& source = MakeSource();
    RenderTexture& destination = MakeTarget();
    auto from = HandleOf<OrvexEngine::Texture>(&source);
    auto to = HandleOf<OrvexEngine::RenderTexture>(&destination);
    Material& twoPasses = MakeMaterial(SolidShader("Test/TwoGreenPasses", "vec4(0.0, 1.0, 0.0, 1.0)", 2));
    auto material = HandleOf<OrvexEngine::Material>(&twoPasses);
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    int before = DrawCalls();
    OrvexEngine::Graphics::Blit(from, to, material);
    // The shader has two passes and each costs one draw.
    EXPECT_EQ(DrawCalls(), before + 2);
    before = DrawCalls();
    OrvexEngine::Graphics::Blit(from, to, material, 1);
    EXPECT_EQ(DrawCalls(), before + 1);
    // Multi-tap: every pass, one coordinate set per offset.
    auto offsets = ScriptArrayOf<OrvexEngine::Vector2>::Create(2);
    (*offsets)[1] = OrvexEngine::Vector2{1.0f, -1.0f};
    before = DrawCalls();
    OrvexEngine::Graphics::BlitMultiTap(from, to, material, offsets);
    // The first offset keeps its initial zero. Two offsets don't double the work: they become
    // coordinate sets of the same quad, so the count follows the passes.
    EXPECT_EQ(DrawCalls(), before + 2);
    LogCapture log;
    before = DrawCalls();
    // Passes are numbered 0 and 1, so 2 is the first one past the end.
    OrvexEngine::Graphics::Blit(from, to, material, 2);
    OrvexEngine::Graphics::Blit(from, to, material, -2);
    EXPECT_EQ(CountLogged(log, "Invalid pass number for Graphics.Blit"), 2);
    OrvexEngine::Graphics::Blit(from, to, ScriptRef<OrvexEngine::Material>());
    EXPECT_TRUE(Logged(log, "Graphics.Blit: material is null"));
    // The offsets are null as well, and still the material is what gets reported and nothing is
    // raised.
    OrvexEngine::Graphics::BlitMultiTap(from, to, ScriptRef<OrvexEngine::Material>(), ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>>());
    EXPECT_TRUE(Logged(log, "Graphics.BlitMultiTap: material is null"));
    // None of the four refused calls may have drawn anything.
    EXPECT_EQ(DrawCalls(), before);
    EndTargetFrame();
    // The source is black in this corner, so green can't have been copied from it and must come
    // from the material's passes.
    EXPECT_TRUE(IsGreen(ProbeTarget(destination)[3]));
}

// A shader whose level of detail leaves its first sub-shader out blits with the one it uses.
TEST_F(CameraScriptBlitTest, BlitsDrawThePassesOfTheSubShaderInUse) {
    RenderTexture& source = MakeSource();
    RenderTexture& destination = MakeTarget();
    auto from = HandleOf<OrvexEngine::Texture>(&source);
    auto to = HandleOf<OrvexEngine::RenderTexture>(&destination);
    // The sub-shaders differ in colour and in pass count. Red in the result means the wrong one
    // was drawn, and pass 1 exists in the second one alone, so a blit that checked the number
    // against the first would refuse it.
    Material& material = MakeMaterial(WithES3SubPrograms("Shader \"Test/GreenBelowLOD\" {\nSubShader { LOD 300\n" +
                                                         SolidPasses("vec4(1.0, 0.0, 0.0, 1.0)", 1) + "}\nSubShader { LOD 100\n" +
                                                         SolidPasses("vec4(0.0, 1.0, 0.0, 1.0)", 2) + "} }"));
    // A limit of 200 rules out the sub-shader of LOD 300 and leaves the one of LOD 100, at index
    // 1.
    material.GetShader()->SetMaximumLOD(200);
    ASSERT_EQ(material.GetShader()->GetActiveSubShaderIndex(), 1);
    auto managed = HandleOf<OrvexEngine::Material>(&material);
    // The lambdas capture the locals by reference, so they may be run no later than this test
    // body. The name goes into the failure message.
    const auto blits = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"every pass", [&] { OrvexEngine::Graphics::Blit(from, to, managed); }},
        {"the second pass", [&] { OrvexEngine::Graphics::Blit(from, to, managed, 1); }},
        {"multi-tap", [&] { OrvexEngine::Graphics::BlitMultiTap(from, to, managed, ScriptArrayOf<OrvexEngine::Vector2>::Create(1)); }},
    });
    for (const auto& [name, blit] : blits) {
        // Refills the destination with red and black before each blit. Otherwise green left by the
        // previous one would let a blit that draws nothing pass.
        OrvexEngine::Graphics::Blit(HandleOf<OrvexEngine::Texture>(&MakeSource()), to);
        blit();
        for (const std::array<int, 4>& pixel : ProbeTarget(destination)) EXPECT_TRUE(IsGreen(pixel)) << name;
    }
}

// Offsets count in texels of the source; a source of none gives offsets of none, not of no number.
TEST_F(CameraScriptBlitTest, AMultiTapBlitFromATextureOfNoTexelsShiftsNothing) {
    // Green where the second coordinate set is a finite number near the quad's own, red elsewhere.
    const std::string text = WithES3SubPrograms(
        "Shader \"Test/FiniteTap\" { SubShader { Pass { Cull Off ZTest Always ZWrite Off\n"
        "Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
        "varying highp vec2 tap;\n"
        "#ifdef VERTEX\nattribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord1; uniform mat4 glstate_matrix_mvp;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; tap = _glesMultiTexCoord1.xy; }\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { bool near = tap.x > -2.0 && tap.x < 3.0 && tap.y > -2.0 && tap.y < 3.0;\n"
        "gl_FragColor = near ? vec4(0.0, 1.0, 0.0, 1.0) : vec4(1.0, 0.0, 0.0, 1.0); }\n#endif\n\" } } } } }");
    // The shader paints red for a bad coordinate: a comparison with NaN is false and an infinity
    // fails one of the bounds. The quad's own coordinates run from 0 to 1, so the limits of -2 and
    // 3 leave room for a small finite shift.
    auto material = HandleOf<OrvexEngine::Material>(&MakeMaterial(text));
    RenderTexture& destination = MakeTarget();
    auto to = HandleOf<OrvexEngine::RenderTexture>(&destination);
    // The shader reads the second coordinate set, so the offset that isn't zero is the one under
    // test. Dividing it by a size of 0 would give an infinity.
    auto offsets = ScriptArrayOf<OrvexEngine::Vector2>::Create(2);
    (*offsets)[1] = OrvexEngine::Vector2{1.0f, 1.0f};
    ScriptRef<OrvexEngine::Texture2D> empty = New<OrvexEngine::Texture2D>(0, 0, OrvexEngine::TextureFormat::ARGB32, false);
    // Constructing the managed texture also creates a native one, which is handed to the fixture
    // to be destroyed after the test.
    KeepForCleanup(*ScriptingObjectToObject<Texture2D>(empty.Object()));
    OrvexEngine::Graphics::BlitMultiTap(empty, to, material, offsets);
    for (const std::array<int, 4>& pixel : ProbeTarget(destination)) EXPECT_TRUE(IsGreen(pixel));
}

TEST_F(CameraScriptDrawingTest, DrawTextureReadsTheWholeArgumentRecord) {
    RenderTexture& texture = MakeTarget();
    RenderTexture& target = MakeTarget();
    // The braces zero the record, so texture and material are null until they are filled in below,
    // which is what the first call depends on.
    OrvexEngine::InternalDrawTextureArguments arguments{};
    arguments.screenRect = OrvexEngine::Rect(0.0f, 0.0f, 32.0f, 32.0f);
    arguments.sourceRect = OrvexEngine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
    arguments.color = OrvexEngine::Color32{255, 255, 255, 255};
    BeginTargetFrame(target);
    {
        LogCapture log;
        OrvexEngine::Graphics::DrawTexture(arguments);
        EXPECT_TRUE(Logged(log, "DrawGUITexture: texture is null"));
    }
    // The texture and the material come from their widened slots.
    arguments.texture = HandleOf<OrvexEngine::Texture>(&texture);
    arguments.mat = HandleOf<OrvexEngine::Material>(m_Material);
    const int before = DrawCalls();
    LogCapture log;
    OrvexEngine::Graphics::DrawTexture(arguments);
    // A correct draw logs nothing. Printing each message as its own failure shows what was
    // complained about, which a bare check for an empty log wouldn't.
    for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
    EXPECT_EQ(DrawCalls(), before + 1);
    EndTargetFrame();
}

TEST_F(CameraScriptDrawingTest, LightColoursAreMadeLinearForTheLinearColourSpace) {
    GameObject& lamp = *CreateGameObject("Lamp", "Transform", "Light", nullptr);
    // The lookup asks for the exact class of Light, which is what allows the static cast.
    auto& native = *static_cast<Light*>(lamp.QueryComponentExactClassID(kClassLight));
    auto light = HandleOf<OrvexEngine::Light>(&native);
    {
        // Linear rendering lasts for this block, which ends before the colour is read back.
        ScopedLinearRendering linear;
        EXPECT_EQ(OrvexEngine::QualitySettings::get_activeColorSpace(), OrvexEngine::ColorSpace::Linear);
        light->set_intensity(2.0f);
        light->set_color(OrvexEngine::Color(0.5f, 0.0f, 1.0f, 1.0f));
        // An sRGB value of 0.5 is about 0.214 in linear light, and the intensity of 2 makes it
        // 0.428. Scaling before the conversion would give 1 instead. The tolerance covers the
        // rounded 0.214. Blue is 1 in both spaces, so it comes out as exactly 2.
        EXPECT_NEAR(native.GetFinalColor().r, 0.214f * 2.0f, 1e-3f);
        EXPECT_FLOAT_EQ(native.GetFinalColor().b, 2.0f);
    }
    // The colour itself reads back as it was set.
    EXPECT_EQ(light->get_color().r, 0.5f);
    DestroyObjectHighLevel(&lamp);
}

TEST_F(CameraScriptDrawingTest, AmbientLightIsTheLevelsRenderSettings) {
    auto* settings = static_cast<RenderSettings*>(Object::Produce(kClassRenderSettings, 0, kMemDefault, kCreateDefault));
    settings->Reset();
    // The managed properties are static and take no object, so they find the settings through this
    // manager slot.
    SetManagerPtrInContext(kRenderSettingsIndex, settings);
    OrvexEngine::RenderSettings::set_ambientLight(OrvexEngine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Written through the managed class and read from the native object, then the other way round
    // through the managed getter. The exact comparisons hold because the colour is stored
    // unconverted.
    EXPECT_EQ(settings->GetAmbientLight().g, 0.4f);
    EXPECT_EQ(OrvexEngine::RenderSettings::get_ambientLight().b, 0.6f);
    // The slot is emptied before the object is destroyed, so it doesn't point at freed memory, and
    // the last check needs it empty.
    SetManagerPtrInContext(kRenderSettingsIndex, nullptr);
    Object::DestroySingleObject(settings);
    // Without render settings the colour reads as zero and a new one is dropped.
    OrvexEngine::RenderSettings::set_ambientLight(OrvexEngine::Color(1, 1, 1, 1));
    // White was set just before, so a zero shows that the new colour was not stored anywhere.
    EXPECT_EQ(OrvexEngine::RenderSettings::get_ambientLight().r, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
