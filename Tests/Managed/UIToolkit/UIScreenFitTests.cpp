// Fitting UI to the screen: roots and their active height, stretch styles against a camera, a
// panel or a widget, orthographic UI cameras, viewports between two markers, and anchors that
// pin objects to sides and corners.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIAnchor.h"
#include "Managed/UIToolkit/UIOrthoCamera.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UIStretch.h"
#include "Managed/UIToolkit/UIViewport.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Camera;
using OrvexEngine::GameObject;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;
using UIToolkit::UIAnchor;
using UIToolkit::UIRoot;
using UIToolkit::UIStretch;

// Each component is checked on its own, so a failure names the axis and the test goes on. The
// tolerance is absolute: 0.001 leaves room for rounding at values such as 1365.3334, where
// neighbouring floats lie about 0.00012 apart. A NaN component fails, since no comparison with it
// holds.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Rejects NaN as well as both infinities, the values that a division by a screen width or height
// of zero can leave in a transform.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Builds the cameras and anchored objects for the tests below, which mostly share one pattern: set
// the screen size, make the objects, run a frame, then read a transform or a camera. The frame is
// what lets the components write their results, so these are read after it. The height and pixel
// size getters of UIRoot need no frame and answer for the current screen at once.
class UIScreenFitTest : public UIToolkitTests::UIAtlasTest {
protected:
    // A camera at z = -10 looking along +z, drawing every layer.
    ScriptRef<Camera> MakeCamera(const char* name, bool orthographic, const ScriptRef<GameObject>& parent = nullptr) {
        ScriptRef<GameObject> go = MakeObject(name, parent);
        // The position is local, so under a root it counts in the parent's units. For a camera
        // without a parent it puts objects at z = 0 at depth 10, which is the third value the
        // tests expect from WorldToScreenPoint.
        go->get_transform()->set_localPosition(Vector3(0, 0, -10));
        ScriptRef<Camera> camera = go->AddComponent<Camera>();
        camera->set_orthographic(orthographic);
        return camera;
    }
    // Added to an inactive object, so fields can be set before it awakes; the caller activates it.
    template <class T> ScriptRef<T> AddAsleep(const ScriptRef<GameObject>& go) {
        // Deactivating has to come first, because a component added to an active object awakes at
        // once, with its fields still at their defaults. The whole object sleeps meanwhile,
        // including components it already had, until the caller activates it again.
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    // An object anchored to the top right corner of the camera's view.
    ScriptRef<UIAnchor> PinToCamera(const ScriptRef<Camera>& camera) {
        ScriptRef<GameObject> go = MakeObject("Pinned");
        ScriptRef<UIAnchor> anchor = AddAsleep<UIAnchor>(go);
        anchor->uiCamera = camera;
        anchor->side = UIAnchor::Side::TopRight;
        go->SetActive(true);
        return anchor;
    }
    // An object anchored to the top right corner of an unclipped panel under a root 768 high.
    ScriptRef<UIAnchor> PinToPanel() {
        ScriptRef<GameObject> rootObject = MakeObject("Root");
        // The scaling style stays at its default, and the positions expected of this corner hold
        // only while that default takes the active height from manualHeight.
        rootObject->AddComponent<UIRoot>()->manualHeight = 768;
        ScriptRef<GameObject> panelObject = MakeObject("Panel", rootObject);
        ScriptRef<GameObject> go = MakeObject("Corner", panelObject);
        ScriptRef<UIAnchor> anchor = AddAsleep<UIAnchor>(go);
        // The panel goes on an active object and awakes at once, while the anchor still sleeps and
        // so finds its container already set when it awakes.
        anchor->panelContainer = panelObject->AddComponent<UIToolkit::UIPanel>();
        anchor->side = UIAnchor::Side::TopRight;
        go->SetActive(true);
        return anchor;
    }
};

TEST_F(UIScreenFitTest, TheActiveHeightFollowsTheScreenWithinItsBoundsOrStaysFixed) {
    ScriptRef<UIRoot> root = MakeObject("Root")->AddComponent<UIRoot>();
    root->scalingStyle = UIRoot::Scaling::ScreenHeight;
    struct Case { int screen; int active; float adjustment; };
    // The active height is the screen height held between 320 and 1536, and the adjustment is
    // active height over screen height: 1536 / 2048 = 0.75 and 320 / 240 = 4/3. The last case
    // shows that the divisor has a lower bound of its own: a screen 1 high gives 320 / 2 = 160,
    // not 320.
    for (const Case& c : {Case{2048, 1536, 0.75f}, Case{240, 320, 4.0f / 3}, Case{768, 768, 1.0f}, Case{1, 320, 160.0f}}) {
        SetScreenSize(100, c.screen);
        EXPECT_EQ(root->get_activeHeight(), c.active) << c.screen;
        EXPECT_FLOAT_EQ(root->get_pixelSizeAdjustment(), c.adjustment) << c.screen;
    }

    root->scalingStyle = UIRoot::Scaling::FixedHeight;
    root->manualHeight = 720;
    // With a fixed height the screen no longer changes the active height, only the adjustment: 720
    // / 1536 = 0.46875. The root's scale needs a frame to be written; at 2 / 720 its 720 virtual
    // pixels span two world units, the height that an orthographic size of 1 shows.
    SetScreenSize(2048, 1536);
    RunFrame();
    EXPECT_EQ(root->get_transform()->get_localScale(), Vector3(2.0f / 720, 2.0f / 720, 2.0f / 720));
    EXPECT_FLOAT_EQ(root->get_pixelSizeAdjustment(), 0.46875f);
    root->scalingStyle = UIRoot::Scaling::FixedHeightAlt;
    EXPECT_EQ(root->get_activeHeight(), 720);
    // A child finds the nearest root; an object without one counts 1.
    EXPECT_FLOAT_EQ(UIRoot::GetPixelSizeAdjustment(MakeObject("Child", root->get_gameObject())), 0.46875f);
    EXPECT_FLOAT_EQ(UIRoot::GetPixelSizeAdjustment(MakeObject("Elsewhere")), 1.0f);
}

TEST_F(UIScreenFitTest, TheOldAutomaticSwitchBecomesScreenHeightAtAwake) {
    ScriptRef<GameObject> go = MakeObject("Root");
    ScriptRef<UIRoot> root = AddAsleep<UIRoot>(go);
    // The switch is read when the root awakes, so it must be set while the object is still
    // inactive. Awaking moves its meaning into scalingStyle and clears it.
    root->automatic = true;
    go->SetActive(true);
    EXPECT_EQ(root->scalingStyle, UIRoot::Scaling::ScreenHeight);
    EXPECT_FALSE(root->automatic);
    // The list is shared by all roots, so a count of 1 also needs the roots of earlier tests to be
    // gone. It is asserted, since reading item 0 of an empty list would be an error.
    ASSERT_EQ(UIRoot::get_list()->get_Count(), 1);
    EXPECT_EQ(UIRoot::get_list()->get_Item(0).Get(), root.Get());
}

TEST_F(UIScreenFitTest, ARootTurnsOffAnOrthographicUICameraBelowIt) {
    ScriptRef<GameObject> go = MakeObject("Root");
    ScriptRef<UIRoot> root = go->AddComponent<UIRoot>();
    ScriptRef<Camera> camera = MakeCamera("Camera", true, go);
    // A size of 5 differs from the 1 expected below, so the check proves that the root wrote it.
    // One is half of the two world units that a root's active height spans.
    camera->set_orthographicSize(5);
    ScriptRef<UIToolkit::UIOrthoCamera> ortho = camera->get_gameObject()->AddComponent<UIToolkit::UIOrthoCamera>();
    // Capture starts after the objects are made and just before the frame, so that the warning is
    // the first message in it.
    OrvexTest::LogCapture log;
    RunFrame();
    EXPECT_FALSE(ortho->get_enabled());
    EXPECT_FLOAT_EQ(camera->get_orthographicSize(), 1);
    ASSERT_FALSE(log.Get().empty());
    EXPECT_NE(log.Get()[0].message.find("UIOrthoCamera must not be active together with a root"), std::string::npos);
}

TEST_F(UIScreenFitTest, ABroadcastWithoutItsArgumentIsRefused) {
    MakeObject("Root")->AddComponent<UIRoot>();
    OrvexTest::LogCapture log;
    // An explicit null argument is refused with one message. The call below, which passes no
    // argument at all, is a valid broadcast and must add none, even though nothing under the root
    // handles the message; hence the count stays at 1.
    UIRoot::Broadcast("OnLanguageChange"_s, nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("cannot be sent with an empty argument"), std::string::npos);
    UIRoot::Broadcast("OnLanguageChange"_s);
    EXPECT_EQ(log.Get().size(), 1u);
}

// A root whose message closes it leaves the list of roots during the broadcast: the roots as
// they stood all hear it, where the one after the closed root was passed over.
TEST_F(UIScreenFitTest, ABroadcastReachesEveryRootWhenOneClosesItself) {
    ScriptRef<GameObject> first = MakeObject("First");
    first->AddComponent<UIRoot>();
    // The first root closes its own object, and so changes the list of roots in the middle of the
    // broadcast.
    first->AddComponent<UIToolkitTests::UITestCloser>()->window = first;
    ScriptRef<GameObject> second = MakeObject("Second");
    second->AddComponent<UIRoot>();
    ScriptRef<GameObject> heard = MakeObject("Heard");
    // The second root closes a separate object without a root. That object's end is the evidence
    // that the message got as far as the second root.
    second->AddComponent<UIToolkitTests::UITestCloser>()->window = heard;
    ASSERT_EQ(UIRoot::get_list()->get_Count(), 2);
    UIRoot::Broadcast("Close"_s);
    EXPECT_FALSE(UIToolkit::IsAlive(first));
    EXPECT_FALSE(UIToolkit::IsAlive(heard));
}

TEST_F(UIScreenFitTest, FillCoversAndFitStaysInsideKeepingTheAspectRatio) {
    SetScreenSize(1024, 1024);
    ScriptRef<Camera> camera = MakeCamera("Camera", true);
    struct Case { UIStretch::Style style; Vector2 initial; Vector3 scale; };
    // Fill takes the larger of the two factors and Fit the smaller. For 4 by 3 on 1024 by 1024
    // these are 1024 / 3 = 341.33 and 1024 / 4 = 256, giving 1365.33 by 1024 and 1024 by 768.
    // ByHeight multiplies the screen height by relativeSize, 0.5 * 1024 = 512 and 0.25 * 1024 =
    // 256, and Horizontal changes x alone, leaving y at 1.
    for (const Case& c : {Case{UIStretch::Style::Fill, Vector2(4, 3), Vector3(1365.3334f, 1024, 1)},
                          Case{UIStretch::Style::Fit, Vector2(4, 3), Vector3(1024, 768, 1)},
                          Case{UIStretch::Style::Fill, Vector2(3, 4), Vector3(1024, 1365.3334f, 1)},
                          Case{UIStretch::Style::Fit, Vector2(3, 4), Vector3(768, 1024, 1)},
                          Case{UIStretch::Style::ByHeight, Vector2(1, 1), Vector3(512, 256, 1)},
                          Case{UIStretch::Style::Horizontal, Vector2(1, 1), Vector3(512, 1, 1)}}) {
        ScriptRef<GameObject> go = MakeObject("Background");
        ScriptRef<UIStretch> stretch = AddAsleep<UIStretch>(go);
        stretch->uiCamera = camera;
        stretch->style = c.style;
        stretch->initialSize = c.initial;
        // Set for all the cases alike: Fill and Fit must come out as if it were not there, while
        // ByHeight and Horizontal depend on it.
        stretch->relativeSize = Vector2(0.5f, 0.25f);
        go->SetActive(true);
        RunFrame();
        ExpectNear(go->get_transform()->get_localScale(), c.scale);
    }
}

TEST_F(UIScreenFitTest, FillAndFitFromAnEmptyInitialSizeKeepTheScale) {
    SetScreenSize(1024, 1024);
    ScriptRef<Camera> camera = MakeCamera("Camera", true);
    struct Case { UIStretch::Style style; Vector2 initial; };
    // An empty side leaves no aspect ratio to keep: 0 / 0 is NaN, 4 / 0 is infinite and 0 / 3 is
    // zero. None of these may reach the transform, so the new object's scale of 1 has to survive
    // the frame.
    for (const Case& c : {Case{UIStretch::Style::Fill, Vector2(0, 0)}, Case{UIStretch::Style::Fit, Vector2(0, 0)},
                          Case{UIStretch::Style::Fill, Vector2(0, 3)}, Case{UIStretch::Style::Fill, Vector2(4, 0)}}) {
        ScriptRef<GameObject> go = MakeObject("Background");
        ScriptRef<UIStretch> stretch = AddAsleep<UIStretch>(go);
        stretch->uiCamera = camera;
        stretch->style = c.style;
        stretch->initialSize = c.initial;
        go->SetActive(true);
        RunFrame();
        ExpectNear(go->get_transform()->get_localScale(), Vector3(1, 1, 1));
    }
}

TEST_F(UIScreenFitTest, ACameraRectangleBecomesVirtualPixelsUnderARoot) {
    SetScreenSize(1024, 1536);
    ScriptRef<GameObject> rootObject = MakeObject("Root");
    ScriptRef<UIRoot> root = rootObject->AddComponent<UIRoot>();
    // Half the screen height of 1536, so one virtual pixel is two screen pixels and the camera's
    // 1024 by 1536 rectangle becomes 512 by 768.
    root->manualHeight = 768;
    ScriptRef<Camera> camera = MakeCamera("Camera", true);
    ScriptRef<GameObject> go = MakeObject("Bar", rootObject);
    ScriptRef<UIStretch> stretch = AddAsleep<UIStretch>(go);
    stretch->uiCamera = camera;
    stretch->style = UIStretch::Style::Both;
    go->SetActive(true);
    RunFrame();
    ExpectNear(go->get_transform()->get_localScale(), Vector3(512, 768, 1));
}

TEST_F(UIScreenFitTest, PanelsAndWidgetsGiveTheirAreasToStretch) {
    ScriptRef<GameObject> panelObject = MakePanelObject();
    ScriptRef<UIToolkit::UIPanel> panel = panelObject->GetComponent<UIToolkit::UIPanel>();
    ScriptRef<GameObject> go = MakeObject("Filler", panelObject);
    ScriptRef<UIStretch> stretch = AddAsleep<UIStretch>(go);
    stretch->panelContainer = panel;
    stretch->style = UIStretch::Style::Both;
    go->SetActive(true);
    RunFrame();
    // Unclipped: the raw screen.
    ExpectNear(go->get_transform()->get_localScale(), Vector3(64, 64, 1));
    panel->set_clipping(UIToolkit::UIPanel::Clipping::AlphaClip);
    // Only the last two values, 200 and 100, reach the scale; the 5s place the range and must not
    // change the size.
    panel->set_clipRange(Vector4(5, 5, 200, 100));
    RunFrame();
    ExpectNear(go->get_transform()->get_localScale(), Vector3(200, 100, 1));

    ScriptRef<UIToolkit::UISprite> sprite = MakeSprite(MakeTestAtlas(), "Red", 100, 50);
    // The panel is cleared so that the sprite is the one container left. Its size of 100 by 50
    // times the relative size gives 100 * 0.5 = 50 and 50 * 2 = 100. The stretch picks up the new
    // fields with the next frame, without being activated again.
    stretch->panelContainer = nullptr;
    stretch->widgetContainer = sprite;
    stretch->relativeSize = Vector2(0.5f, 2);
    RunFrame();
    ExpectNear(go->get_transform()->get_localScale(), Vector3(50, 100, 1));
}

// The stretched object's own widget is sized by the scale the stretch sets: followed, a relative
// size of 2 doubled the scale every frame on to an endless one.
TEST_F(UIScreenFitTest, AStretchDoesNotFollowItsOwnWidget) {
    ScriptRef<UIToolkit::UISprite> sprite = MakeSprite(MakeTestAtlas(), "Red", 100, 50);
    ScriptRef<GameObject> self = sprite->get_gameObject();
    ScriptRef<UIStretch> stretch = AddAsleep<UIStretch>(self);
    stretch->widgetContainer = sprite;
    stretch->style = UIStretch::Style::Both;
    // A factor of 2 makes feedback plain: if the stretch read back its own result, three frames
    // would turn 100 by 50 into 800 by 400. The sprite's size is its object's scale, so an idle
    // stretch leaves exactly 100 by 50.
    stretch->relativeSize = Vector2(2, 2);
    self->SetActive(true);
    for (int frame = 0; frame < 3; ++frame) RunFrame();
    ExpectNear(self->get_transform()->get_localScale(), Vector3(100, 50, 1));
}

TEST_F(UIScreenFitTest, AnOrthographicUICameraShowsOneUnitPerPixel) {
    SetScreenSize(1024, 768);
    // The camera starts in perspective, so the component has to switch the projection as well as
    // set the size. An orthographic size is half the visible height, hence 768 / 2 = 384.
    ScriptRef<Camera> camera = MakeCamera("Camera", false);
    camera->get_gameObject()->AddComponent<UIToolkit::UIOrthoCamera>();
    RunFrame();
    EXPECT_TRUE(camera->get_orthographic());
    EXPECT_FLOAT_EQ(camera->get_orthographicSize(), 384);
}

TEST_F(UIScreenFitTest, AViewportSpansTheScreenRegionBetweenItsMarkers) {
    SetScreenSize(1000, 1000);
    ScriptRef<Camera> source = MakeCamera("Source", true);
    // With half height 500, centred on (500, 500) over a square screen of 1000, the source camera
    // maps world x and y straight to pixels. The markers can then be read as screen points.
    source->set_orthographicSize(500);
    source->get_transform()->set_position(Vector3(500, 500, -10));
    ScriptRef<GameObject> topLeft = MakeObject("TopLeft");
    topLeft->get_transform()->set_position(Vector3(100, 700, 0));
    ScriptRef<GameObject> bottomRight = MakeObject("BottomRight");
    bottomRight->get_transform()->set_position(Vector3(500, 300, 0));
    ScriptRef<Camera> own = MakeCamera("Own", true);
    ScriptRef<UIToolkit::UIViewport> viewport = own->get_gameObject()->AddComponent<UIToolkit::UIViewport>();
    viewport->sourceCamera = source;
    viewport->topLeft = topLeft->get_transform();
    viewport->bottomRight = bottomRight->get_transform();
    RunFrame();
    // The rectangle is in fractions of the screen, measured from the bottom left. Its x is the top
    // left marker's 100 / 1000 and its y the bottom right marker's 300 / 1000; the sides are (500
    // - 100) / 1000 and (700 - 300) / 1000. The camera's orthographic size follows the height of
    // 0.4, not the source camera's 500.
    const OrvexEngine::Rect r = own->get_rect();
    EXPECT_NEAR(r.x, 0.1f, 1e-4f);
    EXPECT_NEAR(r.y, 0.3f, 1e-4f);
    EXPECT_NEAR(r.width, 0.4f, 1e-4f);
    EXPECT_NEAR(r.height, 0.4f, 1e-4f);
    EXPECT_NEAR(own->get_orthographicSize(), 0.4f, 1e-4f);
}

TEST_F(UIScreenFitTest, AnAnchorFollowsACornerOfTheCameraWithoutAHalfPixelShift) {
    SetScreenSize(1024, 768);
    ScriptRef<Camera> camera = MakeCamera("Camera", true);
    // Half of 768, so one world unit is one pixel and the view reaches from -512 to 512 and from
    // -384 to 384. The top right corner is then (512, 384), and the object keeps its z of 0.
    camera->set_orthographicSize(384);
    ScriptRef<UIAnchor> anchor = PinToCamera(camera);
    ScriptRef<GameObject> go = anchor->get_gameObject();
    RunFrame();
    // Platform 8: the whole screen point, no half pixel.
    ExpectNear(camera->WorldToScreenPoint(go->get_transform()->get_position()), Vector3(1024, 768, 10));
    ExpectNear(go->get_transform()->get_position(), Vector3(512, 384, 0));

    anchor->side = UIAnchor::Side::Left;
    // The offset is a share of the container's size: from the left edge, 0.5 * 1024 = 512 to the
    // right. Left itself lies halfway up, at 384, so the object lands in the middle of the screen.
    anchor->relativeOffset = Vector2(0.5f, 0);
    RunFrame();
    ExpectNear(camera->WorldToScreenPoint(go->get_transform()->get_position()), Vector3(512, 384, 10));
    // A screen of another size moves it with the next frame.
    anchor->side = UIAnchor::Side::BottomLeft;
    // The offset has to go back to zero, or half the new width of 640 would be added to the
    // corner.
    anchor->relativeOffset = Vector2(0, 0);
    SetScreenSize(640, 480);
    RunFrame();
    ExpectNear(camera->WorldToScreenPoint(go->get_transform()->get_position()), Vector3(0, 0, 10));
}

TEST_F(UIScreenFitTest, AnAnchorInAnUnclippedPanelSpansTheScreenInVirtualPixels) {
    SetScreenSize(2048, 1536);
    ScriptRef<UIAnchor> anchor = PinToPanel();
    ScriptRef<GameObject> go = anchor->get_gameObject();
    RunFrame();
    // The root's 768 against a screen of 1536 halves the pixels, so the panel spans 1024 by 768
    // around its origin and the corner is at half of each. The local position is compared because
    // the root's small scale would shrink the world position.
    ExpectNear(go->get_transform()->get_localPosition(), Vector3(512, 384, 0));
    anchor->side = UIAnchor::Side::Left;
    anchor->relativeOffset = Vector2(0.5f, 0);
    RunFrame();
    // The left edge is at -512, and half the width of 1024 brings the object back to the panel's
    // origin.
    ExpectNear(go->get_transform()->get_localPosition(), Vector3(0, 0, 0));
}

// Following a container that moves with the anchor would step the object on by the side's offset
// every frame; such a container gives no place and the object stays.
TEST_F(UIScreenFitTest, AnAnchorDoesNotFollowAContainerThatMovesWithIt) {
    ScriptRef<UIToolkit::UISprite> sprite = MakeSprite(MakeTestAtlas(), "Red", 100, 50);
    ScriptRef<GameObject> self = sprite->get_gameObject();
    ScriptRef<UIAnchor> own = AddAsleep<UIAnchor>(self);
    // The sprite sits on the very object that the anchor moves. The holder below is the same case
    // with a panel, clipped so that it has an area of its own rather than the screen's.
    own->widgetContainer = sprite;
    own->side = UIAnchor::Side::TopRight;
    self->SetActive(true);
    ScriptRef<GameObject> holder = MakeObject("Holder", MakePanelObject());
    ScriptRef<UIToolkit::UIPanel> panel = holder->AddComponent<UIToolkit::UIPanel>();
    panel->set_clipping(UIToolkit::UIPanel::Clipping::AlphaClip);
    panel->set_clipRange(Vector4(5, 5, 200, 100));
    ScriptRef<UIAnchor> onPanel = AddAsleep<UIAnchor>(holder);
    onPanel->panelContainer = panel;
    onPanel->side = UIAnchor::Side::TopRight;
    holder->SetActive(true);
    // The places are taken before the first frame, so even a single step counts. Three frames
    // follow to catch a step that repeats.
    const Vector3 selfStart = self->get_transform()->get_position();
    const Vector3 holderStart = holder->get_transform()->get_position();
    for (int frame = 0; frame < 3; ++frame) RunFrame();
    ExpectNear(self->get_transform()->get_position(), selfStart);
    ExpectNear(holder->get_transform()->get_position(), holderStart);
}


// A turn can report a screen of no width or height for a frame; what the screen-fitting
// components set then must not stay behind once the screen has its size again.
TEST_F(UIScreenFitTest, AScreenOfNoSizeForAFrameLeavesNothingBehind) {
    struct Size { int width, height; };
    // Both sides at zero, then each alone, since width and height are divided by in different
    // places: an aspect ratio can be infinite, zero or NaN. Each pass builds its scene anew and
    // destroys it at the end.
    for (const Size empty : {Size{0, 0}, Size{1024, 0}, Size{0, 768}}) {
        SCOPED_TRACE(std::to_string(empty.width) + "x" + std::to_string(empty.height));
        SetScreenSize(1024, 768);
        ScriptRef<Camera> camera = MakeCamera("Camera", true);
        camera->set_orthographicSize(384);
        ScriptRef<GameObject> pinned = PinToCamera(camera)->get_gameObject();
        ScriptRef<GameObject> corner = PinToPanel()->get_gameObject();
        // PinToPanel hands back only the anchor at the bottom of its tree. The top is looked up
        // here so that root, panel and corner can be destroyed together.
        ScriptRef<GameObject> rootObject = corner->get_transform()->get_root()->get_gameObject();

        ScriptRef<GameObject> background = MakeObject("Background");
        ScriptRef<UIStretch> stretch = AddAsleep<UIStretch>(background);
        stretch->uiCamera = camera;
        stretch->style = UIStretch::Style::Fill;
        stretch->initialSize = Vector2(4, 3);
        background->SetActive(true);

        ScriptRef<Camera> own = MakeCamera("Own", true);
        own->get_gameObject()->AddComponent<UIToolkit::UIOrthoCamera>();
        ScriptRef<UIToolkit::UIViewport> viewport = own->get_gameObject()->AddComponent<UIToolkit::UIViewport>();
        viewport->sourceCamera = camera;
        // Both markers are the pinned object, so a bad position from the anchor would carry on
        // into this camera's rectangle. The region between them has no extent, and two components
        // set this camera's size, so below the values are only checked for being finite.
        viewport->topLeft = pinned->get_transform();
        viewport->bottomRight = pinned->get_transform();
        // The first frame places everything on a good screen, so the empty one meets components
        // that are already running.
        RunFrame();

        SetScreenSize(empty.width, empty.height);
        RunFrame();
        SetScreenSize(1024, 768);
        RunFrame();
        // The viewport reads where the anchor has put its markers. A second frame lets it see the
        // recovered place, whichever of the two is updated first.
        RunFrame();
        EXPECT_TRUE(Finite(pinned->get_transform()->get_position()));
        ExpectNear(camera->WorldToScreenPoint(pinned->get_transform()->get_position()), Vector3(1024, 768, 10));
        ExpectNear(corner->get_transform()->get_localPosition(), Vector3(512, 384, 0));
        ExpectNear(background->get_transform()->get_localScale(), Vector3(1024, 768, 1));
        const OrvexEngine::Rect r = own->get_rect();
        EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height));
        EXPECT_TRUE(std::isfinite(own->get_orthographicSize()));
        // Destroyed at once, so that no root, camera or anchor of this pass takes part in the
        // next. The corner and its panel go with the root object.
        for (const ScriptRef<GameObject>& go : {pinned, rootObject, background, own->get_gameObject(), camera->get_gameObject()})
            OrvexEngine::Object::DestroyImmediate(go);
    }
}

// An anchor or a stretch that runs only once and meets a screen of no size waits for one with a
// size: it neither leaves its object at no place or no scale nor goes before placing it.
TEST_F(UIScreenFitTest, RunOnceAnchorsAndStretchesWaitForAScreenWithASize) {
    struct Size { int width, height; };
    for (const Size empty : {Size{0, 0}, Size{1024, 0}, Size{0, 768}}) {
        SCOPED_TRACE(std::to_string(empty.width) + "x" + std::to_string(empty.height));
        // The screen is empty before any object exists, so the very first run of each component
        // meets it.
        SetScreenSize(empty.width, empty.height);
        ScriptRef<Camera> camera = MakeCamera("Camera", true);
        camera->set_orthographicSize(384);
        ScriptRef<GameObject> pinned = MakeObject("Pinned");
        ScriptRef<GameObject> corner = MakeObject("Corner", MakeObject("Panel", MakeObject("Root")));
        for (const ScriptRef<GameObject>& go : {pinned, corner}) {
            ScriptRef<UIAnchor> anchor = AddAsleep<UIAnchor>(go);
            anchor->side = UIAnchor::Side::TopRight;
            anchor->runOnlyOnce = true;
            // Only the corner itself sleeps here; its parents are active, so the root and the
            // panel awake as they are added. All this happens before the anchor is activated.
            if (go == corner) {
                go->get_transform()->get_root()->get_gameObject()->AddComponent<UIRoot>()->manualHeight = 768;
                anchor->panelContainer = go->get_transform()->get_parent()->get_gameObject()->AddComponent<UIToolkit::UIPanel>();
            } else {
                anchor->uiCamera = camera;
            }
            go->SetActive(true);
        }
        ScriptRef<GameObject> byCamera = MakeObject("ByCamera");
        ScriptRef<GameObject> byPanel = MakeObject("ByPanel", MakeObject("Panel"));
        for (const ScriptRef<GameObject>& go : {byCamera, byPanel}) {
            ScriptRef<UIStretch> stretch = AddAsleep<UIStretch>(go);
            stretch->style = UIStretch::Style::Both;
            stretch->runOnlyOnce = true;
            // This panel has no root above it, so its area is the raw screen and the stretch
            // should end at 1024 by 768, the same as the one that uses the camera.
            if (go == byPanel)
                stretch->panelContainer = go->get_transform()->get_parent()->get_gameObject()->AddComponent<UIToolkit::UIPanel>();
            else
                stretch->uiCamera = camera;
            go->SetActive(true);
        }
        // On the empty screen a run-once component has to hold back without using up its one run.
        // The frame after the size returns then does the work.
        RunFrame();
        EXPECT_TRUE(Finite(pinned->get_transform()->get_position()));
        EXPECT_TRUE(Finite(corner->get_transform()->get_position()));
        SetScreenSize(1024, 768);
        RunFrame();
        ExpectNear(camera->WorldToScreenPoint(pinned->get_transform()->get_position()), Vector3(1024, 768, 10));
        ExpectNear(corner->get_transform()->get_localPosition(), Vector3(512, 384, 0));
        ExpectNear(byCamera->get_transform()->get_localScale(), Vector3(1024, 768, 1));
        ExpectNear(byPanel->get_transform()->get_localScale(), Vector3(1024, 768, 1));
        for (const ScriptRef<GameObject>& go : {pinned, corner, byCamera, byPanel, camera->get_gameObject()}) {
            // Having placed its object, a run-once component removes itself, while the object
            // stays. GetComponent is asked for both types on each object, and one that never had
            // the type passes too.
            EXPECT_FALSE(UIToolkit::IsAlive(go->GetComponent<UIAnchor>()));
            EXPECT_FALSE(UIToolkit::IsAlive(go->GetComponent<UIStretch>()));
            // The listed objects stand in separate trees, so destroying the whole tree of one
            // never takes away another that the loop has yet to visit.
            OrvexEngine::Object::DestroyImmediate(go->get_transform()->get_root()->get_gameObject());
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
