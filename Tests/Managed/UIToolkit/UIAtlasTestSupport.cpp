/*
 * Builds the atlases, panel objects and filled geometry that the sprite tests share. SetUp creates
 * the holder of the atlas sheets once the base fixture is up, and MakeTestAtlas makes its texture
 * in that holder, so it can only be called between SetUp and TearDown. The screen size is kept in
 * managers that outlive a test, which is why TearDown sets it back for the next one. Fill gives a
 * widget new empty lists and returns what it wrote to them.
 */
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tools/DataBuilder/UITestAtlas.h"

namespace UIToolkitTests {

using UIToolkit::UIAtlas;

void UIAtlasTest::SetUp() {
    UIToolkitTest::SetUp();
    m_Built.emplace();
}

void UIAtlasTest::TearDown() {
    // The base fixture goes down first, while the sheets still exist; releasing them earlier would
    // pull them from under objects it has yet to clean up.
    UIToolkitTest::TearDown();
    m_Built.reset();
    SetScreenSize(OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize);
}

void UIAtlasTest::SetScreenSize(int width, int height) {
    GetScreenManager().SetScreenSize(static_cast<float>(width), static_cast<float>(height));
    GetRenderManager().SetWindowRect(Rectf(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

ScriptRef<UIAtlas> UIAtlasTest::MakeAtlas(const char* name) { return MakeObject(name)->AddComponent<UIAtlas>(); }

ScriptRef<UIAtlas> UIAtlasTest::MakeTestAtlas(const char* shader) {
    ScriptRef<UIAtlas> atlas = MakeAtlas("TestAtlas");
    ScriptRef<OrvexEngine::Material> material = MakeUIMaterial("TestAtlas", shader);
    Material& engineMaterial = *ScriptingObjectToObject<Material>(material.Get());
    KeepForCleanup(engineMaterial);
    FillUITestAtlas(*atlas, engineMaterial, *MakeUITestAtlasTexture(*m_Built));
    return atlas;
}

ScriptRef<OrvexEngine::GameObject> UIAtlasTest::MakePanelObject() {
    ScriptRef<OrvexEngine::GameObject> panel = MakeObject("Panel", MakeObject("Root"));
    panel->AddComponent<UIToolkit::UIPanel>();
    return panel;
}

FilledGeometry Fill(UIToolkit::UIWidget& widget) {
    FilledGeometry g{New<UIToolkit::UIList<OrvexEngine::Vector3>>(), New<UIToolkit::UIList<OrvexEngine::Vector2>>(),
                     New<UIToolkit::UIList<OrvexEngine::Color32>>()};
    widget.OnFill(g.verts, g.uvs, g.cols);
    return g;
}

}  // namespace UIToolkitTests
