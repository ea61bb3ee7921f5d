#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// The game assembly starts after the shader assets and goes before they do.
bool s_ScriptsStarted = false;
class ScriptsListener : public testing::EmptyTestEventListener {
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        if (!s_ScriptsStarted) return;
        OrvexTest::StopScriptManager();
        CleanupMono();
        s_ScriptsStarted = false;
    }
};
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ScriptsListener), true);

bool StartGameAssembly() {
    return InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc") &&
           OrvexTest::StartScriptManager(UIToolkit::kUIToolkitImage, UIToolkit::kUIToolkitAssembly,
                                         {"OrvexEngine.dll", UIToolkit::kUIToolkitAssembly});
}

// Draw-call objects live beside the panels, so every game object goes.
void DestroyAllGameObjects() {
    ScriptRef<ScriptArray> objects = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<OrvexEngine::GameObject>());
    for (int32_t i = 0; objects && i < objects->GetLength(); ++i)
        OrvexEngine::Object::DestroyImmediate(script_cast<OrvexEngine::Object>(objects->GetReference(i)));
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkitTests {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

void UITestQuad::OnFill(const ScriptRef<UIToolkit::UIList<Vector3>>& verts, const ScriptRef<UIToolkit::UIList<Vector2>>& uvs,
                        const ScriptRef<UIToolkit::UIList<Color32>>& cols) {
    ++fills;
    const Vector2 size = get_relativeSize();
    const Color32 c = Color32::FromColor(get_color());
    verts->Add(Vector3(0, 0, 0));
    verts->Add(Vector3(size.x, 0, 0));
    verts->Add(Vector3(size.x, -size.y, 0));
    verts->Add(Vector3(0, -size.y, 0));
    for (const Vector2 uv : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
        uvs->Add(uv);
        cols->Add(c);
    }
}

void UIToolkitTest::SetUp() {
    DrawingTest::SetUp();
    if (!ORVEX_FILE_ID::s_ScriptsStarted) ORVEX_FILE_ID::s_ScriptsStarted = ORVEX_FILE_ID::StartGameAssembly();
    ASSERT_TRUE(ORVEX_FILE_ID::s_ScriptsStarted);
    GetRenderManager().SetWindowRect(Rectf(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize));
    m_Scene.emplace();
}

void UIToolkitTest::TearDown() {
    ORVEX_FILE_ID::DestroyAllGameObjects();
    m_Scene.reset();
    DrawingTest::TearDown();
}

ScriptRef<OrvexEngine::GameObject> UIToolkitTest::MakeObject(const char* name, const ScriptRef<OrvexEngine::GameObject>& parent) {
    ScriptRef<OrvexEngine::GameObject> go = New<OrvexEngine::GameObject>(ScriptString::FromUtf8(name));
    if (parent) go->get_transform()->set_parent(parent->get_transform());
    return go;
}

void UIToolkitTest::RunFrame() { m_Scene->RunFrame(); }

}  // namespace UIToolkitTests

ORVEX_REGISTER(UIToolkitTests::UITestQuad, UIToolkit::kUIToolkitImage, "", "UITestQuad") {
    c.field(ORVEX_FIELD(Public, fills)).method(ORVEX_METHOD(Public, OnFill), {"verts", "uvs", "cols"});
}
