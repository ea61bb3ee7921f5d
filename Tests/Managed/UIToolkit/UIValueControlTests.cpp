// The scroll bar and the slider as values: clamping and one notification per change, the thumb
// laid out from the track's borders, positions turned into values, quantised slider steps, arrow
// keys, the fill of a filled sprite and the change message with the class-wide current slider.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIScrollBar.h"
#include "Managed/UIToolkit/UISlicedSprite.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UISliderColors.h"
#include "Managed/UIToolkit/UISoundVolume.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace UIToolkitTests {

// Counts the notifications of value controls and keeps what each carried.
class UIValueRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIValueRecorder);
public:
    void OnBarChange(const ScriptRef<UIToolkit::UIScrollBar>&) { ++barChanges; }
    void OnValueChange(float value) {
        Values().push_back(value);
        currentWasSet = currentWasSet || UIToolkit::UISlider::current.Get() != nullptr;
    }
    void OnSliderValueChange(float value) { lastMessage = value; }
    void OnDragFinished() { ++dragsFinished; }

    int32_t barChanges;
    int32_t dragsFinished;
    bool currentWasSet;
    float lastMessage;
    // Every value notified, in order; kept outside the object, whose fields the runtime owns.
    static std::vector<float>& Values() {
        static std::vector<float> values;
        return values;
    }
};

}  // namespace UIToolkitTests

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::KeyCode;
using OrvexEngine::Transform;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using UIToolkit::UIScrollBar;
using UIToolkit::UISlider;
using UIToolkit::UISprite;
using UIToolkitTests::UIValueRecorder;

class UIValueControlTest : public UIToolkitTests::UIAtlasTest {
protected:
    void SetUp() override {
        UIAtlasTest::SetUp();
        atlas = MakeTestAtlas();
        panel = MakePanelObject();
        recorder = MakeObject("recorder")->AddComponent<UIValueRecorder>();
    }
    // A sprite of the test atlas's bordered image under the parent.
    template <class T = UIToolkit::UISlicedSprite>
    ScriptRef<T> Sprite(const ScriptRef<GameObject>& parent, const char* image, Vector3 size) {
        ScriptRef<GameObject> go = MakeObject(image, parent);
        go->get_transform()->set_localScale(size);
        ScriptRef<T> sprite = go->AddComponent<T>();
        sprite->set_atlas(atlas);
        sprite->set_spriteName(ScriptString::FromUtf8(image));
        return sprite;
    }
    // A horizontal bar on a 104 x 24 track: 96 free pixels inside the 4-pixel borders.
    ScriptRef<UIScrollBar> Bar() {
        ScriptRef<GameObject> go = MakeObject("bar", panel);
        ScriptRef<UIScrollBar> bar = go->AddComponent<UIScrollBar>();
        bar->set_background(Sprite(go, "Frame", Vector3(104, 24, 1)));
        bar->set_foreground(Sprite(go, "Frame", Vector3(24, 24, 1)));
        bar->onChange = BindDelegate<UIScrollBar::OnScrollBarChange>(recorder, "OnBarChange");
        return bar;
    }
    ScriptRef<UISlider> Slider(int32_t steps) {
        ScriptRef<GameObject> go = MakeObject("slider", panel);
        ScriptRef<UISlider> slider = go->AddComponent<UISlider>();
        slider->foreground = Sprite<UISprite>(go, "Red", Vector3(200, 10, 1))->get_transform();
        slider->numberOfSteps = steps;
        slider->onValueChange = BindDelegate<UISlider::OnValueChange>(recorder, "OnValueChange");
        slider->eventReceiver = recorder->get_gameObject();
        return slider;
    }

    ScriptRef<UIToolkit::UIAtlas> atlas;
    ScriptRef<GameObject> panel;
    ScriptRef<UIValueRecorder> recorder;
};

TEST_F(UIValueControlTest, AScrollBarClampsItsValueAndNotifiesOncePerChange) {
    ScriptRef<UIScrollBar> bar = Bar();
    bar->set_scrollValue(1.5f);
    EXPECT_EQ(bar->get_scrollValue(), 1.0f);
    EXPECT_EQ(recorder->barChanges, 1);
    bar->set_scrollValue(1.0f);
    EXPECT_EQ(recorder->barChanges, 1);
    bar->set_barSize(-2.0f);
    EXPECT_EQ(bar->get_barSize(), 0.0f);
    EXPECT_EQ(recorder->barChanges, 2);
}

// A value that is no number, such as a share of nothing, leaves each control as it was: passed
// through the clamp it was stored, then reported again at every later set, since it equals nothing.
TEST_F(UIValueControlTest, AValueThatIsNoNumberLeavesTheControlsAsTheyWere) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ScriptRef<UIScrollBar> bar = Bar();
    bar->set_scrollValue(0.5f);
    bar->set_barSize(0.25f);
    const int32_t changes = recorder->barChanges;
    bar->set_scrollValue(nan);
    bar->set_barSize(nan);
    EXPECT_EQ(bar->get_scrollValue(), 0.5f);
    EXPECT_EQ(bar->get_barSize(), 0.25f);
    EXPECT_EQ(recorder->barChanges, changes);

    ScriptRef<UISlider> slider = Slider(0);
    RunFrame();
    slider->set_sliderValue(0.5f);
    UIValueRecorder::Values().clear();
    slider->set_sliderValue(nan);
    slider->set_sliderValue(nan);
    EXPECT_EQ(slider->rawValue, 0.5f);
    EXPECT_TRUE(UIValueRecorder::Values().empty());
    EXPECT_FLOAT_EQ(slider->foreground->get_localScale().x, 100.0f);

    ScriptRef<UIToolkit::UIFilledSprite> fill = Sprite<UIToolkit::UIFilledSprite>(panel, "Red", Vector3(200, 10, 1));
    fill->set_fillAmount(0.25f);
    fill->set_fillAmount(nan);
    EXPECT_EQ(fill->get_fillAmount(), 0.25f);

    ScriptRef<UIToolkit::UIPanel> uiPanel = panel->GetComponent<UIToolkit::UIPanel>();
    uiPanel->set_alpha(0.5f);
    uiPanel->set_alpha(nan);
    EXPECT_EQ(uiPanel->get_alpha(), 0.5f);
}

TEST_F(UIValueControlTest, AScrollBarSizesItsThumbInsideTheTrackAndSnapsItOnlyBetweenTheEnds) {
    ScriptRef<UIScrollBar> bar = Bar();
    bar->set_barSize(0.3f);
    bar->set_scrollValue(1.0f);
    RunFrame();
    ScriptRef<Transform> thumb = bar->get_foreground()->get_transform();
    // 28.8 of the 96 free pixels, plus the thumb's own borders, at the far end.
    EXPECT_FLOAT_EQ(thumb->get_localScale().x, 36.8f);
    EXPECT_FLOAT_EQ(thumb->get_localPosition().x, 67.2f);
    EXPECT_EQ(bar->get_foreground()->get_pivot(), UIToolkit::UIWidget::Pivot::Left);

    bar->set_scrollValue(0.5f);
    bar->ForceUpdate();
    EXPECT_EQ(thumb->get_localScale().x, 36.0f);
    EXPECT_EQ(thumb->get_localPosition().x, 34.0f);

    // Inverted, value 0 sits at the far end.
    bar->set_inverted(true);
    bar->set_scrollValue(0.0f);
    RunFrame();
    EXPECT_FLOAT_EQ(thumb->get_localPosition().x, 67.2f);
}

TEST_F(UIValueControlTest, AScrollBarTurnsALocalPointIntoAValue) {
    ScriptRef<UIScrollBar> bar = Bar();
    bar->set_barSize(0.5f);
    bar->ForceUpdate();
    // Track 0..104, thumb 56 long: the thumb's centre runs over 48 pixels from 28.
    bar->ScrollToLocalPoint(Vector2(40, 0));
    EXPECT_FLOAT_EQ(bar->get_scrollValue(), 0.25f);
    bar->set_inverted(true);
    bar->ScrollToLocalPoint(Vector2(40, 0));
    EXPECT_FLOAT_EQ(bar->get_scrollValue(), 0.75f);
    // A thumb as long as the track leaves no room: every point is the start.
    bar->set_inverted(false);
    bar->set_barSize(1.0f);
    bar->ForceUpdate();
    bar->ScrollToLocalPoint(Vector2(90, 0));
    EXPECT_EQ(bar->get_scrollValue(), 0.0f);
    bar->set_inverted(true);
    bar->ScrollToLocalPoint(Vector2(90, 0));
    EXPECT_EQ(bar->get_scrollValue(), 1.0f);
}

TEST_F(UIValueControlTest, TurningAScrollBarUprightSwapsItsTracksSidesAtOnce) {
    ScriptRef<UIScrollBar> bar = Bar();
    bar->set_direction(UIScrollBar::Direction::Vertical);
    ScriptRef<Transform> track = bar->get_background()->get_transform();
    EXPECT_EQ(track->get_localScale(), Vector3(24, 104, 1));
    EXPECT_EQ(bar->get_background()->get_pivot(), UIToolkit::UIWidget::Pivot::Top);
    EXPECT_EQ(bar->get_foreground()->get_transform()->get_localScale(), Vector3(24, 104, 1));
}

TEST_F(UIValueControlTest, AScrollBarsAlphaHidesASpriteThatBecomesInvisible) {
    ScriptRef<UIScrollBar> bar = Bar();
    bar->set_alpha(0.0f);
    EXPECT_FALSE(bar->get_foreground()->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(bar->get_background()->get_gameObject()->get_activeSelf());
    EXPECT_EQ(bar->get_alpha(), 0.0f);
    bar->set_alpha(0.5f);
    EXPECT_TRUE(bar->get_foreground()->get_gameObject()->get_activeSelf());
    EXPECT_FLOAT_EQ(bar->get_alpha(), 0.5f);
}

TEST_F(UIValueControlTest, ASliderOfFiveStepsReportsOnlyQuarters) {
    ScriptRef<UISlider> slider = Slider(5);
    RunFrame();
    UIValueRecorder::Values().clear();
    for (float v = 0.0f; v <= 1.0f; v += 0.05f) slider->set_sliderValue(v);
    ASSERT_FALSE(UIValueRecorder::Values().empty());
    for (float reported : UIValueRecorder::Values())
        EXPECT_TRUE(reported == 0.0f || reported == 0.25f || reported == 0.5f || reported == 0.75f || reported == 1.0f) << reported;
    slider->set_sliderValue(0.6f);
    EXPECT_EQ(slider->get_sliderValue(), 0.5f);
    EXPECT_FLOAT_EQ(slider->rawValue, 0.6f);
    // The foreground shows the quantised value.
    EXPECT_FLOAT_EQ(slider->foreground->get_localScale().x, 100.0f);
    EXPECT_TRUE(recorder->currentWasSet);
    EXPECT_FALSE(UISlider::current);
    EXPECT_EQ(recorder->lastMessage, 0.5f);
}

// A change callback that raises ends the announcement, and no slider is left as the current one.
TEST_F(UIValueControlTest, ACallbackThatRaisesLeavesNoCurrentSlider) {
    ScriptRef<UISlider> slider = Slider(0);
    RunFrame();
    slider->onValueChange = BindDelegate<UISlider::OnValueChange>(New<UIToolkitTests::UITestRaiser>(), "OnValue");
    EXPECT_THROW(slider->set_sliderValue(0.25f), ScriptException);
    EXPECT_FALSE(UISlider::current);
}

TEST_F(UIValueControlTest, ArrowKeysStepTheRawValue) {
    struct Case {
        int32_t steps;
        float step;
    };
    for (const Case c : {Case{5, 0.25f}, Case{0, 0.125f}}) {
        ScriptRef<UISlider> slider = Slider(c.steps);
        slider->rawValue = 0.6f;
        RunFrame();
        slider->OnKey(KeyCode::RightArrow);
        EXPECT_FLOAT_EQ(slider->rawValue, 0.6f + c.step) << c.steps;
        slider->OnKey(KeyCode::LeftArrow);
        slider->OnKey(KeyCode::LeftArrow);
        EXPECT_FLOAT_EQ(slider->rawValue, 0.6f - c.step) << c.steps;
        // A horizontal slider ignores the vertical arrows.
        slider->OnKey(KeyCode::UpArrow);
        EXPECT_FLOAT_EQ(slider->rawValue, 0.6f - c.step) << c.steps;
    }
}

TEST_F(UIValueControlTest, ASliderStoresATinyValueAsZeroAndHidesItsForeground) {
    ScriptRef<UISlider> slider = Slider(0);
    RunFrame();
    slider->set_sliderValue(0.0005f);
    EXPECT_EQ(slider->rawValue, 0.0f);
    EXPECT_FALSE(slider->foreground->GetComponent<UISprite>()->get_enabled());
    slider->set_sliderValue(0.5f);
    EXPECT_TRUE(slider->foreground->GetComponent<UISprite>()->get_enabled());
}

TEST_F(UIValueControlTest, AFilledForegroundFillsAndTheThumbFollowsTheFillsEnd) {
    ScriptRef<GameObject> go = MakeObject("slider", panel);
    ScriptRef<UISlider> slider = go->AddComponent<UISlider>();
    ScriptRef<UIToolkit::UIFilledSprite> fill = Sprite<UIToolkit::UIFilledSprite>(go, "Red", Vector3(200, 10, 1));
    fill->set_fillDirection(UISprite::FillDirection::Horizontal);
    slider->foreground = fill->get_transform();
    slider->thumb = MakeObject("thumb", go)->get_transform();
    RunFrame();
    slider->set_sliderValue(0.25f);
    EXPECT_FLOAT_EQ(fill->get_fillAmount(), 0.25f);
    EXPECT_EQ(fill->get_transform()->get_localScale(), Vector3(200, 10, 1));
    EXPECT_FLOAT_EQ(slider->thumb->get_localPosition().x, 50.0f);
    fill->set_invert(true);
    slider->set_sliderValue(0.5f);
    slider->set_sliderValue(0.25f);
    EXPECT_FLOAT_EQ(slider->thumb->get_localPosition().x, 150.0f);
}

TEST_F(UIValueControlTest, PressingTheTrackJumpsAndDraggingTheThumbMovesByTheFingersTravel) {
    ScriptRef<UIScrollBar> bar = Bar();
    bar->set_barSize(0.5f);
    bar->onDragFinished = BindDelegate<System::Action<>>(recorder, "OnDragFinished");
    bar->ForceUpdate();
    // The track spans 0..104 from the screen's centre; the thumb's centre runs from 28 to 76.
    PointerAt(Vector2(40, 0));
    bar->OnPressBackground(bar->get_background()->get_gameObject(), true);
    EXPECT_FLOAT_EQ(bar->get_scrollValue(), 0.25f);
    bar->OnPressBackground(bar->get_background()->get_gameObject(), false);
    EXPECT_EQ(recorder->dragsFinished, 1);

    bar->ForceUpdate();
    bar->OnPressForeground(bar->get_foreground()->get_gameObject(), true);
    UIToolkit::UICamera::currentPointer->totalDelta = Vector2(24, 50);
    bar->OnDragForeground(bar->get_foreground()->get_gameObject(), Vector2(24, 50));
    EXPECT_FLOAT_EQ(bar->get_scrollValue(), 0.75f);
    bar->OnPressForeground(bar->get_foreground()->get_gameObject(), false);
    EXPECT_EQ(recorder->dragsFinished, 2);
}

// A key binding on the thumb presses it while no pointer has met an event camera yet: the press
// ended in a null reference, and the drag that followed moved the thumb from a stale point.
TEST_F(UIValueControlTest, AThumbPressedBeforeAnyPointerReachedACameraTakesTheBarsOwnCamera) {
    ScriptRef<UIScrollBar> bar = Bar();
    const ScriptRef<GameObject> thumb = bar->get_foreground()->get_gameObject();
    UIToolkit::UITools::AddWidgetCollider(thumb);
    bar->set_barSize(0.5f);
    RunFrame();
    PointerAt(Vector2(0, 0));
    const ScriptRef<OrvexEngine::Camera> eye = UIToolkit::UICamera::currentRenderCamera;
    UIToolkit::UICamera::currentRenderCamera = nullptr;
    OrvexTest::ConsoleCapture console;
    thumb->SendMessage("OnPress"_s, System::Collections::Generic::BoxItem(true));
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    UIToolkit::UICamera::currentRenderCamera = eye;
    UIToolkit::UICamera::currentPointer->totalDelta = Vector2(24, 0);
    thumb->SendMessage("OnDrag"_s, System::Collections::Generic::BoxItem(Vector2(24, 0)));
    EXPECT_FLOAT_EQ(bar->get_scrollValue(), 0.5f);
    // The old thumb of a bar that was given none still carries the bar's press callback.
    bar->set_foreground(nullptr);
    thumb->SendMessage("OnPress"_s, System::Collections::Generic::BoxItem(true));
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    EXPECT_FLOAT_EQ(bar->get_scrollValue(), 0.5f);
}

TEST_F(UIValueControlTest, ASliderFollowsThePointerOverItsColliderButNotAKeyboardPress) {
    ScriptRef<GameObject> go = MakeObject("slider", panel);
    go->AddComponent<OrvexEngine::BoxCollider>()->set_size(Vector3(200, 20, 1));
    ScriptRef<UISlider> slider = go->AddComponent<UISlider>();
    RunFrame();
    PointerAt(Vector2(50, 0));
    UIToolkit::UICamera::currentPointerId = -100;
    slider->OnPress(true);
    EXPECT_EQ(slider->get_sliderValue(), 1.0f);
    UIToolkit::UICamera::currentPointerId = 1;
    slider->OnPress(true);
    EXPECT_FLOAT_EQ(slider->get_sliderValue(), 0.75f);
    // Moving the slider makes the release no click.
    EXPECT_EQ(UIToolkit::UICamera::currentPointer->clickMode, UIToolkit::UICamera::ClickMode::None);
    PointerAt(Vector2(-90, 0));
    slider->OnDrag(Vector2(-140, 0));
    EXPECT_FLOAT_EQ(slider->get_sliderValue(), 0.05f);
}

TEST_F(UIValueControlTest, SliderColorsBlendAlongTheListAndKeepTheWidgetsAlpha) {
    ScriptRef<UISlider> slider = Slider(0);
    slider->rawValue = 0.75f;
    ScriptRef<UIToolkit::UISliderColors> colors = slider->get_gameObject()->AddComponent<UIToolkit::UISliderColors>();
    ScriptRef<UISprite> tinted = slider->foreground->GetComponent<UISprite>();
    tinted->set_alpha(0.5f);
    colors->sprite = tinted;
    RunFrame();
    const OrvexEngine::Color c = tinted->get_color();
    const OrvexEngine::Color yellow = OrvexEngine::Color::get_yellow();
    EXPECT_FLOAT_EQ(c.r, 0.5f * yellow.r);
    EXPECT_FLOAT_EQ(c.g, 0.5f * (yellow.g + 1.0f));
    EXPECT_FLOAT_EQ(c.b, 0.5f * yellow.b);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST_F(UIValueControlTest, TheSoundVolumeSliderShowsAndSavesTheToolkitsVolume) {
    UIToolkit::UITools::set_soundVolume(0.25f);
    ScriptRef<UISlider> slider = Slider(0);
    slider->get_gameObject()->AddComponent<UIToolkit::UISoundVolume>();
    RunFrame();
    EXPECT_FLOAT_EQ(slider->get_sliderValue(), 0.25f);
    slider->set_sliderValue(0.75f);
    EXPECT_FLOAT_EQ(UIToolkit::UITools::get_soundVolume(), 0.75f);
    UIToolkit::UITools::set_soundVolume(1.0f);
}

// The volume is read from the preferences on first use: a volume set before that compared itself
// with the starting value of 1, and setting 1 over a saved 0.4 was dropped, the saved one coming
// back at the next read.
TEST_F(UIValueControlTest, SettingTheSoundVolumeBeforeItWasReadReplacesTheSavedOne) {
    const ScriptField* loaded = UIToolkit::UITools::StaticClass()->FindField("volumeLoaded");
    const ScriptField* volume = UIToolkit::UITools::StaticClass()->FindField("volume");
    ASSERT_TRUE(loaded && loaded->staticAddress && volume && volume->staticAddress);
    // As the application starts: the saved volume not read yet, the class data at its start.
    UIToolkit::UITools::set_soundVolume(0.4f);
    *static_cast<bool*>(loaded->staticAddress) = false;
    *static_cast<float*>(volume->staticAddress) = 1.0f;
    UIToolkit::UITools::set_soundVolume(1.0f);
    EXPECT_FLOAT_EQ(UIToolkit::UITools::get_soundVolume(), 1.0f);
    *static_cast<bool*>(loaded->staticAddress) = false;
    EXPECT_FLOAT_EQ(UIToolkit::UITools::get_soundVolume(), 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER(UIToolkitTests::UIValueRecorder, UIToolkit::kUIToolkitImage, "", "UIValueRecorder") {
    c.field(ORVEX_FIELD(Public, barChanges)).field(ORVEX_FIELD(Public, dragsFinished)).field(ORVEX_FIELD(Public, currentWasSet)).field(ORVEX_FIELD(Public, lastMessage))
     .method(ORVEX_METHOD(Public, OnBarChange), {"sb"}).method(ORVEX_METHOD(Public, OnValueChange), {"value"})
     .method(ORVEX_METHOD(Public, OnSliderValueChange), {"value"}).method(ORVEX_METHOD(Public, OnDragFinished));
}
