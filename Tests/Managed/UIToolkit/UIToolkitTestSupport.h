// The UI toolkit's tests: the game image's scripts over the shader assets and the test device,
// a behaviour scene whose frames run the widgets' and panels' messages, and a quad widget.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace UIToolkitTests {

// One quad over the unit box in the widget's colour, its uvs over the whole texture.
class UITestQuad final : public UIToolkit::UIWidget {
    ORVEX_SCRIPT_CLASS(UITestQuad);
public:
    void ctor() { UIWidget::ctor(); }
    void OnFill(const ScriptRef<UIToolkit::UIList<Vector3>>& verts, const ScriptRef<UIToolkit::UIList<Vector2>>& uvs,
                const ScriptRef<UIToolkit::UIList<Color32>>& cols) override;
    // How often the panel asked for the geometry.
    int32_t fills;
};

// Records what reaches it, as callbacks and as messages, in one log that each test clears.
class UITestListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITestListener);
public:
    static std::vector<std::string>& Log();
    // A callback or message with one object: the object's name when it is an engine object.
    void Heard(const ScriptRef<ScriptObject>& sender);
    void Done();
    // Logged as the object's name and the state.
    void OnActivate(bool state);
};

// Destroys at once the object of the component that calls it back; records what it is told.
class UITestDestroyer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITestDestroyer);
public:
    static std::vector<std::string>& Heard();
    void DestroySender(const ScriptRef<ScriptObject>& sender);
    void Told(const ScriptRef<ScriptObject>& sender);
};

// A receiver of a control's change that raises, whatever the change.
class UITestRaiser final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UITestRaiser);
public:
    void ctor() {}
    void OnState(bool state);
    void OnValue(float value);
    void OnText(const ScriptRef<ScriptString>& text);
    // Records "raised" in the listener log first.
    void OnSender(const ScriptRef<ScriptObject>& sender);
};

// Closes a window when told: destroys at once the object it is given.
class UITestCloser final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITestCloser);
public:
    ScriptRef<OrvexEngine::GameObject> window;
    void Close();
};

// A real-time clock stepped to a given time, for steps the display refresh cannot make.
class UITestClock final : public UIToolkit::UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(UITestClock);
public:
    float StepTo(float now) { return AdvanceClockTo(now); }
};

class UIToolkitTest : public OrvexTest::DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An active object, a child of the parent when one is given.
    ScriptRef<OrvexEngine::GameObject> MakeObject(const char* name, const ScriptRef<OrvexEngine::GameObject>& parent = nullptr);
    // Time, updates and late updates, as the player loop runs them.
    void RunFrame(int refreshes = 1);
    // Hands the motion's finish callback to a listener that destroys the motion's object, and its
    // finish message to that listener's record; runs frames until the object is gone, at most the
    // limit. What the listener did is returned.
    template <class Motion> std::vector<std::string> FinishDestroyingTheObject(const ScriptRef<Motion>& motion, int limit) {
        ScriptRef<UITestDestroyer> destroyer = MakeObject("destroyer")->AddComponent<UITestDestroyer>();
        UITestDestroyer::Heard().clear();
        motion->finishedCallback = BindDelegate<typename Motion::OnFinished>(destroyer, "DestroySender");
        motion->finishReceiver = destroyer->get_gameObject();
        motion->finishMessage = ScriptString::FromUtf8("Told");
        const ScriptRef<OrvexEngine::GameObject> go = motion->get_gameObject();
        for (int i = 0; i < limit && UIToolkit::IsAlive(go); ++i) RunFrame();
        EXPECT_FALSE(UIToolkit::IsAlive(go));
        return UITestDestroyer::Heard();
    }
    // Hands the motion's finish callback to one that records "raised" and raises, and its finish
    // message to a listener's "Heard"; runs frames while the motion runs, at most the limit, and
    // returns the listener log.
    template <class Motion> std::vector<std::string> FinishWithARaisingListener(const ScriptRef<Motion>& motion, int limit) {
        ScriptRef<UITestListener> listener = MakeObject("listener")->AddComponent<UITestListener>();
        UITestListener::Log().clear();
        motion->finishedCallback = BindDelegate<typename Motion::OnFinished>(New<UITestRaiser>(), "OnSender");
        motion->finishReceiver = listener->get_gameObject();
        motion->finishMessage = ScriptString::FromUtf8("Heard");
        for (int i = 0; i < limit && motion->get_enabled(); ++i) RunFrame();
        RunFrame(3);
        return UITestListener::Log();
    }
    // A new material of one of the data builder's UI shaders.
    static ScriptRef<OrvexEngine::Material> MakeUIMaterial(const char* name, const char* shader = kColoredShader);
    // A bitmap font of size 16 and spacing 1 on a 256 square texture, every printable character 9
    // wide (one character is 10 pixels), without a material.
    ScriptRef<UIToolkit::UIFont> MakeBareBitmapFont(const char* name = "Font");
    // The same font with a material.
    ScriptRef<UIToolkit::UIFont> MakeBitmapFont();
    // A font over the engine's dynamic DejaVu Sans at that size, drawn with a UI material on the
    // engine font's glyph texture; the engine objects go when the test ends.
    ScriptRef<UIToolkit::UIFont> MakeDynamicFont(int32_t size);
    // A quad widget on a new child of the parent: its size is its scale, its depth and material given.
    ScriptRef<UITestQuad> AddQuad(const ScriptRef<OrvexEngine::GameObject>& parent, const ScriptRef<OrvexEngine::Material>& material,
                                  int32_t depth, OrvexEngine::Vector3 position, OrvexEngine::Vector3 size);

    // The pointer of an event in progress, at an offset from the screen's centre, over an
    // orthographic camera that shows one unit per pixel around the origin; the last hit is the
    // point under it on the plane z = 0.
    void PointerAt(OrvexEngine::Vector2 fromCentre);

    static constexpr const char* kColoredShader = "Unlit/Transparent Colored";

    std::optional<OrvexTest::BehaviourScene> m_Scene;
};

}  // namespace UIToolkitTests
