// The planar reflection renders the scene mirrored in its surface through its hidden mirror
// camera into the camera's own render texture, which its materials receive; with no layer to
// reflect only the background is drawn.
#include <gtest/gtest.h>

#include "Managed/ManagedLibrary.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/TestTools/Samples/PlanarReflection.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using TestTools::Samples::PlanarReflection;
using OrvexEngine::Vector3;

// Shared by all tests of this program file: the first SetUp starts the script engine and later
// ones reuse it.
bool s_ScriptsStarted = false;
// Stops the script engine once the tests have run but before the global test environments are torn
// down, so it shuts down while they still exist. Clearing the flag lets a repeated run start the
// engine again.
class ScriptsListener : public testing::EmptyTestEventListener {
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        if (s_ScriptsStarted) StopEngineAssembly();
        s_ScriptsStarted = false;
    }
};
// The comma expression appends the listener during static initialisation, before any test runs,
// and yields true merely to have something to store. The test framework takes ownership of the
// listener, so nothing here deletes it.
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ScriptsListener), true);

// A material that takes the reflection under the default property name.
const char* const kReflectiveShader = R"(Shader "Test/Reflective" {
Properties { _ReflectionTex ("Reflection", 2D) = "black" {} }
SubShader { Pass { Cull Off ZTest Always ZWrite Off
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
uniform sampler2D _ReflectionTex;
void main() { gl_FragColor = texture2D(_ReflectionTex, vec2(0.5, 0.5)); }
#endif
" } } } } })";

// Gives the script-side object that stands for a native one, so the fixture can build the scene
// natively and still set it up through script properties.
template <class T> ScriptRef<T> HandleOf(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }

class PlanarReflectionDrawnTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The steps depend on each other and stop at the first that fails. A failure leaves the
        // flag false, so the next test tries again, and the assertion below ends this SetUp before
        // any scene object is made.
        if (!s_ScriptsStarted)
            s_ScriptsStarted = OrvexManagedAnchor() > 0 && InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc") &&
                               StartScriptManager(TestTools::kTestToolsImage, "Game.dll", {"OrvexEngine.dll", "Game.dll"});
        ASSERT_TRUE(s_ScriptsStarted);
        GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
        // A large quad at the origin, a camera five units in front of it looking at it, and a mirror
        // two units behind it that faces the camera (its up axis is its normal).
        MakeRenderer(MakeQuadMesh({{-3, -3, 3, 3}}), Vector3f(0, 0, 0));
        m_Eye = CreateGameObject("Eye", "Transform", "Camera", nullptr);
        m_Camera = HandleOf<OrvexEngine::Camera>(m_Eye->QueryComponentExactClassID(kClassCamera));
        m_Camera->get_transform()->set_position(Vector3{0, 0, -5});
        m_Surface = CreateGameObject("Surface", "Transform", nullptr);
        // Turning by -90 degrees about x takes the up axis (0, 1, 0) to (0, 0, -1), which points
        // from the mirror at z = 2 towards the camera at z = -5.
        HandleOf<OrvexEngine::Transform>(m_Surface->GetTransformPtr())->set_eulerAngles(Vector3{-90, 0, 0});
        HandleOf<OrvexEngine::Transform>(m_Surface->GetTransformPtr())->set_position(Vector3{0, 0, 2});
        m_Holder = CreateGameObject("Reflector", "Transform", nullptr);
        // The behaviour is assembled by hand in place of a loaded scene. Its class must be set
        // before GetInstance is asked for the script object, since that object is an instance of
        // the class.
        auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
        behaviour->Reset();
        m_Holder->AddComponentInternal(behaviour);
        behaviour->SetClass(PlanarReflection::StaticClass());
        behaviour->FinishLoad(kAwakeFromInstantiate);
        m_Reflection = ScriptRef<PlanarReflection>::FromObject(behaviour->GetInstance());
        m_Reflection->materials = ScriptArrayOf<ScriptRef<OrvexEngine::Material>>::Create(1);
        // The static shader is made in the first SetUp and shared by later ones, while each test
        // gets a fresh material, so a texture set by one test cannot show up in the next.
        static Shader* reflective = MakeShader(WithES3SubPrograms(kReflectiveShader));
        ASSERT_TRUE(reflective->IsSupported());
        m_Reflective = Material::CreateMaterial(*reflective, 0);
        KeepForCleanup(*m_Reflective);
        m_Reflection->materials->Set(0, HandleOf<OrvexEngine::Material>(m_Reflective));
        m_Reflection->currentSurface = HandleOf<OrvexEngine::Transform>(m_Surface->GetTransformPtr());
        // Opaque green stands apart from the red quad, so one pixel tells whether the quad or just
        // the background was drawn.
        m_Reflection->backgroundColor = OrvexEngine::Color(0, 1, 0, 1);
    }
    // The mirror camera and its texture are made by the script during RenderFor, so they are
    // cleaned up separately from the fixture's own objects. The texture pointer is fetched before
    // the camera is destroyed because it is reached through the camera. If RenderFor never ran
    // there is no mirror camera and the step is skipped.
    void TearDown() override {
        if (m_Reflection && m_Reflection->reflectionCamera) {
            GameObject* mirror = ScriptingObjectToObject<GameObject>(m_Reflection->reflectionCamera->get_gameObject().Get());
            RenderTexture* texture = ScriptingObjectToObject<RenderTexture>(m_Reflection->reflectionCamera->get_targetTexture().Get());
            DestroyObjectHighLevel(mirror);
            if (texture != nullptr) DestroyObjectHighLevel(texture);
        }
        // The pointers may still be null here: TearDown also runs after a SetUp that stopped at a
        // failed assertion.
        for (GameObject* object : {m_Holder, m_Surface, m_Eye})
            if (object != nullptr) DestroyObjectHighLevel(object);
        DrawingTest::TearDown();
    }
    // The centre of the mirror camera's texture, read with it active.
    std::array<int, 4> MirrorCentre() {
        // RenderFor must have run first, since the camera and its texture are used without a
        // check; the tests assert that the camera exists before they call this.
        RenderTexture& texture = *ScriptingObjectToObject<RenderTexture>(m_Reflection->reflectionCamera->get_targetTexture().Get());
        GfxDevice& device = GetGfxDevice();
        // The read needs an open frame with the texture active. The pixel is copied out before the
        // frame is ended.
        device.BeginFrame();
        RenderTexture::SetActive(&texture);
        const std::array<int, 4> pixel = ReadPixel(texture.GetDataWidth() / 2, texture.GetDataHeight() / 2);
        EndTargetFrame();
        return pixel;
    }

    Material* m_Reflective = nullptr;
    GameObject* m_Eye = nullptr;
    GameObject* m_Surface = nullptr;
    GameObject* m_Holder = nullptr;
    ScriptRef<OrvexEngine::Camera> m_Camera;
    ScriptRef<PlanarReflection> m_Reflection;
};

// The camera height of the reflection can be traced along z: the mirror plane at 2 is moved by
// 0.07 towards the camera to 1.93, and the camera at -5 reflects to 2 * 1.93 + 5 = 8.86.
TEST_F(PlanarReflectionDrawnTest, TheMirrorCameraDrawsTheReflectedSceneIntoTheTextureItsMaterialsReceive) {
    m_Reflection->reflectLayers = 1;   // the quad's layer
    m_Reflection->RenderFor(m_Camera);
    const ScriptRef<OrvexEngine::Camera> mirror = m_Reflection->reflectionCamera;
    ASSERT_TRUE(mirror);
    const ScriptRef<OrvexEngine::RenderTexture> texture = mirror->get_targetTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->get_width(), kBackBufferSize / 2) << "half the viewing camera's size";
    EXPECT_FALSE(mirror->get_enabled()) << "it renders only when asked";
    EXPECT_EQ(m_Reflection->materials->Get(0)->GetTexture(ScriptString::FromUtf8(PlanarReflection::kDefaultTextureName)).Get(),
              texture.Get());
    EXPECT_TRUE(PixelNear(MirrorCentre(), 255, 0, 0, 255)) << "the quad seen in the mirror";
    // The mirror camera stands at the camera's image behind the mirror, pushed by the clip offset.
    EXPECT_NEAR(mirror->get_transform()->get_position().z, 2 * (2.0f - 0.07f) + 5.0f, 1e-4f);
}

// The layer mask is left as the script was created with it. The quad still stands in front of the
// mirror, so a green centre shows that it was left out and that the texture was nevertheless
// cleared.
TEST_F(PlanarReflectionDrawnTest, NoLayerToReflectDrawsOnlyTheBackground) {
    m_Reflection->RenderFor(m_Camera);
    ASSERT_TRUE(m_Reflection->reflectionCamera);
    EXPECT_TRUE(PixelNear(MirrorCentre(), 0, 255, 0, 255));
}

}}  // namespace ::ORVEX_FILE_ID
