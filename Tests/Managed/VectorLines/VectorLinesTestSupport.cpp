/*
 * Starts the script engine once, at the first fixture set-up that succeeds, then gives each test a
 * scene of its own and library statics put back to their start values. The line makers pass each
 * new line through Kept, which lists its mesh and material for TearDown to destroy. Draw renders
 * the cameras into a target made on first use and Probe reads that target back, so a test draws
 * before it probes. TearDown works from the outside in: game objects, a frame, the listed engine
 * objects, the library's statics and last the scene.
 */
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/LineBinding.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/LineUpdater.h"
#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/UIShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;

// The same name picks the shader's text at start-up and looks the shader up for each line
// material, so the two uses have to agree.
constexpr const char* kLineShader = "Unlit/Transparent Colored";

// The library's image starts after the shader assets and stops after their clean-up has let go
// of the objects that scripts hold.
bool s_ScriptsStarted = false;
// GoogleTest runs this event's listeners in the order they were appended. This one is appended
// during the first set-up, so those appended earlier have finished before the script engine stops.
class ScriptsListener : public testing::EmptyTestEventListener {
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        // A start-up that fails is tried again by the next test and appends another listener each
        // time. The flag lets the shutdown below run once: the first listener clears it and the
        // others return here.
        if (!s_ScriptsStarted) return;
        OrvexTest::StopScriptManager();
        CleanupMono();
        if (TryGetScreenManager() != nullptr) ReleaseScreenManager();
        s_ScriptsStarted = false;
    }
};

bool StartLibraryAssembly() {
    // GoogleTest takes ownership of the listener and deletes it, so nothing here keeps the
    // pointer.
    testing::UnitTest::GetInstance()->listeners().Append(new ScriptsListener);
    // The script manager is started only when Mono came up, because the second call is skipped
    // once the first has failed.
    if (!InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc") ||
        !OrvexTest::StartScriptManager(VectorLines::kVectorLinesImage, VectorLines::kVectorLinesAssembly,
                                       {"OrvexEngine.dll", VectorLines::kVectorLinesAssembly}))
        return false;
    for (const UIShaderText& ui : UIShaderTexts())
        if (ui.name == kLineShader) OrvexTest::TestScriptMapper().AddShader(OrvexTest::MakeShader(ui.text), ui.name);
    return true;
}

// Every test starts from the library's state at start-up.
void ResetLibrary() {
    using VectorLines::LineRegistry;
    using VectorLines::LineUpdater;
    // These statics outlive a test and may still refer to its cameras, lines and meshes. A static
    // added to the library that a test can change needs a line here, or its value reaches the next
    // test.
    Polyline::overlayCamera = nullptr;
    Polyline::sceneCamera = nullptr;
    Polyline::sceneCameraTransform = nullptr;
    Polyline::lastCameraPosition = Polyline::lastCameraAngles = Vector3(0, 0, 0);
    Polyline::overlayLayer = 31;
    Polyline::spaceLayer = 0;
    Polyline::currentZ = 0;
    Polyline::overlayIsOrthographic = false;
    Polyline::failed = false;
    // The reference and its flag are reset as a pair, so the flag does not claim an updater that
    // the reference no longer holds.
    Polyline::updater = nullptr;
    Polyline::updaterCreated = false;
    Polyline::widthStep = 0;
    Polyline::screenWidthOverride = Polyline::screenHeightOverride = 0;
    Polyline::capStyles = nullptr;
    VectorLines::LineBinding::unawakened = nullptr;
    // The arrays of each group are dropped together with their count, so that no count is left
    // describing entries of a null array.
    LineUpdater::followedLines = nullptr;
    LineUpdater::followedAnchors = nullptr;
    LineUpdater::followedCount = 0;
    LineRegistry::cameraDrivenLines = nullptr;
    LineRegistry::cameraDrivenHandles = nullptr;
    LineRegistry::cameraDrivenCount = 0;
    LineRegistry::anchoredLines = nullptr;
    LineRegistry::anchoredTransforms = nullptr;
    LineRegistry::anchoredHandles = nullptr;
    LineRegistry::anchoredCount = 0;
    LineRegistry::drawInSpace = false;
    LineRegistry::boundsMeshes = nullptr;
    LineRegistry::fadingTransforms = nullptr;
    LineRegistry::fadingLines = nullptr;
    LineRegistry::fadingLevels = nullptr;
    LineRegistry::fadingColors = nullptr;
    LineRegistry::fadingHandles = nullptr;
    LineRegistry::fadingCount = 0;
}

// The pointers are collected before the first is destroyed, so destruction does not disturb the
// search that finds them.
void DestroyAll(int classID) {
    dynamic_array<Object*> objects;
    Object::FindAllDerivedObjectPointers(classID, &objects, false);
    for (Object* object : objects) Object::DestroySingleObject(object);
}

// Works on an array taken before the loop; a null array counts as no objects.
void DestroyAllGameObjects() {
    ScriptRef<ScriptArray> objects = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<OrvexEngine::GameObject>());
    for (int32_t i = 0; objects && i < objects->GetLength(); ++i)
        OrvexEngine::Object::DestroyImmediate(script_cast<OrvexEngine::Object>(objects->GetReference(i)));
}

// An empty list gives an array of length 0, not null. The width tests rely on this: they expect
// the line itself to refuse {} with an ArgumentException.
template <class Values> ScriptRef<ScriptArrayOf<typename Values::value_type>> ArrayOf(const Values& values) {
    using V = typename Values::value_type;
    auto array = ScriptArrayOf<V>::Create(int32_t(values.size()));
    int32_t i = 0;
    for (const V& v : values) (*array)[i++] = v;
    return array;
}

}}  // namespace ::ORVEX_FILE_ID

namespace VectorLinesTests {

bool PixelIs(const std::array<int, 4>& pixel, Color c) {
    return OrvexTest::PixelNear(pixel, int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f), int(c.a * 255 + 0.5f));
}

void VectorLinesTest::SetUp() {
    DrawingTest::SetUp();
    if (!ORVEX_FILE_ID::s_ScriptsStarted) ORVEX_FILE_ID::s_ScriptsStarted = ORVEX_FILE_ID::StartLibraryAssembly();
    // A fatal failure here leaves this function at once, and GoogleTest then skips the test's
    // body.
    ASSERT_TRUE(ORVEX_FILE_ID::s_ScriptsStarted);
    if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
    GetScreenManager().SetScreenSize(kScreenSize, kScreenSize);
    GetRenderManager().SetWindowRect(Rectf(0, 0, kScreenSize, kScreenSize));
    SetIsWorldPlaying(true);
    // Builds a new scene for each test, after play mode is on; TearDown undoes the two in the
    // opposite order.
    m_Scene.emplace();
    ORVEX_FILE_ID::ResetLibrary();
}

// A frame after the objects go runs the destruction they deferred.
void VectorLinesTest::TearDown() {
    ORVEX_FILE_ID::DestroyAllGameObjects();
    RunFrame();
    // The lines' meshes and materials, the registry's bounds meshes, the target and the texture.
    if (const auto& bounds = VectorLines::LineRegistry::boundsMeshes)
        for (const auto& entry : *bounds) m_Made.push_back(entry.Value);
    // Both are null in a test that neither drew nor made a material, so the check below meets null
    // references as well as destroyed ones.
    m_Made.push_back(m_Target);
    m_Made.push_back(m_White);
    for (const ScriptRef<OrvexEngine::Object>& made : m_Made)
        if (OrvexEngine::IsLiveReference(made)) OrvexEngine::Object::DestroyImmediate(made);
    m_Made.clear();
    m_Target = nullptr;
    m_White = nullptr;
    mainCamera = nullptr;
    // Has to come after the loop above collected the bounds meshes, since it clears the registry's
    // only reference to them.
    ORVEX_FILE_ID::ResetLibrary();
    // Adding a component by type makes its class's script asset at run time; nothing else owns them.
    ORVEX_FILE_ID::DestroyAll(kClassMonoScript);
    // An empty array replaces the old one, so entries for objects of this test do not stay in the
    // player's state.
    GetPlayerState().dontDestroyOnLoad = dynamic_array<int>(kMemManager);
    m_Scene.reset();
    SetIsWorldPlaying(false);
    DrawingTest::TearDown();
}

ScriptRef<OrvexEngine::GameObject> VectorLinesTest::MakeObject(const char* name) {
    return New<OrvexEngine::GameObject>(ScriptString::FromUtf8(name));
}

// Sets the mainCamera that Draw dereferences, so a test calls this before drawing. A second call
// makes Draw use the newer camera.
ScriptRef<OrvexEngine::Camera> VectorLinesTest::MakeMainCamera(Vector3 position) {
    ScriptRef<OrvexEngine::GameObject> eye = MakeObject("Main Camera");
    // The tag by number: the test's tag manager has no names.
    ScriptingObjectToObject<GameObject>(eye.Get())->SetTag(kMainCameraTag);
    eye->get_transform()->set_position(position);
    mainCamera = eye->AddComponent<OrvexEngine::Camera>();
    // From z = -10, as in the short line tests, the plane z = 0 is seen 2 * 10 * tan(30°), about
    // 11.5 units, high. On the 64-pixel screen that makes about 5.5 pixels to a unit.
    mainCamera->set_fieldOfView(60);
    mainCamera->set_nearClipPlane(0.3f);
    mainCamera->set_farClipPlane(1000);
    mainCamera->set_clearFlags(OrvexEngine::CameraClearFlags::SolidColor);
    mainCamera->set_backgroundColor(Color(0, 0, 0, 1));
    return mainCamera;
}

void VectorLinesTest::RunFrame(int refreshes) { m_Scene->RunFrame(refreshes); }

// When the constructor refuses its arguments the exception passes straight through: Kept is not
// reached, and the variable the caller assigns to keeps its old value.
ScriptRef<Polyline> VectorLinesTest::FlatLine(const std::vector<Vector2>& points, LineKind kind, const std::vector<float>& widths,
                                              Color color, int32_t layer) {
    return Kept(New<Polyline>("flat line"_s, ORVEX_FILE_ID::ArrayOf(points), kind, ORVEX_FILE_ID::ArrayOf(widths), color,
                              LineMaterial(), layer));
}

ScriptRef<Polyline> VectorLinesTest::SpaceLine(const std::vector<Vector3>& points, LineKind kind, const std::vector<float>& widths,
                                               Color color, int32_t layer) {
    return Kept(New<Polyline>("space line"_s, ORVEX_FILE_ID::ArrayOf(points), kind, ORVEX_FILE_ID::ArrayOf(widths), color,
                              LineMaterial(), layer));
}

// The shader multiplies the vertex colours by its texture: a white one keeps them as they are.
ScriptRef<OrvexEngine::Material> VectorLinesTest::LineMaterial() {
    // Made on first need and then shared by the test's materials; TearDown destroys it and clears
    // the reference.
    if (!m_White) {
        m_White = New<OrvexEngine::Texture2D>(1, 1);
        m_White->SetPixel(0, 0, Color(1, 1, 1, 1));
        m_White->Apply();
    }
    // Each call makes a new material, so a change to one line's material leaves the other lines
    // alone.
    ScriptRef<OrvexEngine::Material> material =
        New<OrvexEngine::Material>(OrvexEngine::Shader::Find(ScriptString::FromUtf8(ORVEX_FILE_ID::kLineShader)));
    material->set_mainTexture(m_White);
    return material;
}

// Lists the mesh and material the line has at this moment; one given to it later is not listed. It
// hands the line back so the makers can wrap their New call in it.
ScriptRef<Polyline> VectorLinesTest::Kept(const ScriptRef<Polyline>& line) {
    m_Made.push_back(line->mesh);
    m_Made.push_back(line->hostObject->get_renderer()->get_sharedMaterial());
    return line;
}

Vector3 VectorLinesTest::Vertex(const ScriptRef<Polyline>& line, int32_t index) { return (*line->meshVertices)[index]; }

void VectorLinesTest::Draw() {
    if (!m_Target) m_Target = New<OrvexEngine::RenderTexture>(kScreenSize, kScreenSize, 24);
    // The target is set again at each draw, because a test may have made another camera since the
    // last one.
    mainCamera->set_targetTexture(m_Target);
    mainCamera->Render();
    // The overlay camera is null until the library makes one. It renders second, into the same
    // target, so its lines land over the main camera's picture.
    if (Polyline::overlayCamera) {
        Polyline::overlayCamera->set_targetTexture(m_Target);
        Polyline::overlayCamera->Render();
    }
}

VectorLinesTest::Pixel VectorLinesTest::Probe(int x, int y) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    // ReadPixel is given no target, so the one Draw filled is made active first, inside a device
    // frame opened for this read.
    RenderTexture::SetActive(ScriptingObjectToObject<RenderTexture>(m_Target.Get()));
    const Pixel pixel = OrvexTest::ReadPixel(x, y);
    EndTargetFrame();
    return pixel;
}

}  // namespace VectorLinesTests
