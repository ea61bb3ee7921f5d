// Labels, boxes, buttons and toggles drawn on repaint with the game skin's styles and textures,
// probed on the back buffer: the state a control shows, its text, its clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUIResources.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIControls.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Text/Font.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/IMGUI/GUIElementTestSupport.h"
#include "Tools/DataBuilder/GameSkin.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

constexpr uint32_t kRepaint = 7;

GUIContent Text(const char* text) {
    GUIContent content;
    content.m_Text = UTF16String(text);
    return content;
}

class GUIStyleDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(64.0f, 64.0f);
        scene.MakeCamera();
        for (int slot = 0; slot < kGameSkinStyleCount; ++slot)
            MakeGameSkinStyle(slot, styles[slot], [&](const char* name) { return &Texture(name); }, GetBuiltinDefaultFont());
    }
    // The clip texture is made once for the process; it goes with the suite (its materials go
    // with the shader assets).
    static void TearDownTestSuite() {
        if (Texture2D* clip = GetGUIClipTexture()) Object::DestroySingleObject(clip);
    }
    void TearDown() override {
        GetGUIState().SetHotControl(0);
        for (Texture2D* texture : textures) Object::DestroySingleObject(texture);
    }
    Texture2D& Texture(const char* name) {
        auto* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
        texture->Reset();
        FillGameSkinTexture(name, *texture);
        textures.push_back(texture);
        return *texture;
    }
    // One repaint pass of the controls over the cleared back buffer, the mouse at (x, y).
    template <class Controls>
    void Repaint(float x, float y, Controls controls) {
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        GetRenderManager().RenderCameras();
        GUIState& state = GetGUIState();
        InputEvent event;
        event.type = kRepaint;
        event.mousePosition[0] = x;
        event.mousePosition[1] = y;
        state.SetEvent(event);
        ObjectGUIState* previous = state.BeginOnGUI(behaviour);
        state.GetClipState().BeginOnScreen(state.GetCurrentEvent());
        controls(state);
        state.GetClipState().EndOnScreen(state.GetCurrentEvent());
        state.EndOnGUI(previous);
        device.EndFrame();
    }
    // The pixel at GUI coordinates (x, y), y growing downwards.
    static std::array<int, 4> At(int x, int y) { return ReadPixel(x, 63 - y); }
    // Blended over black (the alpha the blend leaves is no concern here).
    static bool Shows(int x, int y, const char* texture) {
        const ColorRGBA32 c = GameSkinFillColor(texture);
        const std::array<int, 4> p = At(x, y);
        return PixelNear({p[0], p[1], p[2], 255}, c.r * c.a / 255, c.g * c.a / 255, c.b * c.a / 255, 255, 3);
    }
    static bool IsBlack(int x, int y) {
        const std::array<int, 4> p = At(x, y);
        return PixelNear({p[0], p[1], p[2], 255}, 0, 0, 0, 255, 2);
    }

    GUIElementScene scene;
    ObjectGUIState behaviour;
    GUIStyle styles[kGameSkinStyleCount];
    std::vector<Texture2D*> textures;
};

TEST_F(GUIStyleDrawingTest, ABoxAndAButtonShowTheirBackgroundsInTheirRectangles) {
    Repaint(60, 60, [&](GUIState& state) {
        styles[kGameSkinBoxSlot].Draw(state, Rectf(4, 4, 24, 20), GUIContent(), 0, false);
        DoButton(state, Rectf(32, 4, 28, 20), GUIContent(), &styles[kGameSkinButtonSlot]);
    });
    EXPECT_TRUE(Shows(14, 14, "GameSkin/box.png"));
    EXPECT_TRUE(Shows(5, 5, "GameSkin/box.png"));
    EXPECT_TRUE(IsBlack(3, 14));
    EXPECT_TRUE(IsBlack(14, 24));
    EXPECT_TRUE(Shows(46, 14, "GameSkin/button.png"));
    EXPECT_TRUE(IsBlack(30, 14));
    EXPECT_TRUE(IsBlack(46, 40));
}

TEST_F(GUIStyleDrawingTest, AButtonShowsHoverUnderTheMouseAndActiveWhileHeld) {
    const Rectf button(8, 8, 40, 24);
    auto draw = [&](GUIState& state) { DoButton(state, button, GUIContent(), &styles[kGameSkinButtonSlot]); };
    Repaint(20, 20, draw);
    EXPECT_TRUE(Shows(40, 26, "GameSkin/button hover.png"));
    // The button holds the mouse.
    ASSERT_EQ(behaviour.ids.size(), 1u);
    GetGUIState().SetHotControl(behaviour.ids[0].id);
    Repaint(20, 20, draw);
    EXPECT_TRUE(Shows(40, 26, "GameSkin/button active.png"));
    // Held but the mouse outside: neither hover nor active.
    Repaint(60, 60, draw);
    EXPECT_TRUE(Shows(40, 26, "GameSkin/button.png"));
}

TEST_F(GUIStyleDrawingTest, AToggleThatIsOnShowsItsOnLook) {
    Repaint(60, 60, [&](GUIState& state) {
        DoToggle(state, Rectf(4, 4, 24, 24), 5, true, GUIContent(), &styles[kGameSkinToggleSlot]);
        DoToggle(state, Rectf(36, 4, 24, 24), 6, false, GUIContent(), &styles[kGameSkinToggleSlot]);
    });
    EXPECT_TRUE(Shows(16, 16, "GameSkin/toggle on.png"));
    EXPECT_TRUE(Shows(48, 16, "GameSkin/toggle.png"));
}

TEST_F(GUIStyleDrawingTest, ALabelDrawsItsTextInItsRectangleOnly) {
    Repaint(60, 60, [&](GUIState& state) { DoLabel(state, Rectf(4, 20, 56, 24), Text("Wx"), &styles[kGameSkinLabelSlot]); });
    int lit = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 4 && x < 60 && y >= 20 && y < 44;
            const std::array<int, 4> p = At(x, y);
            const bool dark = PixelNear({p[0], p[1], p[2], 255}, 0, 0, 0, 255, 8);
            if (!inside) {
                EXPECT_TRUE(dark) << x << ", " << y;
            }
            if (inside && !dark) ++lit;
        }
    EXPECT_GT(lit, 40);
    // A button's text sits inside its background.
    Repaint(60, 60, [&](GUIState& state) { DoButton(state, Rectf(4, 4, 56, 56), Text("OK"), &styles[kGameSkinButtonSlot]); });
    EXPECT_TRUE(Shows(8, 8, "GameSkin/button.png"));
    int brighter = 0;
    const ColorRGBA32 fill = GameSkinFillColor("GameSkin/button.png");
    for (int y = 20; y < 44; ++y)
        for (int x = 12; x < 52; ++x) brighter += At(x, y)[0] > fill.r + 40;
    EXPECT_GT(brighter, 20);
}

TEST_F(GUIStyleDrawingTest, AControlOutsideTheVisibleRectangleDrawsNothing) {
    Repaint(60, 60, [&](GUIState& state) {
        GUIClipState& clip = state.GetClipState();
        clip.Push(state.GetCurrentEvent(), Rectf(0, 0, 64, 30), Vector2f(), Vector2f(), false);
        DoButton(state, Rectf(8, 34, 40, 20), GUIContent(), &styles[kGameSkinButtonSlot]);
        // Partly inside: the clip texture cuts it at the visible edge.
        DoButton(state, Rectf(8, 10, 40, 40), GUIContent(), &styles[kGameSkinButtonSlot]);
        clip.Pop(state.GetCurrentEvent());
    });
    EXPECT_TRUE(Shows(20, 20, "GameSkin/button.png"));
    EXPECT_TRUE(IsBlack(20, 40));
}

// Text is placed by the view matrix, and clipped where it lands, not where its mesh starts.
TEST_F(GUIStyleDrawingTest, TextIsClippedWhereItIsDrawn) {
    const ColorRGBA32 fill = GameSkinFillColor("GameSkin/button.png");
    auto lit = [&](int left, int right, int top, int bottom, int over) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) count += At(x, y)[0] > over;
        return count;
    };
    // A centred caption inside a group shows on both sides of the button's middle.
    Repaint(60, 60, [&](GUIState& state) {
        GUIClipState& clip = state.GetClipState();
        clip.Push(state.GetCurrentEvent(), Rectf(0, 0, 64, 64), Vector2f(), Vector2f(), false);
        DoButton(state, Rectf(4, 4, 56, 56), Text("WW"), &styles[kGameSkinButtonSlot]);
        clip.Pop(state.GetCurrentEvent());
    });
    EXPECT_GT(lit(8, 32, 20, 44, fill.r + 40), 10);
    EXPECT_GT(lit(32, 56, 20, 44, fill.r + 40), 10);
    // A text field's text that overflows is cut at its padded rectangle, and shows inside it.
    GUIStyle& field = styles[4];
    const Rectf rect(20, 20, 30, 24);
    Repaint(60, 60, [&](GUIState& state) { field.Draw(state, rect, Text("Wide text"), false, false, false, false); });
    const ColorRGBA32 back = GameSkinFillColor("GameSkin/textfield.png");
    EXPECT_GT(lit(23, 47, 23, 41, back.r + 60), 10);
    EXPECT_EQ(lit(47, 64, 0, 64, back.r + 60), 0);
}

TEST_F(GUIStyleDrawingTest, ASelectionIsHighlightedUnderTheTextAndACursorIsOnePixelWide) {
    GUIStyle& field = styles[4];
    const Rectf rect(2, 10, 60, 24);
    const GUIContent hello = Text("Hello");
    const ColorRGBAf green(0, 1, 0, 1), red(1, 0, 0, 1);
    Repaint(60, 60, [&](GUIState& state) {
        field.DrawWithTextSelection(state, rect, hello, false, false, false, true, false, 1, 4, green, red);
    });
    const float left = field.GetCursorPixelPosition(GetGUIState(), rect, hello, 1).x;
    const float right = field.GetCursorPixelPosition(GetGUIState(), rect, hello, 4).x;
    const int y = int(field.GetCursorPixelPosition(GetGUIState(), rect, hello, 1).y) + 2;
    int redInside = 0, redOutside = 0;
    for (int x = 0; x < 64; ++x) {
        const std::array<int, 4> p = At(x, y);
        const bool isRed = p[0] > 200 && p[1] < 80;
        (x >= int(left) && x <= int(right) ? redInside : redOutside) += isRed;
    }
    EXPECT_GT(redInside, int(right - left) / 2);
    EXPECT_EQ(redOutside, 0);
    // Without the focus no highlight is drawn.
    Repaint(60, 60, [&](GUIState& state) {
        field.DrawWithTextSelection(state, rect, hello, false, false, false, false, false, 1, 4, green, red);
    });
    EXPECT_TRUE(Shows(int(left) + 1, 12, "GameSkin/textfield.png"));
    // A cursor: a one-pixel column of the line's height.
    Repaint(60, 60, [&](GUIState& state) { field.DrawCursor(state, rect, hello, 2, green); });
    const Vector2f cursor = field.GetCursorPixelPosition(GetGUIState(), rect, hello, 2);
    const int cx = int(cursor.x), cy = int(cursor.y) + 3;
    EXPECT_TRUE(PixelNear(At(cx, cy), 0, 255, 0, At(cx, cy)[3], 3));
    EXPECT_FALSE(PixelNear(At(cx + 1, cy), 0, 255, 0, At(cx + 1, cy)[3], 3));
    EXPECT_FALSE(PixelNear(At(cx - 1, cy), 0, 255, 0, At(cx - 1, cy)[3], 3));
}

// The composition underline steps line by line from the first cursor to the last: on two lines it
// marks both, and far out, where a line's height no longer moves a float, it still ends.
TEST_F(GUIStyleDrawingTest, ACompositionUnderlineMarksEachLineAndEndsFarOut) {
    GUIStyle field = styles[4];
    for (GUIStyleState& look : field.m_States) look.m_TextColor = ColorRGBAf(0, 1, 0, 1);
    const GUIContent lines = Text("ab\ncd");
    const Rectf rect(2, 4, 60, 56);
    const ColorRGBAf cursor(0, 0, 0, 0), selection(0, 0, 0, 0);
    Repaint(60, 60, [&](GUIState& state) {
        field.DrawWithTextSelection(state, rect, lines, false, false, false, true, true, 0, 5, cursor, selection);
    });
    const float lineHeight = field.GetLineHeight();
    const float drop = 0.95f * lineHeight - std::max(1.0f, 0.03f * lineHeight);
    auto greenOnRow = [&](float top) {
        int count = 0;
        for (int x = 0; x < 64; ++x) {
            const std::array<int, 4> p = At(x, int(top + drop));
            count += p[1] > 200 && p[0] < 80 ? 1 : 0;
        }
        return count;
    };
    const Vector2f first = field.GetCursorPixelPosition(GetGUIState(), rect, lines, 0);
    const Vector2f last = field.GetCursorPixelPosition(GetGUIState(), rect, lines, 5);
    ASSERT_GT(last.y, first.y);
    EXPECT_GT(greenOnRow(first.y), 4);
    EXPECT_GT(greenOnRow(last.y), 4);
    const GUIContent many = Text("a\nb\nc\nd\ne\nf");
    for (const float y : {6.0e8f, 1.5e9f, 3.0e9f}) {
        Repaint(60, 60, [&](GUIState& state) {
            field.DrawWithTextSelection(state, Rectf(2, y, 60, 56), many, false, false, false, true, true, 0, 11, cursor, selection);
        });
    }
}

// A script may destroy the clip texture (it reaches it through the blend material); the next
// drawing makes it again, and backgrounds and text stay clipped to the visible rectangle.
TEST_F(GUIStyleDrawingTest, DrawingAfterTheClipTextureIsDestroyedIsStillClipped) {
    const ColorRGBA32 fill = GameSkinFillColor("GameSkin/button.png");
    auto draw = [&](GUIState& state) {
        GUIClipState& clip = state.GetClipState();
        clip.Push(state.GetCurrentEvent(), Rectf(0, 0, 64, 30), Vector2f(), Vector2f(), false);
        DoButton(state, Rectf(8, 10, 40, 40), Text("WW"), &styles[kGameSkinButtonSlot]);
        clip.Pop(state.GetCurrentEvent());
    };
    auto litBelowTheClip = [&] {
        int count = 0;
        for (int y = 30; y < 64; ++y)
            for (int x = 0; x < 64; ++x) count += !IsBlack(x, y);
        return count;
    };
    Repaint(60, 60, draw);
    ASSERT_TRUE(Shows(20, 14, "GameSkin/button.png"));
    ASSERT_EQ(litBelowTheClip(), 0);
    for (int destroyed = 0; destroyed < 2; ++destroyed) {
        Texture2D* first = GetGUIClipTexture();
        Object::DestroySingleObject(first);
        Repaint(60, 60, draw);
        EXPECT_TRUE(Shows(20, 14, "GameSkin/button.png")) << destroyed;
        EXPECT_EQ(litBelowTheClip(), 0) << destroyed;
        int text = 0;
        for (int y = 10; y < 30; ++y)
            for (int x = 12; x < 44; ++x) text += At(x, y)[0] > fill.r + 40;
        EXPECT_GT(text, 0) << destroyed;
    }
}

}}  // namespace ::ORVEX_FILE_ID
