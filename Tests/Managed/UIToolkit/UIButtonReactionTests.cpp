// Button reactions: colour transitions between normal, hover and pressed, the disabled colour
// that follows the collider, the normal colour captured early, and the transform reactions'
// offsets, turns and scales.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/UIButton.h"
#include "Managed/UIToolkit/UIButtonOffset.h"
#include "Managed/UIToolkit/UIButtonRotation.h"
#include "Managed/UIToolkit/UIButtonScale.h"
#include "Managed/UIToolkit/UITools.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::GameObject;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;
using UIToolkit::TweenColor;
using UIToolkit::UIButton;
using UIToolkit::UIButtonColor;
using UIToolkitTests::UITestQuad;

// SendMessage passes its argument as an object, so the flag is boxed as the script bool that
// OnHover and OnPress take.
ScriptRef<ScriptObject> Boxed(bool value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &value); }

// Compares channel by channel with a small tolerance, since a colour that has been through a tween
// may differ from the expected one by float rounding.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Each test starts from a white quad with a collider, and adds the reaction itself so that it can
// change colours, targets or the collider before the first frame starts the component.
class UIButtonReactionTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        quad = AddQuad(MakeObject("ui"), MakeUIMaterial("quad"), 0, Vector3(0, 0, 0), Vector3(20, 20, 1));
        quad->set_color(Color(1, 1, 1, 1));
        button = quad->get_gameObject();
        // The collider is what the button's enabled state is read from and written to, so the
        // tests that toggle that state depend on it.
        UIToolkit::UITools::AddWidgetCollider(button);
    }
    // Runs enough frames for a transition to reach its end value. Tests that need a value partway
    // run fewer frames instead.
    void Settle() { RunFrame(30); }

    ScriptRef<UITestQuad> quad;
    ScriptRef<GameObject> button;
};

TEST_F(UIButtonReactionTest, HoverPressAndAReleaseOutsideEndInTheNormalColour) {
    ScriptRef<UIButtonColor> bc = button->AddComponent<UIButtonColor>();
    // This first frame lets the component start while the quad is still white, which makes white
    // the colour the release must return to.
    RunFrame();
    button->SendMessage("OnHover"_s, Boxed(true));
    Settle();
    ExpectColor(quad->get_color(), bc->hover);
    button->SendMessage("OnPress"_s, Boxed(true));
    Settle();
    ExpectColor(quad->get_color(), bc->pressed);
    // No event camera reports the object as hovered any more.
    button->SendMessage("OnPress"_s, Boxed(false));
    Settle();
    ExpectColor(quad->get_color(), Color(1, 1, 1, 1));
}

TEST_F(UIButtonReactionTest, ASecondTransitionStartsFromTheCurrentColour) {
    ScriptRef<UIButtonColor> bc = button->AddComponent<UIButtonColor>();
    RunFrame();
    bc->OnPress(true);
    // Three frames leave the fade unfinished, so red lies strictly between the pressed value and
    // 1. Settling here would leave nothing to tell the current colour from the pressed one.
    RunFrame(3);
    const Color midway = quad->get_color();
    EXPECT_GT(midway.r, bc->pressed.r);
    EXPECT_LT(midway.r, 1.0f);
    bc->OnHover(true);
    // The tween's start must be the colour on screen. Starting from the normal or the pressed
    // colour would make the quad jump when the pointer state changes mid-fade.
    ExpectColor(button->GetComponent<TweenColor>()->from, midway);
    // Disabling snaps back to the normal colour and stops the tween.
    bc->set_enabled(false);
    ExpectColor(quad->get_color(), Color(1, 1, 1, 1));
    EXPECT_FALSE(button->GetComponent<TweenColor>()->get_enabled());
}

TEST_F(UIButtonReactionTest, TheNormalColourReadBeforeStartIsCapturedFromTheWidget) {
    quad->set_color(Color(0.2f, 0.4f, 0.6f, 1));
    ScriptRef<UIButtonColor> bc = button->AddComponent<UIButtonColor>();
    // No frame has run yet, so the getter has to take the colour from the widget on demand. The
    // same check after the frame shows that starting does not replace it.
    ExpectColor(bc->get_defaultColor(), Color(0.2f, 0.4f, 0.6f, 1));
    RunFrame();
    ExpectColor(bc->get_defaultColor(), Color(0.2f, 0.4f, 0.6f, 1));
    // Setting it changes nothing on screen.
    bc->set_defaultColor(Color(0, 0, 0, 1));
    ExpectColor(quad->get_color(), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(UIButtonReactionTest, WithNothingToTintItWarnsAndDisablesItself) {
    // The bare object has no widget, so the reaction finds no colour to drive and turns itself off
    // during its first frame.
    ScriptRef<UIButtonColor> bc = MakeObject("bare")->AddComponent<UIButtonColor>();
    RunFrame();
    EXPECT_FALSE(bc->get_enabled());
}

TEST_F(UIButtonReactionTest, ADisabledButtonShowsItsDisabledColourAtOnce) {
    // Switched off before the button is added, so the button meets a disabled collider when it
    // starts.
    button->get_collider()->set_enabled(false);
    ScriptRef<UIButton> b = button->AddComponent<UIButton>();
    RunFrame();
    // Checked after a single frame without settling: a fade from white would still be on its way,
    // so this passes only if the colour is set directly.
    ExpectColor(quad->get_color(), b->disabledColor);
    EXPECT_FALSE(b->get_isEnabled());
    // It ignores the pointer while disabled.
    b->OnHover(true);
    ExpectColor(quad->get_color(), b->disabledColor);
    // Enabling goes through the button and switches the collider back on. Unlike the initial
    // disabled colour, the return to white is a fade, hence the settling before the colour is
    // checked.
    b->set_isEnabled(true);
    EXPECT_TRUE(button->get_collider()->get_enabled());
    Settle();
    ExpectColor(quad->get_color(), Color(1, 1, 1, 1));
}

TEST_F(UIButtonReactionTest, SettingTheEnabledStateItAlreadyHasStartsNoTransition) {
    ScriptRef<UIButton> b = button->AddComponent<UIButton>();
    RunFrame();
    b->set_isEnabled(true);
    // The tween component is added by the first transition, so its absence shows that none was
    // started. Disabling then has to create it.
    EXPECT_FALSE(button->GetComponent<TweenColor>());
    b->set_isEnabled(false);
    ASSERT_TRUE(button->GetComponent<TweenColor>());
    EXPECT_FLOAT_EQ(button->GetComponent<TweenColor>()->duration, 0.15f);
}

TEST_F(UIButtonReactionTest, TransformReactionsMoveTurnAndScaleFromTheirRestValue) {
    ScriptRef<UIToolkit::UIButtonOffset> offset = button->AddComponent<UIToolkit::UIButtonOffset>();
    RunFrame();
    offset->OnPress(true);
    Settle();
    // The press offset is added to the rest position: (0, 0, 0) becomes (2, -2, 0), and the
    // release leads back to the rest position rather than subtracting from wherever the object is.
    EXPECT_EQ(button->get_transform()->get_localPosition(), Vector3(2, -2, 0));
    offset->OnPress(false);
    Settle();
    EXPECT_EQ(button->get_transform()->get_localPosition(), Vector3(0, 0, 0));

    ScriptRef<GameObject> turned = MakeObject("turned");
    ScriptRef<UIToolkit::UIButtonRotation> rotation = turned->AddComponent<UIToolkit::UIButtonRotation>();
    // Set before the first frame, so the reaction already has its 90 degree turn about z when it
    // starts.
    rotation->hover = Vector3(0, 0, 90);
    RunFrame();
    rotation->OnHover(true);
    Settle();
    EXPECT_NEAR(turned->get_transform()->get_localRotation().get_eulerAngles().z, 90.0f, 1e-3f);

    ScriptRef<GameObject> scaled = MakeObject("scaled");
    // An uneven rest scale shows that the hover factor multiplies each axis: 10 and 20 grow by a
    // tenth to 11 and 22. From a scale of 1, adding 0.1 would give the same result as multiplying
    // by 1.1.
    scaled->get_transform()->set_localScale(Vector3(10, 20, 1));
    ScriptRef<UIToolkit::UIButtonScale> scale = scaled->AddComponent<UIToolkit::UIButtonScale>();
    RunFrame();
    scale->OnHover(true);
    Settle();
    const Vector3 s = scaled->get_transform()->get_localScale();
    EXPECT_NEAR(s.x, 11.0f, 1e-4f);
    EXPECT_NEAR(s.y, 22.0f, 1e-4f);
    // Disabling restores the rest value at once.
    scale->set_enabled(false);
    EXPECT_EQ(scaled->get_transform()->get_localScale(), Vector3(10, 20, 1));
}

// A reaction whose target was destroyed after it started reacts no more, where each hover and
// press threw.
TEST_F(UIButtonReactionTest, AReactionWhoseTargetIsDestroyedDoesNothing) {
    // The target is a separate child quad, so it can be destroyed while the button and its four
    // reactions live on.
    ScriptRef<GameObject> face = AddQuad(button, MakeUIMaterial("face"), 1, Vector3(0, 0, 0), Vector3(10, 10, 1))->get_gameObject();
    ScriptRef<UIButtonColor> tint = button->AddComponent<UIButtonColor>();
    tint->tweenTarget = face;
    ScriptRef<UIToolkit::UIButtonOffset> offset = button->AddComponent<UIToolkit::UIButtonOffset>();
    offset->tweenTarget = face->get_transform();
    ScriptRef<UIToolkit::UIButtonRotation> rotation = button->AddComponent<UIToolkit::UIButtonRotation>();
    rotation->tweenTarget = face->get_transform();
    ScriptRef<UIToolkit::UIButtonScale> scale = button->AddComponent<UIToolkit::UIButtonScale>();
    scale->tweenTarget = face->get_transform();
    // The reactions must start while the target still exists. Destroying it earlier would test a
    // missing target at start, not one lost afterwards.
    RunFrame();
    OrvexEngine::Object::DestroyImmediate(face);
    OrvexTest::ConsoleCapture console;
    // Each message reaches all four reactions on the button, and both flag values are sent so that
    // entering and leaving each state are covered.
    for (const char* message : {"OnHover", "OnPress"}) {
        button->SendMessage(ScriptString::FromUtf8(message), Boxed(true));
        button->SendMessage(ScriptString::FromUtf8(message), Boxed(false));
    }
    // An exception raised in a message handler is looked for in the console text, so the capture
    // is opened before the first message.
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    // The button has a quad of its own, so a tween here would mean the colour reaction had fallen
    // back to tinting the button in place of its lost target.
    EXPECT_FALSE(button->GetComponent<TweenColor>());
}

}}  // namespace ::ORVEX_FILE_ID
