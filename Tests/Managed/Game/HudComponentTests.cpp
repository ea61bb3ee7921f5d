// The small widget components: the button's scale feedback on hover and press, the slider that
// writes a material float and a label, and the sprite frame switch's frame setter.
#include <gtest/gtest.h>

#include "Managed/Game/AnimationClipTrigger.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/MaterialFlashTarget.h"
#include "Managed/Game/SliderMaterialLink.h"
#include "Managed/Game/UI_ButtonScaleFeedback.h"
#include "Managed/Game/UI_Gameplay_SpriteFrameSwitch.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Color;
using OrvexEngine::Vector3;
using OrvexTest::Logged;

// The tests put components on objects in a scene of their own, drive them by direct calls, raised
// events or whole frames, and then read back fields, component state or captured log text. gtest
// builds a new fixture for each test, so the scene starts fresh each time. Hover state is set
// through a static call and so lies outside the scene, which is why the button fixture clears it
// afterwards. Materials, shaders and clips made with New are destroyed by the tests themselves.
class HudComponentTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }

    OrvexTest::BehaviourScene scene;
};

class ButtonScaleFeedbackTest : public HudComponentTest {
protected:
    void SetUp() override {
        button = Add<UI_ButtonScaleFeedback>(scene.Make("button"));
        // The scale is set after the component is added but before the first frame or any hover,
        // so the button has to take 2 as its rest scale. The tweens' targets are measured from it:
        // 2.2 on hover, 2.1 on press, 2 on release.
        button->get_transform()->set_localScale(Vector3(2, 2, 2));
        scene.RunFrame();
    }
    // gtest calls this before the fixture's members are destroyed, so the button still exists when
    // its hover is cleared.
    void TearDown() override { UIToolkit::UICamera::SetHover(button->get_gameObject(), false); }
    // Looks the tween up on each call instead of keeping it from SetUp, so one added later is
    // found too.
    ScriptRef<UIToolkit::TweenScale> Tween() { return button->get_gameObject()->GetComponent<UIToolkit::TweenScale>(); }

    ScriptRef<UI_ButtonScaleFeedback> button;
};

TEST_F(ButtonScaleFeedbackTest, PressAndReleaseWhileHoveredGoBackToTheRestScaleNotTheHoverScale) {
    UIToolkit::UICamera::SetHover(button->get_gameObject(), true);
    // No frame runs after the hover, so the checks read the tween's target and settings rather
    // than the scale the transform has reached.
    OrvexTest::ExpectNear(Tween()->to, Vector3(2.2f, 2.2f, 2.2f));
    EXPECT_EQ(Tween()->easing, UIToolkit::UITweener::Easing::EaseInOut);
    EXPECT_EQ(Tween()->duration, 0.2f);
    button->OnPress(true);
    OrvexTest::ExpectNear(Tween()->to, Vector3(2.1f, 2.1f, 2.1f));
    button->OnPress(false);
    OrvexTest::ExpectNear(Tween()->to, Vector3(2, 2, 2));
}

TEST_F(ButtonScaleFeedbackTest, EnablingAgainWhileStillHoveredTweensBackToTheHoverScale) {
    UIToolkit::UICamera::SetHover(button->get_gameObject(), true);
    button->set_enabled(false);
    OrvexTest::ExpectNear(button->get_transform()->get_localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(Tween()->get_enabled());
    // Hover is not signalled again here: the button has to find out on being enabled that it is
    // still hovered, and restart the tween towards 2.2 by itself.
    button->set_enabled(true);
    OrvexTest::ExpectNear(Tween()->to, Vector3(2.2f, 2.2f, 2.2f));
    EXPECT_TRUE(Tween()->get_enabled());
}

TEST_F(ButtonScaleFeedbackTest, AReleaseTellsTheReceiverWhenNamedAndOtherwiseTweensWithAWarning) {
    button->finishReceiver = button->get_gameObject();
    button->finishMethod = ""_s;
    {
        // The capture ends with this block, so the warning looked for belongs to the first release
        // and not to the later one.
        OrvexTest::LogCapture log;
        button->OnPress(false);
        EXPECT_TRUE(Logged(log, "no receiver for its release"));
    }
    OrvexTest::ExpectNear(Tween()->to, Vector3(2, 2, 2));
    button->finishMethod = "OnReleased"_s;
    button->OnPress(false);
    // The release does not have to call the receiver at once: what is checked is that the receiver
    // and method name are handed to the tween as its finish target.
    EXPECT_EQ(Tween()->finishReceiver, button->get_gameObject());
    EXPECT_EQ(ToUtf8(Tween()->finishMessage), "OnReleased");
}

TEST_F(HudComponentTest, TheSliderLinkShowsTheEndValuesPlainAndTheOthersThroughItsFormat) {
    GameObject& object = scene.Make("slider");
    ScriptRef<UIToolkit::UISlider> slider = Add<UIToolkit::UISlider>(object);
    ScriptRef<SliderMaterialLink> link = Add<SliderMaterialLink>(object);
    link->valueLabel = Add<UIToolkit::UILabel>(scene.Make("value"));
    // Nothing assigned this field: the link found the slider on its own object as it was added, so
    // the slider has to be added first.
    EXPECT_EQ(link->sourceSlider, slider);
    // The texts fit a range of 0 to 3: halfway is 1.5, shown with two decimals as "1.50", while
    // the ends appear without decimals. The halfway case comes last because the check after
    // disabling relies on its text.
    const struct { float value; const char* text; } cases[] = {{0.0f, "0"}, {1.0f, "3"}, {0.5f, "1.50"}};
    for (const auto& c : cases) {
        // The slider's own value is never set, so the label has to follow the value the event
        // carries.
        RaiseEvent(slider->onValueChange, c.value);
        EXPECT_EQ(ToUtf8(link->valueLabel->get_text()), c.text) << c.value;
    }
    link->set_enabled(false);
    // A link still listening would turn the label to "0"; the old text shows that disabling stops
    // it.
    RaiseEvent(slider->onValueChange, 0.0f);
    EXPECT_EQ(ToUtf8(link->valueLabel->get_text()), "1.50");
}

TEST_F(HudComponentTest, SettingAFrameWithoutApplyingChangesTheIndexOnly) {
    GameObject& object = scene.Make("blip");
    ScriptRef<UIToolkit::UISprite> sprite = Add<UIToolkit::UISprite>(object);
    sprite->set_spriteName("shown"_s);
    ScriptRef<UI_Gameplay_SpriteFrameSwitch> frames = Add<UI_Gameplay_SpriteFrameSwitch>(object);
    // The index is stored without a check that such a frame exists, since none does here.
    frames->SetFrame(2, false);
    EXPECT_EQ(frames->get_FrameIndex(), 2);
    EXPECT_EQ(ToUtf8(sprite->get_spriteName()), "shown");
    OrvexTest::LogCapture log;
    frames->SetFrame(2, true);   // no atlas, so no frame 2
    EXPECT_TRUE(Logged(log, "cannot show frame 2"));
    // A frame that cannot be shown leaves the previous sprite name in place instead of clearing
    // it.
    EXPECT_EQ(ToUtf8(sprite->get_spriteName()), "shown");
}

TEST_F(HudComponentTest, TheFlashTargetShowsAValueInItsOwnMaterialCopyWhiteAndResetsItBlack) {
    // The property names come from the shared constants, so the component finds the properties it
    // writes. The flash colour defaults to red, not black: a red channel of 0 later on can
    // therefore only come from a write.
    const std::string shader = std::string("Shader \"Test/Flash\" {\nProperties {\n") + Names::kFlashValueProperty +
                               " (\"Value\", Float) = 0\n" + Names::kFlashColourProperty + " (\"Flash\", Color) = (1,0,0,1)\n}\n" +
                               "SubShader { Pass { } }\n}\n";
    GameObject& object = scene.Make("model");
    const auto handle = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    // The renderer goes on before the flash target, which has already cached it by the time Add
    // returns.
    ScriptRef<OrvexEngine::Renderer> renderer = handle->AddComponent<OrvexEngine::MeshRenderer>();
    ScriptRef<OrvexEngine::Material> shared = New<OrvexEngine::Material>(ScriptString::FromUtf8(shader));
    renderer->set_sharedMaterial(shared);
    ScriptRef<MaterialFlashTarget> target = Add<MaterialFlashTarget>(object);
    EXPECT_EQ(target->cachedRenderer, renderer);
    scene.RunFrame();
    const ScriptRef<ScriptString> colour = ScriptString::FromUtf8(Names::kFlashColourProperty);
    // Read after the frame on purpose: the first write gives the renderer its own material, and
    // before that this would return the shared one.
    ScriptRef<OrvexEngine::Material> own = renderer->get_sharedMaterial();
    ASSERT_NE(own, shared);   // the start-up black went into the renderer's own copy
    EXPECT_EQ(own->GetColor(colour).r, 0.0f);
    target->ShowValue(0.75f);
    EXPECT_EQ(target->CurrentValue(), 0.75f);
    EXPECT_EQ(own->GetColor(colour).r, 1.0f);
    // The shared material keeps its default of 0 while 0.75 shows, so other renderers using it
    // would not flash along.
    EXPECT_EQ(shared->GetFloat(ScriptString::FromUtf8(Names::kFlashValueProperty)), 0.0f);
    target->ResetColour();
    EXPECT_EQ(own->GetColor(colour).g, 0.0f);
    EXPECT_EQ(own->GetColor(colour).r, 0.0f);
    // The shader is fetched while the shared material still exists, because the loop below
    // destroys the material it is reached through.
    const ScriptRef<OrvexEngine::Shader> made = shared->get_shader();
    for (const auto& material : {own, shared}) OrvexEngine::Object::DestroyImmediate(material);
    OrvexEngine::Object::DestroyImmediate(made);
}

TEST_F(HudComponentTest, TheClipTriggerPlaysTheFirstClipOnlyWhenItsStateExists) {
    GameObject& object = scene.Make("panel");
    const auto handle = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
    clip->SetCurve(""_s, OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.x"_s,
                   OrvexEngine::AnimationCurve::StraightLine(0, 0, 1, 4));
    clip->set_name("reveal"_s);
    ScriptRef<OrvexEngine::Animation> animation = handle->AddComponent<OrvexEngine::Animation>();
    ScriptRef<AnimationClipTrigger> trigger = Add<AnimationClipTrigger>(object);
    trigger->firstClip = clip;
    trigger->PlayFirst();   // no state of that name yet: nothing plays
    EXPECT_FALSE(animation->get_isPlaying());
    // The trigger does not add its clip to the animation itself; the same call plays only once a
    // state with the clip's name is there.
    animation->AddClip(clip, "reveal"_s);
    trigger->PlayFirst();
    EXPECT_TRUE(animation->IsPlaying("reveal"_s));
    OrvexTest::LogCapture log;
    // The animation exists but no second clip was assigned, so the missing clip alone is enough
    // for the warning.
    trigger->PlaySecond();
    EXPECT_TRUE(Logged(log, "no animation or second clip"));
    const ScriptRef<OrvexEngine::AnimationClip> copy = animation->GetClip("reveal"_s);
    // GetClip may hand back the clip itself or a separate copy. Comparing them first keeps the
    // clip from being destroyed twice, and a null result is skipped.
    if (copy && copy != clip) OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(copy));
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(clip));
}

}}  // namespace ::ORVEX_FILE_ID
