// Scripts drawing textures through the GUI on repaint, probed on the back buffer: each scale
// mode's placement and cropping, texture coordinates given directly, the button segments of a
// toolbar, the clipping of a group, and textures at the rectangles of the automatic layout.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUIResources.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/IMGUI/GUIElementTestSupport.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::GUI;
using OrvexEngine::Rect;
using OrvexEngine::ScaleMode;

// Event types handed to Pass, which puts them in the input event the GUI reads. LaidOut runs
// kLayout before kRepaint; kMouseDown stands for an event on which nothing may be painted.
constexpr uint32_t kRepaint = 7, kMouseDown = 0, kLayout = 8;

// The engine assembly starts after the shader assets and goes before they do.
bool s_ScriptsStarted = false;
// SetUp raises the flag when a test first starts the assembly, and this listener stops it once.
// GoogleTest raises OnEnvironmentsTearDownStart before it tears down the global environments, so
// the assembly stops while what they set up is still there.
class ScriptsListener : public testing::EmptyTestEventListener {
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        if (s_ScriptsStarted) StopEngineAssembly();
        s_ScriptsStarted = false;
    }
};
// Append returns void, so the comma expression supplies the bool that lets the registration run
// during static initialisation. GoogleTest takes ownership of the listener and deletes it.
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ScriptsListener), true);

// Drawing goes through Pass, directly or by way of LaidOut, and ends its frame before the colour
// helpers read the back buffer. Passes in one test share the scene and the behaviour's GUI state,
// but each renders the camera again first, so no pixels carry over from the pass before.
class GUITextureDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        // The screen manager outlives a single test, so it is made only when there is none. Its
        // size has to stay 64 by 64, because At flips y with 63 and Frame walks 64 rows and
        // columns.
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(64.0f, 64.0f);
        scene.MakeCamera();
        // A failed start leaves the flag false, so the next test tries again, and the assertion
        // below keeps this test's body from running. The script calls further down need the
        // assembly running.
        if (!s_ScriptsStarted) s_ScriptsStarted = StartEngineAssembly();
        ASSERT_TRUE(s_ScriptsStarted);
        OrvexEngine::Event::Internal_MakeMasterEventCurrent();
        // Four columns on two rows, 2:1: green, red, red, blue.
        Texture2D& pixels = scene.MakePixels(4, 2, [](int x, int) {
            // The row is ignored, so both rows are alike and a probe's colour tells which quarter
            // of the image's width it hit: green below 0.25, red up to 0.75, blue beyond.
            if (x == 0) return ColorRGBAf(0, 1, 0, 1);
            return x == 3 ? ColorRGBAf(0, 0, 1, 1) : ColorRGBAf(1, 0, 0, 1);
        });
        image = ScriptRef<OrvexEngine::Texture>::FromObject(ObjectToScriptingObject(&pixels));
    }
    // The clip texture is made once for the process; it goes with the suite.
    static void TearDownTestSuite() {
        if (Texture2D* clip = GetGUIClipTexture()) Object::DestroySingleObject(clip);
    }
    // One pass of the drawing over the cleared back buffer.
    template <class Drawing>
    void Pass(uint32_t type, Drawing drawing) {
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        // The cameras render before the GUI draws. In the other order their clear would wipe the
        // drawing, and the black probes would prove nothing.
        GetRenderManager().RenderCameras();
        GUIState& state = GetGUIState();
        InputEvent event;
        event.type = type;
        state.SetEvent(event);
        // The calls nest strictly: the behaviour becomes current, then the clip state opens for
        // the event just set, and both are undone in reverse. EndOnGUI gets back the state that
        // BeginOnGUI returned.
        ObjectGUIState* previous = state.BeginOnGUI(behaviour);
        state.GetClipState().BeginOnScreen(state.GetCurrentEvent());
        drawing();
        state.GetClipState().EndOnScreen(state.GetCurrentEvent());
        state.EndOnGUI(previous);
        device.EndFrame();
    }
    // The layout pass and the repaint of a behaviour's automatically laid out GUI.
    template <class Drawing>
    void LaidOut(Drawing drawing) {
        // The layout pass gathers the sizes and the repaint gets the rectangles worked out from
        // them. The drawing therefore runs twice and must make the same layout calls in the same
        // order both times.
        for (uint32_t type : {kLayout, kRepaint}) {
            Pass(type, [&] {
                OrvexEngine::GUIUtility::BeginGUI(0, 1, 1);
                drawing();
                OrvexEngine::GUIUtility::EndGUI(1);
            });
        }
    }
    // A texture drawn at the layout's rectangle of that fixed size.
    void Tile(const ScriptRef<OrvexEngine::Texture>& texture, float width, float height) {
        // Without horizontal stretching the tile keeps its given width, and the spare room of a
        // row goes to the flexible spaces around it.
        const ScriptRef<OrvexEngine::GUIStyle> style = New<OrvexEngine::GUIStyle>();
        style->set_stretchWidth(false);
        GUI::DrawTexture(OrvexEngine::GUILayoutUtility::GetRect(width, height, style, nullptr), texture);
    }
    // One pixel is enough: stretched over any rectangle it gives a single even colour, so a probe
    // does not depend on where in the tile it lands.
    ScriptRef<OrvexEngine::Texture> Solid(ColorRGBAf colour) {
        Texture2D& pixels = scene.MakePixels(1, 1, [colour](int, int) { return colour; });
        return ScriptRef<OrvexEngine::Texture>::FromObject(ObjectToScriptingObject(&pixels));
    }
    // The pixel at GUI coordinates (x, y), y growing downwards.
    static std::array<int, 4> At(int x, int y) { return ReadPixel(x, 63 - y); }
    // The colour helpers take GUI coordinates through At: IsRed(10, 10) reads back buffer pixel
    // (10, 53).
    static bool IsRed(int x, int y) { return PixelNear(At(x, y), 255, 0, 0, 255, 3); }
    static bool IsGreen(int x, int y) { return PixelNear(At(x, y), 0, 255, 0, 255, 3); }
    static bool IsBlue(int x, int y) { return PixelNear(At(x, y), 0, 0, 255, 255, 3); }
    static bool IsBlack(int x, int y) {
        const std::array<int, 4> p = At(x, y);
        // The alpha read is replaced by 255 so that just the colour channels count; the background
        // is black whatever alpha the clear left.
        return PixelNear({p[0], p[1], p[2], 255}, 0, 0, 0, 255, 2);
    }

    // Every pixel of the back buffer.
    static std::vector<std::array<int, 4>> Frame() {
        // Holds 4096 pixels, row by row from the top. It is a copy, so a frame kept before the
        // next Pass can be compared with the one after it.
        std::vector<std::array<int, 4>> pixels;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
    // A style whose normal look is a solid background with white text.
    ScriptRef<OrvexEngine::GUIStyle> SolidStyle(ColorRGBAf background) {
        // The managed style holds its native counterpart in m_Ptr, and the leading :: picks that
        // native type over the script class of the same name. The background is a plain pointer to
        // a texture made by the scene, so the style must not be drawn with after that texture is
        // gone.
        const ScriptRef<OrvexEngine::GUIStyle> style = New<OrvexEngine::GUIStyle>();
        ::GUIStyle& native = *static_cast<::GUIStyle*>(style->m_Ptr);
        native.m_States[0].m_Background = &scene.MakePixels(1, 1, [background](int, int) { return background; });
        native.m_States[0].m_TextColor = ColorRGBAf(1, 1, 1, 1);
        return style;
    }

    // Declared first and so destroyed last, after the image reference and the behaviour's state
    // that were used with its textures.
    GUIElementScene scene;
    ObjectGUIState behaviour;
    ScriptRef<OrvexEngine::Texture> image;
    // Covers 8 to 56 on both axes, leaving a margin of 8 black pixels on each side for the probes
    // that must find nothing.
    const Rect square{8, 8, 48, 48};
};

TEST_F(GUITextureDrawingTest, StretchToFillCoversTheRectangleWithTheWholeImage) {
    // The four columns stretch to 48 / 4 = 12 pixels each: green from x 8 to 20, red to 44, blue
    // to 56. The two black probes lie just left of and just below the square.
    Pass(kRepaint, [&] { GUI::DrawTexture(square, image); });
    EXPECT_TRUE(IsGreen(10, 10));
    EXPECT_TRUE(IsRed(32, 32));
    EXPECT_TRUE(IsBlue(53, 53));
    EXPECT_TRUE(IsBlack(6, 32));
    EXPECT_TRUE(IsBlack(32, 58));
}

TEST_F(GUITextureDrawingTest, ScaleToFitLettersTheImageIntoTheMiddle) {
    // 48 wide and 24 high, from y 20 to 44.
    Pass(kRepaint, [&] { GUI::DrawTexture(square, image, ScaleMode::ScaleToFit); });
    // The image is twice as wide as high, so a width of 48 gives a height of 24, and the 24 left
    // over are split into 12 above and 12 below. Green and blue at the sides show that nothing was
    // cropped.
    EXPECT_TRUE(IsGreen(10, 32));
    EXPECT_TRUE(IsBlue(53, 32));
    EXPECT_TRUE(IsRed(32, 22));
    EXPECT_TRUE(IsBlack(32, 17));
    EXPECT_TRUE(IsBlack(32, 47));
}

TEST_F(GUITextureDrawingTest, ScaleAndCropFillsTheRectangleWithTheImagesMiddle) {
    // To fill a height of 48 the image grows to 96 wide, and the middle 48 of that are kept:
    // texture coordinates 0.25 to 0.75, exactly the two red columns. Green at the left or blue at
    // the right would mean a wrong crop.
    Pass(kRepaint, [&] { GUI::DrawTexture(square, image, ScaleMode::ScaleAndCrop); });
    EXPECT_TRUE(IsRed(10, 10));
    EXPECT_TRUE(IsRed(53, 53));
    EXPECT_TRUE(IsBlack(6, 32));
}

TEST_F(GUITextureDrawingTest, TextureCoordinatesPickThePartShown) {
    // The coordinates start at 0.75 and span 0.25 of the width, which is the last column alone, so
    // the whole square turns blue.
    Pass(kRepaint, [&] { GUI::DrawTextureWithTexCoords(square, image, Rect(0.75f, 0, 0.25f, 1)); });
    EXPECT_TRUE(IsBlue(10, 10));
    EXPECT_TRUE(IsBlue(32, 32));
}

TEST_F(GUITextureDrawingTest, NothingDrawsOutsideTheRepaintAndANullImageWarnsOnRepaintOnly) {
    // Captures from before the first pass, so the single entry expected after the repaint also
    // shows that the null image was passed over silently on the mouse event.
    LogCapture log;
    Pass(kMouseDown, [&] {
        GUI::DrawTexture(square, image);
        GUI::DrawTexture(square, ScriptRef<OrvexEngine::Texture>());
    });
    EXPECT_TRUE(log.Get().empty());
    Pass(kRepaint, [&] { GUI::DrawTexture(square, ScriptRef<OrvexEngine::Texture>()); });
    EXPECT_EQ(log.Get().size(), 1u);
    EXPECT_TRUE(IsBlack(32, 32));
    // An unknown mode draws nothing.
    Pass(kRepaint, [&] { GUI::DrawTexture(square, image, ScaleMode(3)); });
    EXPECT_TRUE(IsBlack(32, 32));
}

TEST_F(GUITextureDrawingTest, AToolbarDrawsItsSegmentsAndTheSelectedButtonOn) {
    auto solid = [&](ColorRGBAf colour) { return &scene.MakePixels(1, 1, [colour](int, int) { return colour; }); };
    Texture2D* const white = solid(ColorRGBAf(1, 1, 1, 1));
    auto styled = [&](ColorRGBAf normal) {
        const ScriptRef<OrvexEngine::GUIStyle> style = New<OrvexEngine::GUIStyle>();
        ::GUIStyle& native = *static_cast<::GUIStyle*>(style->m_Ptr);
        native.m_States[0].m_Background = solid(normal);
        // State 4 is the look the selected button takes here. White belongs to none of the three
        // normal looks, so it marks the selection without doubt.
        native.m_States[4].m_Background = white;
        return style;
    };
    const auto first = styled(ColorRGBAf(0, 1, 0, 1)), mid = styled(ColorRGBAf(1, 0, 0, 1)), last = styled(ColorRGBAf(0, 0, 1, 1));
    const GUI::Contents contents = ScriptArrayOf<GUI::ContentRef>::Create(4);
    // The contents are empty, so the buttons show their backgrounds and no text or image disturbs
    // the probes.
    for (int i = 0; i < 4; ++i) contents->Set(i, New<OrvexEngine::GUIContent>());
    // Four buttons share 48 pixels, 12 each: 8 to 20 in the first style, 20 to 44 in the middle
    // one, 44 to 56 in the last. Index 2 is selected and covers 32 to 44, hence white at x 38. The
    // probes sit at the button centres.
    Pass(kRepaint, [&] { GUI::DoButtonGrid(Rect(8, 24, 48, 16), 2, contents, 4, first, first, mid, last); });
    EXPECT_TRUE(IsGreen(14, 32));
    EXPECT_TRUE(IsRed(26, 32));
    EXPECT_TRUE(PixelNear(At(38, 32), 255, 255, 255, 255, 3));
    EXPECT_TRUE(IsBlue(50, 32));
    EXPECT_TRUE(IsBlack(4, 32));
    EXPECT_TRUE(IsBlack(32, 44));
}

TEST_F(GUITextureDrawingTest, APasswordFieldDrawsItsMaskRepeatedToThePasswordsLength) {
    // White text on black over a black back buffer leaves the glyphs as the visible difference, so
    // comparing whole frames compares the text drawn.
    const ScriptRef<OrvexEngine::GUIStyle> style = SolidStyle(ColorRGBAf(0, 0, 0, 1));
    const Rect field(4, 20, 56, 24);
    Pass(kRepaint, [&] { GUI::PasswordField(field, "abc"_s, u'*', style); });
    const std::vector<std::array<int, 4>> masked = Frame();
    Pass(kRepaint, [&] { GUI::TextField(field, "***"_s, style); });
    EXPECT_TRUE(masked == Frame());
    // Two asterisks must differ, which ties the mask to the password's length; the plain text
    // below must differ too, which shows that the password itself is not drawn.
    Pass(kRepaint, [&] { GUI::TextField(field, "**"_s, style); });
    EXPECT_FALSE(masked == Frame());
    Pass(kRepaint, [&] { GUI::TextField(field, "abc"_s, style); });
    EXPECT_FALSE(masked == Frame());
}

TEST_F(GUITextureDrawingTest, WindowsDrawBackToFrontAndTheOneBroughtForwardOnTop) {
    // Any static method taking the window's ID serves as the body; focusing the window draws nothing.
    ScriptClass* guiClass = GUI::StaticClass();
    // The delegate has no target because the method is static; the 1 is its parameter count,
    // matching the window ID a window function receives.
    const auto body = ScriptRef<GUI::WindowFunction>::FromObject(
        System::Delegate::Create(GUI::WindowFunction::StaticClass(), nullptr, guiClass->FindMethod("FocusWindow", 1)).Object());
    const ScriptRef<OrvexEngine::GUIStyle> red = SolidStyle(ColorRGBAf(1, 0, 0, 1)), blue = SolidStyle(ColorRGBAf(0, 0, 1, 1));
    bool raiseBlue = false;
    // Captures raiseBlue by reference, so the same lambda draws the second pass with blue raised.
    // The raise comes after both windows are declared and before BeginWindows.
    auto windows = [&] {
        GUI::Window(1, Rect(8, 8, 32, 32), body, OrvexEngine::GUIContent::get_none(), red);
        GUI::Window(2, Rect(24, 24, 32, 32), body, OrvexEngine::GUIContent::get_none(), blue);
        if (raiseBlue) GUI::BringWindowToFront(2);
        GUI::BeginWindows(0, 0);
        GUI::EndWindows();
    };
    Pass(kRepaint, windows);
    EXPECT_TRUE(IsRed(12, 12));
    // Red covers 8 to 40 and blue 24 to 56, so (32, 32) lies in their overlap and tells which is
    // on top. Red wins at first although blue is declared after it; once raised, blue does.
    EXPECT_TRUE(IsRed(32, 32));
    EXPECT_TRUE(IsBlue(50, 50));
    EXPECT_TRUE(IsBlack(4, 4));
    EXPECT_TRUE(IsBlack(50, 12));
    raiseBlue = true;
    Pass(kRepaint, windows);
    EXPECT_TRUE(IsRed(12, 12));
    EXPECT_TRUE(IsBlue(32, 32));
    // The window list hangs on the process-wide GUI state, so it is dropped here to keep these
    // windows out of later tests. The checks above are EXPECTs, which carry on after a failure, so
    // this line is still reached.
    GetGUIState().WindowsSlot().reset();
}

TEST_F(GUITextureDrawingTest, AGroupClipsAndOffsetsWhatIsDrawnInIt) {
    Pass(kRepaint, [&] {
        GUI::BeginGroup(Rect(16, 16, 32, 32));
        // Positions are relative to the group: -16 + 16 puts the image at 0 to 64 of the screen,
        // with columns 16 wide and red from 16 to 48, just the group's span. Without the offset
        // blue would cover (45, 45); without the clip green would show at (10, 32).
        GUI::DrawTexture(Rect(-16, -16, 64, 64), image);
        GUI::EndGroup();
    });
    // The image's left quarter is green, its right quarter blue: only the middle shows inside the group.
    EXPECT_TRUE(IsRed(18, 18));
    EXPECT_TRUE(IsRed(45, 45));
    EXPECT_TRUE(IsBlack(10, 32));
    EXPECT_TRUE(IsBlack(52, 32));
    EXPECT_TRUE(IsBlack(32, 10));
}

TEST_F(GUITextureDrawingTest, FlexibleSpacesInALaidOutAreaPushTexturesToItsEdgesAndCentre) {
    using OrvexEngine::GUIAutoLayout;
    const auto green = Solid(ColorRGBAf(0, 1, 0, 1)), red = Solid(ColorRGBAf(1, 0, 0, 1)), blue = Solid(ColorRGBAf(0, 0, 1, 1));
    LaidOut([&] {
        GUIAutoLayout::BeginArea(Rect(8, 8, 48, 48));
        GUIAutoLayout::BeginHorizontal(nullptr);
        Tile(green, 16, 16);
        // Takes the 48 - 16 - 16 = 16 pixels left in the row, which pushes blue to x 40 to 56. The
        // space between the two rows does the same downwards and puts the second row at y 40 to
        // 56.
        GUIAutoLayout::FlexibleSpace();
        Tile(blue, 16, 16);
        GUIAutoLayout::EndHorizontal();
        GUIAutoLayout::FlexibleSpace();
        GUIAutoLayout::BeginHorizontal(nullptr);
        // This space and the one after the tile share the spare 32 pixels equally, so red starts
        // at 8 + 16 = 24 and ends at 40.
        GUIAutoLayout::FlexibleSpace();
        Tile(red, 16, 16);
        GUIAutoLayout::FlexibleSpace();
        GUIAutoLayout::EndHorizontal();
        GUIAutoLayout::EndArea();
    });
    EXPECT_TRUE(IsGreen(10, 10));
    EXPECT_TRUE(IsGreen(22, 22));
    EXPECT_TRUE(IsBlue(42, 10));
    EXPECT_TRUE(IsBlue(54, 22));
    EXPECT_TRUE(IsRed(26, 42));
    EXPECT_TRUE(IsRed(38, 54));
    EXPECT_TRUE(IsBlack(32, 16));
    EXPECT_TRUE(IsBlack(16, 48));
    EXPECT_TRUE(IsBlack(4, 4));
}

TEST_F(GUITextureDrawingTest, ALaidOutScrollViewShowsItsWiderContentsScrolledAndClipped) {
    using OrvexEngine::GUIAutoLayout;
    const auto green = Solid(ColorRGBAf(0, 1, 0, 1)), blue = Solid(ColorRGBAf(0, 0, 1, 1));
    const ScriptRef<OrvexEngine::GUIStyle> none = OrvexEngine::GUIStyle::get_none();
    LaidOut([&] {
        GUIAutoLayout::BeginArea(Rect(8, 8, 48, 48));
        // The scroll position is a constant given again in both passes. The three empty styles
        // leave the full 48 pixels to the contents: blue runs from 24 to 56, and its probe at x 54
        // would miss if a bar took room there.
        GUIAutoLayout::BeginScrollView(OrvexEngine::Vector2(16, 0), false, false, none, none, none, nullptr);
        GUIAutoLayout::BeginHorizontal(nullptr);
        Tile(green, 32, 48);
        Tile(blue, 32, 48);
        GUIAutoLayout::EndHorizontal();
        GUIAutoLayout::EndScrollView();
        GUIAutoLayout::EndArea();
    });
    // The contents are 64 wide, scrolled by 16: green shows from the area's left edge to 24.
    EXPECT_TRUE(IsGreen(10, 32));
    EXPECT_TRUE(IsGreen(22, 32));
    EXPECT_TRUE(IsBlue(26, 32));
    EXPECT_TRUE(IsBlue(54, 32));
    EXPECT_TRUE(IsBlack(6, 32));
    EXPECT_TRUE(IsBlack(58, 32));
}

TEST_F(GUITextureDrawingTest, ALaidOutToolbarAndSelectionGridDrawAtTheirRectangles) {
    using OrvexEngine::GUIAutoLayout;
    const auto red = SolidStyle(ColorRGBAf(1, 0, 0, 1)), blue = SolidStyle(ColorRGBAf(0, 0, 1, 1));
    const ScriptRef<OrvexEngine::GUIStyle> sized = New<OrvexEngine::GUIStyle>();
    sized->set_stretchWidth(false);
    auto buttons = [](int32_t count) {
        const GUI::Contents contents = ScriptArrayOf<GUI::ContentRef>::Create(count);
        for (int32_t i = 0; i < count; ++i) contents->Set(i, New<OrvexEngine::GUIContent>());
        return contents;
    };
    LaidOut([&] {
        GUIAutoLayout::BeginArea(Rect(8, 8, 48, 48));
        // Index -1 selects no button, so all of them use the normal look, the one SolidStyle fills
        // in. Three buttons in three columns make one row of 16 pixel wide segments at y 8 to 24.
        GUI::DoButtonGrid(OrvexEngine::GUILayoutUtility::GetRect(48, 16, sized, nullptr), -1, buttons(3), 3, red, red, red, red);
        GUIAutoLayout::FlexibleSpace();
        // Four buttons in two columns make two rows, each button 24 by 8, within y 40 to 56. The
        // probes below hit the bottom left and the top right button, so both rows have to be
        // drawn.
        GUI::DoButtonGrid(OrvexEngine::GUILayoutUtility::GetRect(48, 16, sized, nullptr), -1, buttons(4), 2, blue, blue, blue, blue);
        GUIAutoLayout::EndArea();
    });
    EXPECT_TRUE(IsRed(10, 10));
    EXPECT_TRUE(IsRed(54, 22));
    EXPECT_TRUE(IsBlue(10, 54));
    EXPECT_TRUE(IsBlue(54, 42));
    EXPECT_TRUE(IsBlack(32, 32));
    EXPECT_TRUE(IsBlack(4, 54));
}

TEST_F(GUITextureDrawingTest, ARowWithAStyleDrawsItsBoxUnderItsLaidOutChildren) {
    using OrvexEngine::GUIAutoLayout;
    const auto green = Solid(ColorRGBAf(0, 1, 0, 1));
    const auto red = SolidStyle(ColorRGBAf(1, 0, 0, 1));
    LaidOut([&] {
        GUIAutoLayout::BeginArea(Rect(8, 8, 48, 48));
        // The row's box is drawn as the row begins, so the tile that follows lands on top of it.
        // The box spans the area's 48 pixels while the tile covers 8 to 24, which leaves red
        // showing at x 50.
        GUIAutoLayout::BeginHorizontal(OrvexEngine::GUIContent::get_none(), red, nullptr);
        Tile(green, 16, 16);
        GUIAutoLayout::EndHorizontal();
        // A column with content but GUIStyle.none draws no box.
        GUIAutoLayout::BeginVertical(OrvexEngine::GUIContent::Temp(ScriptString::FromUtf8("x")), OrvexEngine::GUIStyle::get_none(), nullptr);
        Tile(green, 8, 8);
        GUIAutoLayout::EndVertical();
        GUIAutoLayout::EndArea();
    });
    EXPECT_TRUE(IsGreen(12, 16));
    EXPECT_TRUE(IsRed(50, 16));
    // The column starts under the 16 pixel high row, at y 24, so its tile covers (8, 24) to (16,
    // 32). The black probe at (32, 28) lies beside that tile, where a box of the column would have
    // shown.
    EXPECT_TRUE(IsGreen(10, 26));
    EXPECT_TRUE(IsBlack(32, 28));
    EXPECT_TRUE(IsBlack(32, 40));
}

}}  // namespace ::ORVEX_FILE_ID
