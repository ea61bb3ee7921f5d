// A clipped panel scrolled by the draggable panel: the two ends of its drag amount, the scroll
// bars it drives and follows, a drag past the end at half speed that springs back on release,
// and a draggable panel without a panel that says so once and stays out of the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/SpringPanel.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UIDragObject.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIPanelDragForwarder.h"
#include "Managed/UIToolkit/UIScrollBar.h"
#include "Managed/UIToolkit/UISlicedSprite.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexTest::LogCapture;
using OrvexTest::LoggedMessage;
using OrvexEngine::Transform;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;
using UIToolkit::UICamera;
using UIToolkit::UIDraggablePanel;
using UIToolkit::UIDrawCall;
using UIToolkit::UIPanel;
using UIToolkit::UIScrollBar;

void ExpectClip(const ScriptRef<UIPanel>& panel, Vector4 expected) {
    const Vector4 clip = panel->get_clipRange();
    EXPECT_EQ(clip.x, expected.x);
    EXPECT_EQ(clip.y, expected.y);
    EXPECT_EQ(clip.z, expected.z);
    EXPECT_EQ(clip.w, expected.w);
}

int CountLogged(const LogCapture& log, const std::string& part) {
    int count = 0;
    for (const LoggedMessage& m : log.Get()) count += m.message.find(part) != std::string::npos ? 1 : 0;
    return count;
}

// A 40 x 40 clip window over contents of the given size centred on the panel's origin.
class UIDraggablePanelTest : public UIToolkitTests::UIAtlasTest {
protected:
    void SetUp() override {
        UIAtlasTest::SetUp();
        material = MakeUIMaterial("contents");
        scroller = MakeObject("scroller");
        panel = scroller->AddComponent<UIPanel>();
        panel->set_clipping(UIDrawCall::Clipping::AlphaClip);
        panel->set_clipRange(Vector4(0, 0, 40, 40));
        drag = scroller->AddComponent<UIDraggablePanel>();
    }
    void Contents(Vector2 size) { AddQuad(scroller, material, 0, Vector3(0, 0, 0), Vector3(size.x, size.y, 1)); }
    // Contents that follow the first drag at once, whose drags and coasts tell a listener when
    // they end, after a frame.
    void CoastingContents(Vector2 size) {
        Contents(size);
        drag->smoothDragStart = false;
        ScriptRef<UIToolkitTests::UITestListener> listener = MakeObject("listener")->AddComponent<UIToolkitTests::UITestListener>();
        drag->onDragFinished = BindDelegate<System::Action<>>(listener, "Done");
        RunFrame();
    }
    float PanelX() { return scroller->get_transform()->get_localPosition().x; }

    ScriptRef<OrvexEngine::Material> material;
    ScriptRef<GameObject> scroller;
    ScriptRef<UIPanel> panel;
    ScriptRef<UIDraggablePanel> drag;
};

TEST_F(UIDraggablePanelTest, TheDragAmountsEndsShowTheStartAndTheEndOfTheContents) {
    Contents(Vector2(100, 100));
    RunFrame();
    drag->SetDragAmount(0, 0, false);
    // The clip window sits on the left and top edges of the contents; it stays put on screen.
    ExpectClip(panel, Vector4(-30, 30, 40, 40));
    EXPECT_EQ(scroller->get_transform()->get_localPosition(), Vector3(30, -30, 0));
    drag->SetDragAmount(1, 1, false);
    ExpectClip(panel, Vector4(30, -30, 40, 40));
    EXPECT_EQ(scroller->get_transform()->get_localPosition(), Vector3(-30, 30, 0));
    // A locked axis keeps its position.
    drag->scale = Vector3(1, 0, 1);
    drag->SetDragAmount(0, 0, false);
    EXPECT_EQ(scroller->get_transform()->get_localPosition(), Vector3(30, 30, 0));
}

// A fraction of no number, from a script or a bar, moves nothing on its axis; it put the clip
// window and the contents at no number, and nothing drew from then on.
TEST_F(UIDraggablePanelTest, ADragAmountOfNoNumberLeavesItsAxisWhereItIs) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Contents(Vector2(100, 100));
    RunFrame();
    for (const bool updateScrollbars : {false, true}) {
        SCOPED_TRACE(updateScrollbars);
        drag->SetDragAmount(0, 0, false);
        drag->SetDragAmount(nan, 1, updateScrollbars);
        ExpectClip(panel, Vector4(-30, -30, 40, 40));
        drag->SetDragAmount(1, nan, updateScrollbars);
        ExpectClip(panel, Vector4(30, -30, 40, 40));
        EXPECT_EQ(scroller->get_transform()->get_localPosition(),
                  updateScrollbars ? Vector3(30, -30, 0) : Vector3(-30, 30, 0));
    }
}

TEST_F(UIDraggablePanelTest, TheBarsShowTheVisiblePartAndMoveTheContents) {
    Contents(Vector2(120, 40));
    ScriptRef<GameObject> barObject = MakeObject("bar", MakePanelObject());
    ScriptRef<UIScrollBar> bar = barObject->AddComponent<UIScrollBar>();
    drag->horizontalScrollBar = bar;
    RunFrame();
    // 40 of 120 shown, 40 hidden on each side.
    EXPECT_FLOAT_EQ(bar->get_barSize(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(bar->get_scrollValue(), 0.5f);
    EXPECT_TRUE(drag->get_shouldMoveHorizontally());
    EXPECT_FALSE(drag->get_shouldMoveVertically());

    bar->set_scrollValue(0.0f);
    EXPECT_EQ(panel->get_clipRange().x, -40.0f);
    EXPECT_EQ(PanelX(), 40.0f);
    EXPECT_FLOAT_EQ(bar->get_scrollValue(), 0.0f);
}

// A script's own bar listener that raises while the draggable panel sets the bar ends that
// update only: the bar moves the contents afterwards as before.
TEST_F(UIDraggablePanelTest, ABarListenerThatRaisesWhileThePanelSetsTheBarLeavesTheBarWorking) {
    Contents(Vector2(120, 40));
    ScriptRef<UIScrollBar> bar = MakeObject("bar", MakePanelObject())->AddComponent<UIScrollBar>();
    drag->horizontalScrollBar = bar;
    RunFrame();
    const ScriptRef<UIScrollBar::OnScrollBarChange> listeners = bar->onChange;
    bar->onChange = script_cast<UIScrollBar::OnScrollBarChange>(System::Delegate::Combine(
        listeners, BindDelegate<UIScrollBar::OnScrollBarChange>(New<UIToolkitTests::UITestRaiser>(), "OnSender")));
    EXPECT_THROW(drag->SetDragAmount(1, 0, true), ScriptException);
    bar->onChange = listeners;
    // The clip window goes to the start of the contents.
    bar->set_scrollValue(0.0f);
    EXPECT_EQ(panel->get_clipRange().x, -40.0f);
}

// Taken off a panel that stays, the draggable panel is still the bar's listener: moving the bar
// moves nothing and throws nothing.
TEST_F(UIDraggablePanelTest, ABarOutlivingItsDraggablePanelMovesNothing) {
    Contents(Vector2(120, 40));
    ScriptRef<UIScrollBar> bar = MakeObject("bar", MakePanelObject())->AddComponent<UIScrollBar>();
    drag->horizontalScrollBar = bar;
    RunFrame();
    OrvexEngine::Object::DestroyImmediate(drag);
    EXPECT_NO_THROW(bar->set_scrollValue(0.0f));
    EXPECT_EQ(PanelX(), 0.0f);
    ExpectClip(panel, Vector4(0, 0, 40, 40));
}

TEST_F(UIDraggablePanelTest, ADragPastTheEndMovesHalfAsFarAndSpringsBackOnRelease) {
    Contents(Vector2(100, 40));
    drag->smoothDragStart = false;
    RunFrame();
    PointerAt(Vector2(0, 0));
    drag->Press(true);
    // 30 to either side fit; the first drag ends 10 past the edge.
    PointerAt(Vector2(40, 0));
    drag->Drag(Vector2(40, 0));
    EXPECT_FLOAT_EQ(PanelX(), 40.0f);
    EXPECT_EQ(UICamera::currentPointer->clickMode, UICamera::ClickMode::WithinTolerance);
    const float momentum = drag->get_currentMomentum().x;
    PointerAt(Vector2(50, 0));
    drag->Drag(Vector2(10, 0));
    EXPECT_FLOAT_EQ(PanelX(), 45.0f);
    // The clip window stays on screen.
    EXPECT_FLOAT_EQ(panel->get_clipRange().x, -45.0f);
    // And keeps half the momentum.
    EXPECT_FLOAT_EQ(drag->get_currentMomentum().x, (momentum + 10 * 0.35f * 0.67f) * 0.5f);

    drag->Press(false);
    ScriptRef<UIToolkit::SpringPanel> spring = scroller->GetComponent<UIToolkit::SpringPanel>();
    ASSERT_TRUE(spring);
    EXPECT_TRUE(spring->get_enabled());
    EXPECT_EQ(spring->strength, 13.0f);
    EXPECT_EQ(spring->target, Vector3(30, 0, 0));
}

TEST_F(UIDraggablePanelTest, AHardEdgeStopsTheDragAtOnceWithoutSpring) {
    Contents(Vector2(100, 40));
    drag->smoothDragStart = false;
    drag->dragEffect = UIDraggablePanel::DragEffect::Momentum;
    RunFrame();
    PointerAt(Vector2(0, 0));
    drag->Press(true);
    PointerAt(Vector2(50, 0));
    drag->Drag(Vector2(50, 0));
    EXPECT_FLOAT_EQ(PanelX(), 30.0f);
    EXPECT_EQ(drag->get_currentMomentum(), Vector3(0, 0, 0));
    drag->Press(false);
    EXPECT_FALSE(scroller->GetComponent<UIToolkit::SpringPanel>());
}

TEST_F(UIDraggablePanelTest, WithoutAPanelItLogsOnceAndDisablesItself) {
    ScriptRef<GameObject> bare = MakeObject("bare");
    LogCapture log;
    ScriptRef<UIDraggablePanel> orphan = bare->AddComponent<UIDraggablePanel>();
    EXPECT_FALSE(orphan->get_enabled());
    PointerAt(Vector2(0, 0));
    orphan->Press(true);
    orphan->Drag(Vector2(5, 5));
    orphan->Scroll(1);
    orphan->UpdateScrollbars(true);
    orphan->SetDragAmount(1, 1, true);
    EXPECT_FALSE(orphan->RestrictWithinBounds(false));
    RunFrame();
    EXPECT_EQ(CountLogged(log, "no UIPanel"), 1);
    EXPECT_EQ(bare->get_transform()->get_localPosition(), Vector3(0, 0, 0));
}

TEST_F(UIDraggablePanelTest, ContentsThatFitNeedNoMoveAndAZeroClipMeasuresAgainstTheScreen) {
    Contents(Vector2(40, 40));
    RunFrame();
    // As wide as the window is no overflow.
    EXPECT_FALSE(drag->get_shouldMoveHorizontally());
    EXPECT_TRUE(drag->get_shouldMove());
    drag->disableDragIfFits = true;
    EXPECT_FALSE(drag->get_shouldMove());
    PointerAt(Vector2(0, 0));
    drag->Press(true);
    PointerAt(Vector2(30, 0));
    drag->Drag(Vector2(30, 0));
    EXPECT_EQ(PanelX(), 0.0f);

    // Without a clip size the half-extent is the whole 64-pixel screen.
    panel->set_clipRange(Vector4(0, 0, 0, 0));
    Contents(Vector2(120, 10));
    drag->UpdateScrollbars(true);
    EXPECT_FALSE(drag->get_shouldMove());
    Contents(Vector2(140, 10));
    drag->UpdateScrollbars(true);
    EXPECT_TRUE(drag->get_shouldMove());
}

TEST_F(UIDraggablePanelTest, ReleasedContentsCoastUntilTheirMomentumDiesOut) {
    CoastingContents(Vector2(200, 40));
    PointerAt(Vector2(0, 0));
    drag->Press(true);
    PointerAt(Vector2(10, 0));
    drag->Drag(Vector2(10, 0));
    drag->Press(false);
    EXPECT_EQ(UIToolkitTests::UITestListener::Log().size(), 1u);
    float last = PanelX();
    int frames = 0;
    while (UIToolkitTests::UITestListener::Log().size() < 2 && frames < 600) {
        RunFrame();
        ++frames;
        EXPECT_GE(PanelX(), last);
        last = PanelX();
    }
    EXPECT_GT(PanelX(), 10.0f);
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 600);
    // The next frame finds nothing left to apply.
    RunFrame();
    EXPECT_EQ(drag->get_currentMomentum(), Vector3(0, 0, 0));
    EXPECT_EQ(UIToolkitTests::UITestListener::Log().size(), 2u);
}

// Contents released with momentum toward their end coast past it: with the spring they are drawn
// back to the edge, with a hard edge they stop on it at once; either way the momentum dies and
// the end of the coast is told once.
TEST_F(UIDraggablePanelTest, ContentsCoastingPastTheirEndComeToRestOnTheEdge) {
    CoastingContents(Vector2(100, 40));
    for (const auto effect : {UIDraggablePanel::DragEffect::MomentumAndSpring, UIDraggablePanel::DragEffect::Momentum}) {
        SCOPED_TRACE(int(effect));
        drag->dragEffect = effect;
        drag->SetDragAmount(0.5f, 0.5f, false);
        UIToolkitTests::UITestListener::Log().clear();
        PointerAt(Vector2(0, 0));
        drag->Press(true);
        // 30 fit to the right: the drag ends short of the edge, the momentum carries on past it.
        for (int i = 1; i <= 3; ++i) {
            PointerAt(Vector2(8.0f * float(i), 0));
            drag->Drag(Vector2(8, 0));
        }
        EXPECT_NEAR(PanelX(), 24.0f, 0.01f);
        drag->Press(false);
        float furthest = PanelX();
        for (int frame = 0; frame < 300; ++frame) {
            RunFrame();
            furthest = std::max(furthest, PanelX());
        }
        EXPECT_GT(furthest, 24.0f);
        EXPECT_NEAR(PanelX(), 30.0f, 0.01f);
        EXPECT_NEAR(panel->get_clipRange().x, -30.0f, 0.01f);
        EXPECT_EQ(drag->get_currentMomentum(), Vector3(0, 0, 0));
        EXPECT_EQ(UIToolkitTests::UITestListener::Log().size(), 2u);
        if (effect == UIDraggablePanel::DragEffect::Momentum) {
            EXPECT_LE(furthest, 30.0f);
        }
        ScriptRef<UIToolkit::SpringPanel> spring = scroller->GetComponent<UIToolkit::SpringPanel>();
        if (spring) spring->set_enabled(false);
    }
}

class UIDraggablePanelEventTest : public UIToolkitTests::UIEventTest {
protected:
    // A list clipped to 40 x 40 around the screen's centre over contents 200 wide, with an item
    // under the centre that passes its drags on to the list.
    ScriptRef<UIPanel> MakeList() {
        ScriptRef<GameObject> list = MakeObject("list");
        ScriptRef<UIPanel> panel = list->AddComponent<UIPanel>();
        panel->set_clipping(UIDrawCall::Clipping::AlphaClip);
        panel->set_clipRange(Vector4(64, 64, 40, 40));
        list->AddComponent<UIDraggablePanel>();
        AddQuad(list, MakeUIMaterial("list"), 0, Vector3(64, 64, 0), Vector3(200, 40, 1));
        MakeButton("item", Vector3(64, 64, 0), Vector2(40, 40), list)->AddComponent<UIToolkit::UIPanelDragForwarder>();
        return panel;
    }
};

// A touch on an item of the list, along the screen's middle row: the drag begins past 40 pixels
// without a jump, then the contents follow the finger, and coast on after the release.
TEST_F(UIDraggablePanelEventTest, ATouchDragOnAnItemScrollsTheListThroughItsForwarder) {
    MakeEventCamera();
    ScriptRef<UIPanel> panel = MakeList();
    ScriptRef<GameObject> list = panel->get_gameObject();
    Run("0 touch began 0 64 64\n1 touch moved 0 105 64\n2 touch moved 0 115 64\n3 touch moved 0 125 64\n", 4);
    EXPECT_FLOAT_EQ(list->get_transform()->get_localPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(panel->get_clipRange().x, 44.0f);
    Run("0 touch ended 0 125 64\n", 30);
    EXPECT_GT(list->get_transform()->get_localPosition().x, 20.0f);
}

// The camera a press went down through may go while the finger is still moving (a screen closed
// under it): the drags on a list and on a dragged object then have no ray to follow and leave
// their contents where they are; they threw at every move.
TEST_F(UIDraggablePanelEventTest, DragsWhoseCameraIsDestroyedMidTouchStayPut) {
    ScriptRef<UICamera> camera = MakeEventCamera();
    ScriptRef<GameObject> list = MakeList()->get_gameObject();
    ScriptRef<GameObject> dragged = MakeButton("dragged", Vector3(64, 20, 0), Vector2(40, 20));
    dragged->AddComponent<UIToolkit::UIDragObject>()->target = dragged->get_transform();
    for (int y : {64, 108}) {
        SCOPED_TRACE(y);
        const Vector3 listStart = list->get_transform()->get_localPosition();
        const Vector3 draggedStart = dragged->get_transform()->get_localPosition();
        const std::string row = " " + std::to_string(y) + "\n";
        Run("0 touch began 0 64" + row, 1);
        OrvexEngine::Object::DestroyImmediate(camera->get_cachedCamera());
        OrvexTest::ConsoleCapture console;
        Run("0 touch moved 0 105" + row + "1 touch moved 0 115" + row + "2 touch ended 0 115" + row, 3);
        EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
        EXPECT_EQ(list->get_transform()->get_localPosition(), listStart);
        EXPECT_EQ(dragged->get_transform()->get_localPosition(), draggedStart);
        camera->get_gameObject()->AddComponent<OrvexEngine::Camera>()->set_orthographic(true);
        camera->get_cachedCamera()->set_orthographicSize(kScreenSize / 2);
    }
}

}}  // namespace ::ORVEX_FILE_ID
