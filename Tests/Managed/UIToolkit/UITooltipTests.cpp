// The tooltip at the pointer: kept inside the screen at whole-pixel places through the UI camera,
// sized to its text by its background, faded in with its alpha the square of its fade value, and
// faded out keeping its text.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UITooltip.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Vector3;
using UIToolkit::UITooltip;

class UITooltipTest : public UIToolkitTests::UIEventTest {
protected:
    // A tooltip under a parent at unit scale: its label 16 high at (4, -4) and a background
    // without borders; started, past the clock's first two frames, which step by their own rule.
    ScriptRef<UITooltip> MakeTooltip() {
        ScriptRef<UITooltip> tooltip = MakeUnstartedTooltip();
        Run("", 2);
        return tooltip;
    }
    ScriptRef<UITooltip> MakeUnstartedTooltip() {
        ScriptRef<GameObject> go = MakeObject("Tooltip", MakeObject("UI"));
        ScriptRef<UIToolkit::UILabel> label = MakeObject("Text", go)->AddComponent<UIToolkit::UILabel>();
        label->set_font(MakeBitmapFont());
        label->get_cachedTransform()->set_localScale(Vector3(16, 16, 1));
        label->get_cachedTransform()->set_localPosition(Vector3(4, -4, 0));
        ScriptRef<UITooltip> tooltip = go->AddComponent<UITooltip>();
        tooltip->text = label;
        tooltip->background = MakeObject("Background", go)->AddComponent<UIToolkit::UISprite>();
        return tooltip;
    }
    void PointAt(float x, float y) {
        m_Input->mousePosition[0] = x;
        m_Input->mousePosition[1] = y;
    }
    static float Alpha(const ScriptRef<UITooltip>& tooltip) { return tooltip->text->get_color().a; }
};

// "Hint" is 40 wide and 16 high; with the label's offset on both sides the frame is 48 by 24.
// The camera shows screen pixel (x, y) at (x, y).
TEST_F(UITooltipTest, TheTooltipStaysOnScreenAtWholePixels) {
    MakeEventCamera();
    ScriptRef<UITooltip> tooltip = MakeTooltip();
    struct Case { float x, y; Vector3 place; };
    const Case cases[] = {
        {127, 1, Vector3(80, 24, -10)},          // the bottom-right corner: moved left and up
        {10.4f, 100.6f, Vector3(10, 101, -10)},  // room enough: at the pointer, rounded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        PointAt(c.x, c.y);
        UITooltip::ShowText(ScriptString::FromUtf8("Hint"));
        EXPECT_EQ(tooltip->background->get_cachedTransform()->get_localScale(), Vector3(48, 24, 1));
        EXPECT_EQ(tooltip->get_transform()->get_localPosition(), c.place);
    }
}

// A hint shown between the tooltip's wake-up and its start (another script's start, or a tooltip
// whose component the scene left off) is placed at the pointer, where it raised a null reference
// on its camera's path, and the tooltip fades in there once started.
TEST_F(UITooltipTest, AHintShownBeforeTheTooltipStartsIsPlacedAtThePointer) {
    MakeEventCamera();
    ScriptRef<UITooltip> tooltip = MakeUnstartedTooltip();
    tooltip->uiCamera = UIToolkit::UITools::FindCameraForLayer(tooltip->get_gameObject()->get_layer());
    ASSERT_TRUE(UIToolkit::IsAlive(tooltip->uiCamera));
    PointAt(10.4f, 100.6f);
    UITooltip::ShowText(ScriptString::FromUtf8("Hint"));
    EXPECT_EQ(tooltip->get_transform()->get_localPosition(), Vector3(10, 101, -10));
    Run("", 60);
    EXPECT_EQ(Alpha(tooltip), 1);
    EXPECT_EQ(tooltip->get_transform()->get_localPosition(), Vector3(10, 101, -10));
}

// A screen of no area (mid-turn) has no viewport: the tooltip takes the new text and frame but
// keeps its last place instead of one divided by zero.
TEST_F(UITooltipTest, OnAScreenOfNoAreaItKeepsItsLastPlace) {
    MakeEventCamera();
    ScriptRef<UITooltip> tooltip = MakeTooltip();
    PointAt(10.4f, 100.6f);
    UITooltip::ShowText(ScriptString::FromUtf8("Hint"));
    const Vector3 place = tooltip->get_transform()->get_localPosition();
    const std::pair<float, float> screens[] = {{0, 0}, {0, 128}, {128, 0}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(width);
        GetScreenManager().SetScreenSize(width, height);
        PointAt(0, 0);
        UITooltip::ShowText(ScriptString::FromUtf8("Hint, longer"));
        EXPECT_EQ(tooltip->text->get_text()->ToUtf8(), "Hint, longer");
        EXPECT_GT(tooltip->background->get_cachedTransform()->get_localScale().x, 48);
        EXPECT_EQ(tooltip->get_transform()->get_localPosition(), place);
        Run("", 40);
        EXPECT_EQ(tooltip->get_transform()->get_localPosition(), place);
    }
}

// At 10 a second and 60 frames a second the distance left shrinks to 5/6 a frame and snaps to 1
// at the 38th frame; hiding keeps the text.
TEST_F(UITooltipTest, ItFadesInSlowlyAndOutKeepingItsText) {
    ScriptRef<UITooltip> tooltip = MakeTooltip();
    EXPECT_FLOAT_EQ(Alpha(tooltip), 0);
    UITooltip::ShowText(ScriptString::FromUtf8("Hint"));
    Run("", 1);
    EXPECT_NEAR(Alpha(tooltip), (1.0f / 6) * (1.0f / 6), 1e-5f);
    EXPECT_EQ(tooltip->get_transform()->get_localScale(), Vector3(1.5f - 0.5f / 6, 1.5f - 0.5f / 6, 1.5f - 0.5f / 6));
    Run("", 36);
    EXPECT_LT(Alpha(tooltip), 1);
    Run("", 1);
    EXPECT_EQ(Alpha(tooltip), 1);
    EXPECT_EQ(tooltip->get_transform()->get_localScale(), Vector3(1, 1, 1));

    UITooltip::ShowText(nullptr);
    Run("", 1);
    EXPECT_LT(Alpha(tooltip), 1);
    EXPECT_EQ(tooltip->text->get_text()->ToUtf8(), "Hint");
}

// With the tooltip gone its label, still there, is not touched: no text, no fade, no move.
TEST_F(UITooltipTest, WithoutATooltipShowingTextDoesNothing) {
    ScriptRef<UITooltip> tooltip = MakeTooltip();
    const ScriptRef<UIToolkit::UILabel> label = tooltip->text;
    const Vector3 place = label->get_cachedTransform()->get_position();
    const std::string before = label->get_text() ? label->get_text()->ToUtf8() : std::string();
    OrvexEngine::Object::DestroyImmediate(tooltip);
    ASSERT_FALSE(UIToolkit::IsAlive(tooltip));
    PointAt(10, 100);
    UITooltip::ShowText(ScriptString::FromUtf8("Hint"));
    Run("", 1);
    ASSERT_TRUE(UIToolkit::IsAlive(label));
    EXPECT_EQ(label->get_text() ? label->get_text()->ToUtf8() : std::string(), before);
    EXPECT_EQ(label->get_color().a, 0);
    EXPECT_EQ(label->get_cachedTransform()->get_position(), place);
}

}}  // namespace ::ORVEX_FILE_ID
