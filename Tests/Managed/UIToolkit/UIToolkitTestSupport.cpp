/*
 * Builds and clears the world that a UI toolkit test runs in, and implements the small script
 * classes that tests use as probes. The first SetUp starts the game assembly and adds the UI
 * shaders for the whole run, while the screen, scene and listener log are renewed for each test.
 * TearDown works in the opposite direction: pointer state, game objects, a frame for deferred
 * destruction, script assets, then the scene. The maker methods rely on SetUp having run, since
 * materials find their shaders by name. The probes report through static logs, and the
 * registrations at the end make their methods known by name.
 */
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/BMFontData.h"
#include "Managed/UIToolkit/BMGlyph.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Text/Font.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Runtime/Text/DejaVuDynamicFont.h"
#include "Tools/DataBuilder/UIShaders.h"

namespace { namespace ORVEX_FILE_ID {

// Adding a component by type makes its class's script asset at run time; nothing else owns them.
void DestroyRuntimeScripts() {
    // The pointers are gathered before the first one is destroyed, so the search is over by the
    // time objects start to go.
    dynamic_array<Object*> scripts;
    Object::FindAllDerivedObjectPointers(kClassMonoScript, &scripts, false);
    for (Object* script : scripts) Object::DestroySingleObject(script);
}

// The game assembly starts after the shader assets and stops after their clean-up has let go of
// the objects that scripts hold.
bool s_ScriptsStarted = false;
// Stops scripting once, after the last test. googletest passes this event to listeners in the
// order they were added, so a listener appended earlier does its clean-up first.
class ScriptsListener : public testing::EmptyTestEventListener {
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        // Covers a run in which no test needed scripts, or in which the assembly failed to start.
        if (!s_ScriptsStarted) return;
        // The script manager stops while the Mono runtime is still up; the reverse order would
        // have it stop over a runtime already cleaned up.
        OrvexTest::StopScriptManager();
        CleanupMono();
        if (TryGetScreenManager() != nullptr) ReleaseScreenManager();
        s_ScriptsStarted = false;
    }
};

// The game assembly in a script slot, as the player lists it, so the script assets made for its
// classes find them and are made once per class. Its listener goes in now, behind the shader
// assets' clean-up whatever order the files start in.
bool StartGameAssembly() {
    // The listener list takes ownership, so the object is not deleted here.
    testing::UnitTest::GetInstance()->listeners().Append(new ScriptsListener);
    // The script manager is started only when Mono came up; either failure returns false, which
    // SetUp turns into a failed assertion.
    return InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc") &&
           OrvexTest::StartScriptManager(UIToolkit::kUIToolkitImage, UIToolkit::kUIToolkitAssembly,
                                         {"OrvexEngine.dll", "OrvexSecond.dll", UIToolkit::kUIToolkitAssembly});
}

// The data builder's UI shaders where the script mapper finds them by name; the shader assets'
// clean-up destroys them after the last test.
void AddUIShaders() {
    // SetUp calls this for each test, but the mapper keeps the shaders between tests, so the flag
    // limits the work to the first call.
    static bool added = false;
    if (added) return;
    added = true;
    for (const UIShaderText& ui : UIShaderTexts()) OrvexTest::TestScriptMapper().AddShader(OrvexTest::MakeShader(ui.text), ui.name);
}

// Draw-call objects live beside the panels, so every game object goes.
void DestroyAllGameObjects() {
    // A null result counts as nothing to destroy. The length and items come from this one search,
    // so destroying objects does not shift the indices.
    ScriptRef<ScriptArray> objects = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<OrvexEngine::GameObject>());
    for (int32_t i = 0; objects && i < objects->GetLength(); ++i)
        OrvexEngine::Object::DestroyImmediate(script_cast<OrvexEngine::Object>(objects->GetReference(i)));
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkitTests {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

// Appends four corners clockwise from the top left. The quad hangs below its origin: a relative
// size of (1, 1) gives (0, 0), (1, 0), (1, -1) and (0, -1).
void UITestQuad::OnFill(const ScriptRef<UIToolkit::UIList<Vector3>>& verts, const ScriptRef<UIToolkit::UIList<Vector2>>& uvs,
                        const ScriptRef<UIToolkit::UIList<Color32>>& cols) {
    ++fills;
    const Vector2 size = get_relativeSize();
    const Color32 c = Color32::FromColor(get_color());
    verts->Add(Vector3(0, 0, 0));
    verts->Add(Vector3(size.x, 0, 0));
    verts->Add(Vector3(size.x, -size.y, 0));
    verts->Add(Vector3(0, -size.y, 0));
    // The order must match the corners above, top left first, because the lists are paired by
    // index. One colour goes in with each uv, which keeps all three lists at four entries per
    // fill.
    for (const Vector2 uv : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
        uvs->Add(uv);
        cols->Add(c);
    }
}

// One log shared by all listeners and by UITestRaiser::OnSender, so the order of entries across
// objects can be checked.
std::vector<std::string>& UITestListener::Log() {
    static std::vector<std::string> log;
    return log;
}

void UITestListener::Heard(const ScriptRef<ScriptObject>& sender) {
    // The cast yields null for a sender that is not an engine object, which is then logged as a
    // bare "Heard:". A sender named "Panel" gives "Heard:Panel".
    ScriptRef<OrvexEngine::Object> named = as_cast<OrvexEngine::Object>(sender);
    Log().push_back("Heard:" + (named ? named->get_name()->ToUtf8() : std::string()));
}

// Separate from the listener log and not cleared by SetUp; FinishDestroyingTheObject clears it
// before it binds the callback.
std::vector<std::string>& UITestDestroyer::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

void UITestDestroyer::DestroySender(const ScriptRef<ScriptObject>& sender) {
    // Recorded before the destruction, so the entry comes ahead of anything the destruction sets
    // off. The sender must be a component, as its game object is what goes.
    Heard().push_back("destroy");
    OrvexEngine::Object::DestroyImmediate(as_cast<OrvexEngine::Component>(sender)->get_gameObject());
}

void UITestDestroyer::Told(const ScriptRef<ScriptObject>&) { Heard().push_back("told"); }

// Each kind of change raises the same exception type with its own message, so a test can tell
// which handler ran.
void UITestRaiser::OnState(bool) { RaiseSystemException("InvalidOperationException", "state refused"); }
void UITestRaiser::OnValue(float) { RaiseSystemException("InvalidOperationException", "value refused"); }
void UITestRaiser::OnText(const ScriptRef<ScriptString>&) { RaiseSystemException("InvalidOperationException", "text refused"); }

void UITestRaiser::OnSender(const ScriptRef<ScriptObject>&) {
    // Logged first because the raise leaves the method; the entry proves the callback was reached.
    UITestListener::Log().push_back("raised");
    RaiseSystemException("InvalidOperationException", "finish refused");
}

void UITestCloser::Close() { OrvexEngine::Object::DestroyImmediate(window); }

void UITestListener::Done() { Log().push_back("Done"); }

void UITestListener::OnActivate(bool state) {
    // An object named "Tab" logs "Tab:true" or "Tab:false", so one log can tell several objects
    // apart.
    Log().push_back(get_gameObject()->get_name()->ToUtf8() + (state ? ":true" : ":false"));
}

void UIToolkitTest::SetUp() {
    DrawingTest::SetUp();
    // Started by the first test that needs it and then kept. A failed start leaves the flag false,
    // and the assertion below ends the set-up there.
    if (!ORVEX_FILE_ID::s_ScriptsStarted) ORVEX_FILE_ID::s_ScriptsStarted = ORVEX_FILE_ID::StartGameAssembly();
    ASSERT_TRUE(ORVEX_FILE_ID::s_ScriptsStarted);
    GetRenderManager().SetWindowRect(Rectf(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize));
    ORVEX_FILE_ID::AddUIShaders();
    // The screen the panels clip to without a camera.
    if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
    // Set for each test because a test may change the screen size, as the tooltip tests do.
    GetScreenManager().SetScreenSize(OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize);
    SetIsWorldPlaying(true);
    m_Scene.emplace();
    // The log is static and would otherwise carry entries over from the previous test.
    UITestListener::Log().clear();
}

// A frame after the objects go runs the destruction they deferred.
void UIToolkitTest::TearDown() {
    // These statics outlive the test. PointerAt makes its camera and pointer only while
    // currentRenderCamera is unset, so it has to be cleared for the next test to get its own.
    UIToolkit::UICamera::currentPointer = nullptr;
    UIToolkit::UICamera::currentRenderCamera = nullptr;
    UIToolkit::UICamera::currentPointerId = -1;
    // A drag starts its plane at the last hit, so no test inherits another's.
    UIToolkit::UICamera::lastRaycastHit = OrvexEngine::RaycastHit();
    ORVEX_FILE_ID::DestroyAllGameObjects();
    // Must come before the scene is reset, since RunFrame works through m_Scene.
    RunFrame();
    // The script assets go after the game objects, so the components made from them are destroyed
    // first.
    ORVEX_FILE_ID::DestroyRuntimeScripts();
    // Draw-call objects are kept over level loads; the list is engine memory, freed while the manager runs.
    GetPlayerState().dontDestroyOnLoad = dynamic_array<int>(kMemManager);
    m_Scene.reset();
    SetIsWorldPlaying(false);
    DrawingTest::TearDown();
}

ScriptRef<OrvexEngine::GameObject> UIToolkitTest::MakeObject(const char* name, const ScriptRef<OrvexEngine::GameObject>& parent) {
    ScriptRef<OrvexEngine::GameObject> go = New<OrvexEngine::GameObject>(ScriptString::FromUtf8(name));
    // Without a parent the object stays at the root.
    if (parent) go->get_transform()->set_parent(parent->get_transform());
    return go;
}

// Valid only between SetUp and TearDown, while m_Scene holds a scene.
void UIToolkitTest::RunFrame(int refreshes) { m_Scene->RunFrame(refreshes); }

void UIToolkitTest::PointerAt(Vector2 fromCentre) {
    using UIToolkit::UICamera;
    // The first call in a test makes the camera and the pointer; later calls just move the
    // pointer, so a drag can be played by calling this repeatedly.
    if (!UICamera::currentRenderCamera) {
        ScriptRef<OrvexEngine::GameObject> eye = MakeObject("eye");
        // Set back along z so that the plane z = 0, where the hit point lies, is in front of the
        // camera.
        eye->get_transform()->set_position(Vector3(0, 0, -10));
        UICamera::currentRenderCamera = eye->AddComponent<OrvexEngine::Camera>();
        UICamera::currentRenderCamera->set_orthographic(true);
        // The orthographic size is half the visible height, so half the buffer size makes one unit
        // cover one pixel.
        UICamera::currentRenderCamera->set_orthographicSize(OrvexTest::kBackBufferSize * 0.5f);
        UICamera::currentPointer = New<UICamera::MouseOrTouch>();
        UICamera::currentPointerId = 1;
    }
    const float centre = OrvexTest::kBackBufferSize * 0.5f;
    // The screen position counts from the corner and the hit point from the centre: an offset of
    // (10, -5) gives (centre + 10, centre - 5) on screen and (10, -5, 0) in the world.
    UICamera::currentPointer->position = Vector2(centre + fromCentre.x, centre + fromCentre.y);
    UICamera::lastPointerPosition = UICamera::currentPointer->position;
    UICamera::lastRaycastHit.m_Point = Vector3(fromCentre.x, fromCentre.y, 0);
}

ScriptRef<OrvexEngine::Material> UIToolkitTest::MakeUIMaterial(const char* name, const char* shader) {
    // The shader is looked up by name, so it must be one that AddUIShaders has put into the
    // mapper.
    ScriptRef<OrvexEngine::Material> material = New<OrvexEngine::Material>(OrvexEngine::Shader::Find(ScriptString::FromUtf8(shader)));
    material->set_name(ScriptString::FromUtf8(name));
    return material;
}

ScriptRef<UIToolkit::UIFont> UIToolkitTest::MakeBareBitmapFont(const char* name) {
    ScriptRef<UIToolkit::UIFont> font = MakeObject(name)->AddComponent<UIToolkit::UIFont>();
    ScriptRef<UIToolkit::BMFontData> data = font->get_fontData();
    data->set_charSize(16);
    data->set_texWidth(256);
    data->set_texHeight(256);
    // Covers codes 32 to 126, which is 95 glyphs.
    for (int32_t c = 32; c < 127; ++c) {
        ScriptRef<UIToolkit::BMGlyph> glyph = data->GetGlyph(c, true);
        // Gives each glyph its own x, so characters can be told apart by their uvs: 'A' (65)
        // starts at 66, and the last glyph ends at 188 + 8 = 196, inside the 256 texture.
        glyph->x = (c - 32) * 2;
        glyph->width = 8;
        glyph->height = 12;
        glyph->advance = 9;
    }
    // Added to the advance of 9, this makes 10 per character, so "Hint" measures 40.
    font->set_spacingX(1);
    return font;
}

ScriptRef<UIToolkit::UIFont> UIToolkitTest::MakeBitmapFont() {
    ScriptRef<UIToolkit::UIFont> font = MakeBareBitmapFont();
    font->set_material(MakeUIMaterial("Font"));
    return font;
}

// Joins two sides: the engine font, which draws glyphs into its own texture, and a script UIFont
// that refers to it. Engine objects reach script properties through their script wrappers, and the
// script material reaches the engine font through its engine object.
ScriptRef<UIToolkit::UIFont> UIToolkitTest::MakeDynamicFont(int32_t size) {
    ::Font* engineFont = OrvexTest::MakeDejaVuDynamicFont(0, "DejaVuSans", size);
    ::Texture2D* glyphs = engineFont->GetTexture2D();
    KeepForCleanup(*engineFont);
    KeepForCleanup(*glyphs);
    ScriptRef<OrvexEngine::Material> material = MakeUIMaterial("Dynamic font");
    ::Material* engineMaterial = ScriptingObjectToObject<::Material>(material.Get());
    KeepForCleanup(*engineMaterial);
    // The material shows the very texture the engine font fills, so glyphs added later appear
    // without another assignment.
    material->set_mainTexture(script_cast<OrvexEngine::Texture>(ScriptRef<ScriptObject>::FromObject(ObjectToScriptingObject(glyphs))));
    engineFont->SetMaterial(engineMaterial);
    ScriptRef<UIToolkit::UIFont> font = MakeObject("Dynamic font")->AddComponent<UIToolkit::UIFont>();
    font->set_dynamicFont(script_cast<OrvexEngine::Font>(ScriptRef<ScriptObject>::FromObject(ObjectToScriptingObject(engineFont))));
    // The same size as the engine font was made with, so both sides agree on the glyph size.
    font->set_dynamicFontSize(size);
    return font;
}

ScriptRef<UITestQuad> UIToolkitTest::AddQuad(const ScriptRef<OrvexEngine::GameObject>& parent,
                                             const ScriptRef<OrvexEngine::Material>& material, int32_t depth, Vector3 position,
                                             Vector3 size) {
    ScriptRef<OrvexEngine::GameObject> go = MakeObject("quad", parent);
    go->get_transform()->set_localPosition(position);
    // OnFill builds the corners from the relative size, so the scale is what gives the quad its
    // size in the parent's space.
    go->get_transform()->set_localScale(size);
    ScriptRef<UITestQuad> quad = go->AddComponent<UITestQuad>();
    quad->set_depth(depth);
    quad->set_material(material);
    return quad;
}

}  // namespace UIToolkitTests

// Makes the class known to the game image, with its members listed by name; OnFill is entered with
// its parameter names in the order of its declaration.
ORVEX_REGISTER(UIToolkitTests::UITestQuad, UIToolkit::kUIToolkitImage, "", "UITestQuad") {
    c.field(ORVEX_FIELD(Public, fills)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnFill), {"verts", "uvs", "cols"});
}
// Methods bound or messaged by string need an entry here: "Heard" is the finish message in
// FinishWithARaisingListener. The static log is reached from C++ and has none.
ORVEX_REGISTER(UIToolkitTests::UITestListener, UIToolkit::kUIToolkitImage, "", "UITestListener") {
    c.method(ORVEX_METHOD(Public, Heard), {"sender"}).method(ORVEX_METHOD(Public, Done))
     .method(ORVEX_METHOD(Public, OnActivate), {"state"});
}
// "OnSender" is the name that FinishWithARaisingListener binds, so renaming the method means
// changing that string too.
ORVEX_REGISTER(UIToolkitTests::UITestRaiser, UIToolkit::kUIToolkitImage, "", "UITestRaiser") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnState), {"state"})
     .method(ORVEX_METHOD(Public, OnValue), {"value"}).method(ORVEX_METHOD(Public, OnText), {"text"})
     .method(ORVEX_METHOD(Public, OnSender), {"sender"});
}
// Both names are used as strings in FinishDestroyingTheObject: "DestroySender" for the callback
// and "Told" for the message.
ORVEX_REGISTER(UIToolkitTests::UITestDestroyer, UIToolkit::kUIToolkitImage, "", "UITestDestroyer") {
    c.method(ORVEX_METHOD(Public, DestroySender), {"sender"}).method(ORVEX_METHOD(Public, Told), {"sender"});
}
ORVEX_REGISTER(UIToolkitTests::UITestCloser, UIToolkit::kUIToolkitImage, "", "UITestCloser") {
    c.field(ORVEX_FIELD(Public, window)).method(ORVEX_METHOD(Public, Close));
}
// Registers the type alone; StepTo has no entry, so it is for direct C++ calls.
ORVEX_REGISTER(UIToolkitTests::UITestClock, UIToolkit::kUIToolkitImage, "", "UITestClock") {}
