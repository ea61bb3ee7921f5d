// Meshes drawn at once under a matrix, the scripts' matrix stacks, and the lower-resolution
// target drawn over the back buffer through the screen manager's blit texture.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ImmediateMeshDrawing.h"
#include "Runtime/Graphics/LowerResBlitTexture.h"
#include "Runtime/Graphics/MatrixStack.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Samples _MainTex at the vertex position, so a quad over 0..1 shows the whole texture.
const char* const kCopyShader = R"(Shader "Test/Copy" {
Properties { _MainTex ("Texture", 2D) = "white" {} }
SubShader { Pass { Cull Off ZTest Always ZWrite Off
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp;
varying mediump vec2 v_UV;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; v_UV = _glesVertex.xy; }
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
varying mediump vec2 v_UV;
void main() { gl_FragColor = texture2D(_MainTex, v_UV); }
#endif
" } } } } })";

// The offsets land in elements 12 and 13 of the sixteen, which is where the stack test further
// down reads the x offset back.
Matrix4x4f Translation(float x, float y) {
    Matrix4x4f matrix;
    matrix.SetTranslate(Vector3f(x, y, 0));
    return matrix;
}

// Compares exactly, with no tolerance: the tests store a matrix and expect the same sixteen floats
// back, so any recomputation that changes a value counts as a failure.
bool SameMatrix(const float* a, const Matrix4x4f& b) {
    for (int i = 0; i < 16; ++i)
        if (a[i] != b.m_Data[i]) return false;
    return true;
}

bool Logged(const LogCapture& log, const char* text) {
    for (const LoggedMessage& message : log.Get())
        if (message.message == text) return true;
    return false;
}

constexpr int kRed[4] = {255, 0, 0, 255};
constexpr int kBlack[4] = {0, 0, 0, 255};

// The reference to an array of four keeps the length in the type, so a shorter colour does not
// compile. The comparison itself goes through PixelNear, not equality.
bool Is(const std::array<int, 4>& pixel, const int (&colour)[4]) {
    return PixelNear(pixel, colour[0], colour[1], colour[2], colour[3]);
}

class ImmediateDrawingTest : public DrawingTest {};

// Submeshes: 0 the left quarter, 1 the second quarter, 2 the third; the fourth stays empty.
TEST_F(ImmediateDrawingTest, DrawMeshNowPicksSubmeshesAndRestoresTheMatrices) {
    // Each quad is a quarter of the 0..1 width, so it covers 16 of the 64 pixel columns.
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.25f, 1.0f}, {0.25f, 0.0f, 0.5f, 1.0f}, {0.5f, 0.0f, 0.75f, 1.0f}});
    RenderTexture& target = MakeTarget();
    struct Case {
        int subMesh;
        bool drawn[4];  // quarters 0..3 of the middle row
    };
    // -1 draws all the submeshes, and an index past the end draws the last one: 7 with three
    // submeshes gives submesh 2, the third quarter.
    const Case cases[] = {{-1, {true, true, true, false}}, {7, {false, false, true, false}}, {1, {false, true, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subMesh);
        const ChannelBindingSet* channels = BeginTargetFrame(target);
        GfxDevice& device = GetGfxDevice();
        // The two matrices differ so that a swapped restore shows. The world offset also must not
        // reach the draw, which is given an identity matrix: with it, submesh 1 would start at
        // 0.75 and light quarter 3 instead of quarter 1.
        const Matrix4x4f view = Translation(0.0f, 0.0f), world = Translation(0.5f, 0.25f);
        device.SetViewMatrix(view.m_Data);
        device.SetWorldMatrix(world.m_Data);
        DrawMeshNow(*channels, mesh, Matrix4x4f(), c.subMesh);
        EXPECT_TRUE(SameMatrix(device.GetViewMatrix(), view));
        EXPECT_TRUE(SameMatrix(device.GetWorldMatrix(), world));
        // The columns read are 8, 24, 40 and 56, the centres of the 16-pixel quarters, well away
        // from the edges between quads.
        for (int quarter = 0; quarter < 4; ++quarter)
            EXPECT_TRUE(Is(ReadPixel(8 + 16 * quarter, 32), c.drawn[quarter] ? kRed : kBlack)) << quarter;
        EndTargetFrame();
    }

    // At a pose: moved right by a quarter.
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    // Submesh 0 spans 0 to 0.25 and the pose moves it to 0.25 to 0.5, pixels 16 to 32, so column 8
    // goes black and column 24 red.
    DrawMeshNowAtPose(*channels, mesh, Vector3f(0.25f, 0, 0), Quaternionf(), 0);
    EXPECT_TRUE(Is(ReadPixel(8, 32), kBlack));
    EXPECT_TRUE(Is(ReadPixel(24, 32), kRed));
    EndTargetFrame();
}

// With a current camera set, the mesh is drawn through the camera's view and not the one on the
// device, and the device's view is put back afterwards.
TEST_F(ImmediateDrawingTest, DrawMeshNowSeesThroughTheCurrentCamera) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.25f, 1.0f}});
    RenderTexture& target = MakeTarget();
    // A camera a quarter to the left shows the left quarter one quarter to the right.
    GameObject* holder = CreateGameObject("Viewer", "Transform", "Camera", nullptr);
    holder->GetTransformPtr()->SetPosition(Vector3f(-0.25f, 0.0f, 0.0f));
    GetRenderManager().SetCurrentCamera(static_cast<Camera*>(holder->QueryComponentExactClassID(kClassCamera)));
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    GfxDevice& device = GetGfxDevice();
    // A decoy view: if the draw used it, the quad would land at 0.5 to 0.75 and light column 40.
    // The camera at -0.25 shifts the quad by +0.25 instead, which lights column 24.
    const Matrix4x4f view = Translation(0.5f, 0.0f);
    device.SetViewMatrix(view.m_Data);
    DrawMeshNow(*channels, mesh, Matrix4x4f(), 0);
    EXPECT_TRUE(SameMatrix(device.GetViewMatrix(), view));
    EXPECT_TRUE(Is(ReadPixel(8, 32), kBlack));
    EXPECT_TRUE(Is(ReadPixel(24, 32), kRed));
    EXPECT_TRUE(Is(ReadPixel(40, 32), kBlack));
    EndTargetFrame();
    // Cleared before the holder is destroyed, so the render manager is not left with a current
    // camera that no longer exists, which later draws would look through.
    GetRenderManager().SetCurrentCamera(nullptr);
    DestroyObjectHighLevel(holder);
}

TEST_F(ImmediateDrawingTest, PushAndPopRestoreTheDeviceMatricesInNestingOrder) {
    GfxDevice& device = GetGfxDevice();
    // The stacks are shared by the whole process, so entries left by earlier code would change
    // which matrices the unbalanced pop below finds in slot 0.
    ResetMatrixStacks();
    const Matrix4x4f first = Translation(1, 0), second = Translation(2, 0), third = Translation(3, 0);
    Matrix4x4f projection;
    projection.SetOrtho(0, 1, 0, 1, -1, 1);
    device.SetViewMatrix(first.m_Data);
    device.SetWorldMatrix(first.m_Data);
    device.SetProjectionMatrix(projection);
    // Read back from the device and not taken from the matrix passed in, because the device may
    // keep a converted projection and the final check is exact.
    Matrix4x4f deviceProjection;  // as the device keeps it
    for (int i = 0; i < 16; ++i) deviceProjection.m_Data[i] = device.GetProjectionMatrix()[i];
    GLPushMatrix();
    device.SetViewMatrix(second.m_Data);
    device.SetWorldMatrix(second.m_Data);
    GLPushMatrix();
    device.SetViewMatrix(third.m_Data);
    device.SetWorldMatrix(third.m_Data);
    // A push saves what the device holds at that moment, so the inner pop brings back the second
    // matrices. The third ones were set after the last push and are simply overwritten.
    GLPopMatrix();
    EXPECT_TRUE(SameMatrix(device.GetViewMatrix(), second));
    EXPECT_TRUE(SameMatrix(device.GetWorldMatrix(), second));
    GLPopMatrix();
    EXPECT_TRUE(SameMatrix(device.GetViewMatrix(), first));
    EXPECT_TRUE(SameMatrix(device.GetWorldMatrix(), first));
    EXPECT_TRUE(SameMatrix(device.GetProjectionMatrix(), deviceProjection));

    // An unbalanced pop reports once per stack and sets slot 0, which holds the first matrices saved.
    LogCapture log;
    GLPopMatrix();
    // The capture starts after the balanced pops, so only the extra pop is counted: one report
    // each for the view, world and projection stacks.
    int reports = 0;
    for (const LoggedMessage& message : log.Get()) reports += message.message == "Matrix stack empty";
    EXPECT_EQ(reports, 3);
    EXPECT_TRUE(SameMatrix(device.GetWorldMatrix(), first));
}

TEST(MatrixStack, HoldsFifteenSavedMatricesAndRefusesMore) {
    MatrixStack stack;
    for (int i = 1; i <= 15; ++i) stack.Push(Translation(float(i), 0));
    // The depth of an empty stack is 1, as the check after Reset shows, so fifteen pushes bring it
    // to 16.
    EXPECT_EQ(stack.GetDepth(), 16);
    LogCapture log;
    stack.Push(Translation(99, 0));
    EXPECT_TRUE(Logged(log, "Matrix stack full depth reached"));
    stack.Pop();
    // Element 12 is the x offset. One pop gives the fifteenth matrix, 15, and not 99: the refused
    // push changed neither the contents nor the depth.
    EXPECT_EQ(stack.GetTop().m_Data[12], 15.0f);
    stack.Reset();
    EXPECT_EQ(stack.GetDepth(), 1);
    EXPECT_TRUE(SameMatrix(stack.GetTop().m_Data, Matrix4x4f()));
}

// Gives each test its own screen manager, started after the base fixture is up and released before
// the base is torn down.
class LowerResBlitTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        InitScreenManager(nullptr);
    }
    void TearDown() override {
        // The manager keeps the texture for the process's life; the test owns it here.
        LowerResBlitTexture& texture = GetScreenManager().GetLowerResBlitTexture();
        // The texture reference is taken before this call, as the manager is the way to reach it,
        // and the texture is destroyed after it, so the manager never holds a dead texture.
        ReleaseScreenManager();
        Object::DestroySingleObject(&texture);
        DrawingTest::TearDown();
    }
};

TEST_F(LowerResBlitTest, TheBlitTextureIsMadeOnceAndStandsForTheTarget) {
    LowerResBlitTexture& texture = GetScreenManager().GetLowerResBlitTexture();
    EXPECT_EQ(&GetScreenManager().GetLowerResBlitTexture(), &texture);
    EXPECT_EQ(texture.GetHideFlags(), kLowerResBlitTextureHideFlags);
    EXPECT_NE(texture.GetInstanceID(), 0);
    EXPECT_EQ(texture.GetClassID(), kClassTexture);

    // 7 is an arbitrary native name. Nothing is drawn with it here; the test only checks that the
    // texture reports the given size and that its ID leads to that name on the device.
    PrepareLowerResBlitTexture(7, 320, 480);
    EXPECT_EQ(texture.GetDataWidth(), 320);
    EXPECT_EQ(texture.GetGLHeight(), 480);
    EXPECT_EQ(texture.CountMipmaps(), 1);
    EXPECT_FALSE(texture.HasMipMap());
    EXPECT_EQ(texture.GetDimension(), kTexDim2D);
    EXPECT_FLOAT_EQ(texture.GetTexelSizeX(), 1.0f / 320.0f);
    EXPECT_FLOAT_EQ(texture.GetTexelSizeY(), 1.0f / 480.0f);
    EXPECT_EQ(GetGfxDevice().LookupNativeTexture(texture.GetTextureID()), 7u);
    // Sampling settings are kept and never sent: the device texture is the shell's.
    texture.SetFilterMode(kTexFilterNearest);
    texture.SetWrapMode(kTexWrapClamp);
    EXPECT_EQ(texture.GetFilterMode(), kTexFilterNearest);
    EXPECT_EQ(GetGfxDevice().LookupNativeTexture(texture.GetTextureID()), 7u);
}

// The game draws into a 32x32 target (left half red); presenting draws it over the 64x64 back
// buffer through the blit texture.
TEST_F(LowerResBlitTest, TheLowerResolutionTargetIsDrawnOverTheBackBuffer) {
    // Reset gives the new object its defaults and the size is set before FinishLoad, so the
    // texture wakes with its final 32x32 dimensions.
    RenderTexture& low = *static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    low.Reset();
    low.SetWidth(32);
    low.SetHeight(32);
    low.FinishLoad(kAwakeFromInstantiate);
    KeepForCleanup(low);
    // The half quad paints the image into the small target; the full one later carries that image
    // over the whole back buffer.
    Mesh& half = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
    Mesh& full = MakeQuadMesh({{0.0f, 0.0f, 1.0f, 1.0f}});
    GfxDevice& device = GetGfxDevice();
    const ChannelBindingSet* lit = BeginTargetFrame(low);
    device.SetViewport(0, 0, 32, 32);  // what the camera would set for its target
    DrawMeshNow(*lit, half, Matrix4x4f(), 0);
    RenderTexture::SetActive(nullptr);
    // A viewport left at 32x32 would confine the copy to one corner of the 64x64 back buffer.
    device.SetViewport(0, 0, kBackBufferSize, kBackBufferSize);

    // Alpha is cleared to 0 while the black pixels checked below must have alpha 255, so they have
    // to come from the copied target and not from this clear.
    const float clear[4] = {0, 0, 0, 0};
    device.Clear(kGfxClearColor, clear, 1.0f, 0);
    // The blit texture is pointed at the target's own native texture, so no pixels are copied
    // before the draw.
    LowerResBlitTexture& blit = PrepareLowerResBlitTexture(device.LookupNativeTexture(low.GetTextureID()), 32, 32);
    static Shader* copyShader = MakeShader(OrvexTest::WithES3SubPrograms(ORVEX_FILE_ID::kCopyShader));
    ASSERT_TRUE(copyShader->IsSupported());
    Material* copy = Material::CreateMaterial(*copyShader, 0);
    KeepForCleanup(*copy);
    copy->SetTexture(Quillet::FastPropertyName("_MainTex").index, &blit);
    const ChannelBindingSet* channels = copy->SetPass(0, 0);
    DrawMeshNow(*channels, full, Matrix4x4f(), 0);
    // The copy doubles the size: column 24 of 64 samples texel 12 of 32, inside the red half that
    // ends at texel 16, while column 40 samples texel 20 and is black. Rows 60 and 4 show that the
    // copy reaches near the top and bottom.
    EXPECT_TRUE(Is(ReadPixel(8, 32), kRed));
    EXPECT_TRUE(Is(ReadPixel(24, 60), kRed));
    EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 0, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(56, 4), 0, 0, 0, 255));
    EndTargetFrame();
}

}}  // namespace ::ORVEX_FILE_ID
