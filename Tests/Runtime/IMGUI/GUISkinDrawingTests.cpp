// The built-in skin as the player has it: written by the data builder into the builtin resources,
// loaded back from that file as the default skin, and drawing the controls of a script's GUI
// pass, probed on the back buffer.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUIResources.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Text/Font.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/IMGUI/GUIElementTestSupport.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameSkin.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::GUI;
using OrvexEngine::Rect;

constexpr uint32_t kRepaint = 7;
constexpr const char* kFontName = "Arial.ttf";
const std::pair<int, const char*> kFontResources[] = {
    {kClassFont, kFontName}, {kClassMaterial, kFontName}, {kClassTexture2D, kFontName}, {kClassShader, "Font.shader"}};

// The engine assembly starts after the shader assets and goes before they do.
bool s_ScriptsStarted = false;
class ScriptsListener : public testing::EmptyTestEventListener {
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        if (s_ScriptsStarted) StopEngineAssembly();
        s_ScriptsStarted = false;
    }
};
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ScriptsListener), true);

class GUISkinDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(64.0f, 64.0f);
        scene.MakeCamera();
        if (!s_ScriptsStarted) s_ScriptsStarted = StartEngineAssembly();
        ASSERT_TRUE(s_ScriptsStarted);
        OrvexEngine::Event::Internal_MakeMasterEventCurrent();
        if (!s_Folder) { ASSERT_TRUE(WriteBuiltinSkin()); }
    }
    // The clip texture is made once for the process; the skin's file goes with the suite.
    static void TearDownTestSuite() {
        if (Texture2D* clip = GetGUIClipTexture()) Object::DestroySingleObject(clip);
        s_Folder.reset();
    }
    // The builder's skin, its textures and its script in the builtin resources file, which the
    // persistent manager reads from a temporary folder; the built objects go again, so the skin is
    // loaded from the file when first asked for.
    static bool WriteBuiltinSkin() {
        BuiltinResourceManager& builtin = GetBuiltinResourceManager();
        const std::string& resources = builtin.GetResourcePath();
        BuildObjects objects;
        BuildObjectTable table;
        // The default font and what it draws with stay where the scene made them.
        for (const auto& [classID, name] : kFontResources) {
            Object* object = builtin.GetResource(classID, name);
            if (object == nullptr || !table.Assign(*object, resources, BuiltinResourcePathID(classID, name))) return false;
        }
        auto* font = static_cast<Font*>(builtin.GetResource(kClassFont, kFontName));
        s_Folder = std::make_unique<TemporaryFolder>();
        const std::string path = s_Folder->Join("resources");
        if (!AddGameSkin(objects, table, resources, *font) || !WriteSerializedFileToPath(table, resources, path)) return false;
        GetPersistentManager().SetPathRedirect(resources, path);
        return true;
    }
    // One script GUI pass on the default skin over the cleared back buffer, the mouse far away.
    template <class Drawing>
    void Repaint(Drawing drawing) {
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        GetRenderManager().RenderCameras();
        GUIState& state = GetGUIState();
        InputEvent event;
        event.type = kRepaint;
        event.mousePosition[0] = event.mousePosition[1] = 1000.0f;
        state.SetEvent(event);
        ObjectGUIState* previous = state.BeginOnGUI(behaviour);
        state.GetClipState().BeginOnScreen(state.GetCurrentEvent());
        OrvexEngine::GUIUtility::BeginGUI(0, 1, 0);
        drawing();
        OrvexEngine::GUIUtility::EndGUI(0);
        state.GetClipState().EndOnScreen(state.GetCurrentEvent());
        state.EndOnGUI(previous);
        device.EndFrame();
    }
    // The pixel at GUI coordinates (x, y), y growing downwards.
    static std::array<int, 4> At(int x, int y) { return ReadPixel(x, 63 - y); }
    // The inside colour of a skin texture, blended over black.
    static bool Shows(int x, int y, const char* texture) {
        const ColorRGBA32 c = GameSkinFillColor(texture);
        const std::array<int, 4> p = At(x, y);
        return PixelNear({p[0], p[1], p[2], 255}, c.r * c.a / 255, c.g * c.a / 255, c.b * c.a / 255, 255, 3);
    }
    static bool IsBlack(int x, int y) {
        const std::array<int, 4> p = At(x, y);
        return PixelNear({p[0], p[1], p[2], 255}, 0, 0, 0, 255, 2);
    }

    static inline std::unique_ptr<TemporaryFolder> s_Folder;
    GUIElementScene scene;
    ObjectGUIState behaviour;
};

TEST_F(GUISkinDrawingTest, TheDefaultSkinDrawsABoxAndAButtonOnTheirBackgrounds) {
    Repaint([] {
        GUI::Box(Rect(4, 4, 24, 20), System::String::get_Empty());
        GUI::Button(Rect(4, 30, 56, 30), ScriptString::FromUtf8("OK"));
    });
    EXPECT_TRUE(Shows(14, 14, "GameSkin/box.png"));
    EXPECT_TRUE(IsBlack(40, 14));
    EXPECT_TRUE(Shows(8, 34, "GameSkin/button.png"));
    EXPECT_TRUE(IsBlack(14, 27));
    // The caption in the skin's light text colour over the button's fill.
    const ColorRGBA32 fill = GameSkinFillColor("GameSkin/button.png");
    int brighter = 0;
    for (int y = 36; y < 54; ++y)
        for (int x = 12; x < 52; ++x) brighter += At(x, y)[0] > fill.r + 40;
    EXPECT_GT(brighter, 20);
}

}}  // namespace ::ORVEX_FILE_ID
