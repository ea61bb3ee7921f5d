// The one-finger gesture samples on scripted touches through the gesture library, and on its
// events where a case needs values a touch cannot give: the hold's charge, the finger paths and
// their markers, taps, swipes and drags of the scene's objects, the swipe recognizer sample, and
// the support behaviours (the swipe burst, the directional emitter, the anchor line).
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/Demos/AnchorLine.h"
#include "Managed/Game/Demos/DirectionalEmitter.h"
#include "Managed/Game/Demos/FingerHoldSample.h"
#include "Managed/Game/Demos/FingerPath.h"
#include "Managed/Game/Demos/FingerPathSample.h"
#include "Managed/Game/Demos/SampleScreenUI.h"
#include "Managed/Game/Demos/SwipeParticleEmitter.h"
#include "Managed/Game/Demos/SwipeRecognizerSample.h"
#include "Managed/Game/Demos/TouchGestureEventsSample.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/RecognizerSet.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Text/LineRenderer.h"
#include "Tests/Managed/Game/GestureSampleWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Plugins::TouchGestures;
using Direction = TouchGestures::SwipeDirection;

// One empty pass is enough for a material to be built from text, with no asset to load.
constexpr char kSimpleShader[] = "Shader \"Test/Plain\" { SubShader { Pass { } } }";

// Reads the status line from the sample's UI as UTF-8, so that tests compare it with plain
// literals. The sample must already have its UI.
std::string Status(const ScriptRef<GestureSampleBase>& sample) { return ToUtf8(sample->ui->get_StatusText()); }

class OneFingerSamples : public OrvexTest::GestureSampleWorld {
protected:
    // A box with a particle emitter that emits only when told, and a renderer with a material.
    GameObject& MakeTarget(const char* name, const Vector3f& position) {
        // The box is what the samples hit when a finger lies over it, so its position is also the
        // plane point that tests pass to At and OnScreen.
        GameObject& box = MakeBox(name, position);
        std::string error;
        auto* emitter = static_cast<::ParticleEmitter*>(AddComponentByName(box, "EllipsoidParticleEmitter", &error));
        EXPECT_NE(emitter, nullptr) << error;
        // With emission off, a particle count of zero holds until a sample bursts or switches
        // emission on. The checks for zero particles rest on this.
        emitter->emit = false;
        Handle(box)->AddComponent<OrvexEngine::MeshRenderer>()->set_sharedMaterial(MakeMaterial());
        return box;
    }
    // Builds a new material per call, so a highlight and a target's own material are different
    // objects and op_Equality can tell which one a renderer carries.
    static ScriptRef<OrvexEngine::Material> MakeMaterial() { return New<OrvexEngine::Material>(ScriptString::FromUtf8(kSimpleShader)); }
    // Looks the emitter up by its base class, which finds the ellipsoid emitter that MakeTarget
    // added by its derived name. The result is dereferenced at once, so the box must come from
    // MakeTarget.
    static ::ParticleEmitter& Emitter(GameObject& box) {
        return *static_cast<::ParticleEmitter*>(box.QueryComponentDerived(kClassParticleEmitter));
    }
    // Counts the particles alive now, not those emitted so far. Tests that look for a burst on an
    // emitter already used compare the count just before and just after it.
    static size_t Particles(GameObject& box) { return Emitter(box).GetParticles().size(); }
    // A scripted touch point over a point of the plane: the event file counts y from the top.
    static std::string At(float x, float y) {
        // Adding 0.5 before the cast rounds to the nearest pixel instead of cutting off: a screen
        // y of 120.6 becomes 121, and the script gets kScreen - 121.
        const Vector2 screen = OnScreen(x, y);
        return std::to_string(int(screen.x + 0.5f)) + " " + std::to_string(kScreen - int(screen.y + 0.5f));
    }
};

// Goes through a press elsewhere, a hold and a release with scripted touches. At 60 frames a
// second the charge is (held time - 0.5) / 5, held within 0 and 1, so it starts at half a second
// and is full at 5.5 s.
TEST_F(OneFingerSamples, AHeldFingerChargesTheHoldObjectAfterItsDelayAndReleaseRestoresIt) {
    StartGestures();
    GameObject& down = MakeTarget("Down", Vector3f(-3, 0, 0));
    GameObject& hold = MakeTarget("Hold", Vector3f(0, 0, 0));
    ScriptRef<FingerHoldSample> sample = AddSample<FingerHoldSample>("Hold sample");
    sample->fingerDownObject = Handle(down);
    sample->holdObject = Handle(hold);
    // The hold object doubles as the release object. A finger lifted at (-3, 0) must therefore
    // leave it without particles, while the later lift at (0, 0) must give it a burst.
    sample->fingerUpObject = Handle(hold);
    sample->highlightMaterial = MakeMaterial();
    ScriptRef<OrvexEngine::Renderer> renderer = Handle(hold)->get_renderer();
    OrvexTest::LogCapture log;
    // A script line reads frame, touch, phase, finger, x, y. Frames count from the start of this
    // Run, whose second argument is how many frames to play.
    Run(("1 touch began 0 " + At(-3, 0) + "\n3 touch ended 0 " + At(-3, 0) + "\n").c_str(), 6);
    EXPECT_GT(Particles(down), 0u);   // the press's burst
    EXPECT_EQ(Particles(hold), 0u);   // released off the release object
    EXPECT_EQ(Status(sample), "");
    ASSERT_TRUE(sample->holdEmitter);
    Run(("1 touch began 0 " + At(0, 0) + "\n").c_str(), 30);   // half a second still
    EXPECT_EQ(Status(sample), "Holding with finger 0");
    // The finger is taken as the holder as soon as it rests on the object, before the charge has
    // begun: the material is already swapped here while emission is still off.
    EXPECT_EQ(sample->holdFingerIndex, 0);
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(renderer->get_sharedMaterial(), sample->highlightMaterial));
    EXPECT_FALSE(Emitter(hold).emit);
    Run("", 60);   // 1.5 s held: 0.2 of the charge
    EXPECT_TRUE(Emitter(hold).emit);
    // Emission grows from 5 to 50 with the charge, so 0.2 gives 14. The tolerance of 1 allows for
    // a held time some frames off 1.5 s: one unit of emission is about 0.11 s of holding.
    EXPECT_NEAR(Emitter(hold).minEmission, 5 + 45 * 0.2f, 1.0f);
    // The three runs add up to 30 + 60 + 250 = 340 frames, about 5.67 s. That is past the full
    // charge, so the text and the emission must stop at their upper ends.
    Run("", 250);   // past 5.5 s
    EXPECT_EQ(Status(sample), "Charging: 100.0 %");
    EXPECT_FLOAT_EQ(Emitter(hold).maxEmission, 50);
    // Charging has already filled the emitter, so the burst on release shows only as growth over
    // this count.
    const size_t before = Particles(hold);
    Run(("1 touch ended 0 " + At(0, 0) + "\n").c_str(), 3);
    EXPECT_EQ(Status(sample), "");
    EXPECT_FALSE(Emitter(hold).emit);
    EXPECT_EQ(sample->holdFingerIndex, -1);
    // The sample keeps the renderer's earlier material in savedMaterial while the highlight is on,
    // and puts it back when the holder lifts.
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(renderer->get_material(), sample->savedMaterial));
    EXPECT_GT(Particles(hold), before);   // the release's burst
    int upLines = 0;
    // rfind with position 0 can match only at the start of the message, which makes it a prefix
    // test. Its result adds 0 or 1 to the count.
    for (const auto& message : log.Get()) upLines += message.message.rfind("Finger up at ", 0) == 0;
    // One line comes from the lift at (-3, 0) and one from the lift at (0, 0): a release is logged
    // whether or not it hits the release object.
    EXPECT_EQ(upLines, 2);
}

// Raises the stationary events directly, because a scripted touch cannot pick its held time.
// Finger 0 is the holder throughout, while finger 1 brings the times that drive the charge.
TEST_F(OneFingerSamples, AnyFingerOnTheHoldObjectDrivesTheChargeButOnlyItsHolderEndsIt) {
    StartGestures();
    GameObject& hold = MakeTarget("Hold", Vector3f(0, 0, 0));
    ScriptRef<FingerHoldSample> sample = AddSample<FingerHoldSample>("Hold sample");
    sample->holdObject = Handle(hold);
    // Plays a frame before the first event, so that the sample's start-up is behind it.
    Run("", 1);
    const Vector2 on = OnScreen(0, 0);
    TouchGestures::FingerStationaryBegin->Invoke(0, on);
    TouchGestures::FingerStationary->Invoke(1, on, 0.4f);   // before the delay
    EXPECT_FALSE(Emitter(hold).emit);
    // (3.0 - 0.5) / 5 = 0.5, hence the 50.0 % in the status, although the event comes from finger
    // 1 and not from the holder.
    TouchGestures::FingerStationary->Invoke(1, on, 3.0f);
    EXPECT_TRUE(Emitter(hold).emit);
    EXPECT_EQ(Status(sample), "Charging: 50.0 %");
    // Finger 1 is not the holder and finger 0 is still down, so this end must leave the emission
    // on.
    TouchGestures::FingerStationaryEnd->Invoke(1, on, 3.0f);
    EXPECT_TRUE(Emitter(hold).emit);
    TouchGestures::FingerStationaryBegin->Invoke(1, on);   // a second holder is refused
    EXPECT_EQ(sample->holdFingerIndex, 0);
    // The end from the recorded holder is what switches the emission off.
    TouchGestures::FingerStationaryEnd->Invoke(0, on, 3.0f);
    EXPECT_FALSE(Emitter(hold).emit);
}

// The holder lifts while a second finger rests on the hold object and charges on: that finger's
// lift stops the sparks, which would otherwise go on with no finger down.
TEST_F(OneFingerSamples, ASecondFingerChargingOnAfterTheHolderLiftsStopsTheSparksAsItLifts) {
    StartGestures();
    GameObject& hold = MakeTarget("Hold", Vector3f(0, 0, 0));
    ScriptRef<FingerHoldSample> sample = AddSample<FingerHoldSample>("Hold sample");
    sample->holdObject = Handle(hold);
    sample->highlightMaterial = MakeMaterial();
    // Finger 1 lands at frame 5 and is still down at frame 90, about 1.4 s later and so past the
    // delay. The holder lifts at frame 60 in between. The points lie 0.1 apart, both on the
    // object.
    Run(("1 touch began 0 " + At(0, 0) + "\n5 touch began 1 " + At(0.1f, 0) + "\n60 touch ended 0 " + At(0, 0) + "\n").c_str(), 90);
    EXPECT_EQ(sample->holdFingerIndex, -1);
    EXPECT_TRUE(Emitter(hold).emit);   // the second finger still drives the charge
    EXPECT_EQ(Status(sample).rfind("Charging: ", 0), 0u) << Status(sample);
    // No holder is recorded by now, so the lift of finger 1 has to end the charge by itself. In
    // the test above the same kind of lift changed nothing, because a holder was still down.
    Run(("1 touch ended 1 " + At(0.1f, 0) + "\n").c_str(), 3);
    EXPECT_FALSE(Emitter(hold).emit);
    EXPECT_EQ(Status(sample), "");
}

TEST_F(OneFingerSamples, EachFingerDrawsItsPathWithMarkersAndANewPressClearsTheOldOne) {
    StartGestures();
    GameObject& linePrefab = m_Scene->Make("Line");
    AddComponentByName(linePrefab, "LineRenderer", nullptr);
    ScriptRef<FingerPathSample> sample = AddSample<FingerPathSample>("Paths");
    sample->linePrefab = Handle(linePrefab);
    // Walks pairs of a marker field's address and a name, giving the four fields an object of that
    // name. The names come back in the markers the path creates, which is how their kinds are told
    // apart below.
    for (auto [field, name] : {std::pair{&sample->downMarker, "Down"}, {&sample->moveBeginMarker, "Begin"},
                               {&sample->moveEndMarker, "End"}, {&sample->upMarker, "Up"}})
        *field = Handle(m_Scene->Make(name));
    Run("", 1);
    // The paths array is filled by the sample's start-up, with one path for each finger the
    // library tracks. An assertion is used because the next line indexes the array.
    ASSERT_EQ(sample->paths->GetLength(), TouchGestures::get_Instance()->get_FingerCount());
    ScriptRef<FingerPath> path = sample->paths->Get(0);
    // The path's line is a copy of the prefab, named with the prefab's name and the finger index:
    // "Line" and 0 give "Line0".
    EXPECT_EQ(ToUtf8(path->line->get_gameObject()->get_name()), "Line0");
    // The rests between the phases matter. The finger waits until frame 5 before it moves and
    // stays put from frame 7 to 30, so the move's begin and end are reported as separate events
    // before the lift.
    Run(("1 touch began 0 " + At(-2, 0) + "\n5 touch moved 0 " + At(-1, 0) + "\n6 touch moved 0 " + At(0, 0) +
         "\n7 touch moved 0 " + At(1, 0) + "\n30 touch ended 0 " + At(1, 0) + "\n").c_str(), 32);
    std::vector<std::string> names;
    for (int32_t i = 0; i < path->markers->get_Count(); ++i) names.push_back(ToUtf8(path->markers->get_Item(i)->get_name()));
    // The number in brackets is the marker's place in the path's list, counted from 0 across the
    // four kinds.
    EXPECT_EQ(names, (std::vector<std::string>{"Down (0)", "Begin (1)", "End (2)", "Up (3)"}));
    EXPECT_EQ(Status(sample).rfind("Finger 0 lifted after ", 0), 0u) << Status(sample);
    // Takes the engine's own renderer behind the script handle, so the checks see the positions
    // that reached it and not just the path's list of points.
    const auto* line = ScriptingObjectToObject<::LineRenderer>(path->line.Get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(int32_t(line->GetPositions().size()), path->points->get_Count());
    EXPECT_NEAR(line->GetPositions().front().x, -2, 0.1f);
    EXPECT_NEAR(line->GetPositions().back().x, 1, 0.1f);
    // A new press empties the path first and then adds its own point and marker, so both counts
    // are 1 and not one more than before.
    Run(("1 touch began 0 " + At(2, 2) + "\n").c_str(), 2);
    EXPECT_EQ(path->points->get_Count(), 1);
    EXPECT_EQ(path->markers->get_Count(), 1);
    // The line renderer is reused for the new path, so the pointer taken above still serves. Its
    // first position is now the new press at y = 2.
    EXPECT_NEAR(line->GetPositions().front().y, 2, 0.1f);
    // A line prefab without a line renderer still keeps the points.
    ScriptRef<FingerPath> bare = New<FingerPath>(7, Handle(m_Scene->Make("Bare")));
    // The prefab has no line renderer, so the path's line stays unset, and adding a point must
    // work without one.
    bare->AddPoint(OnScreen(1, 1));
    EXPECT_FALSE(bare->line);
    EXPECT_EQ(bare->points->get_Count(), 1);
    // A finger the paths do not cover fails its event, as an index out of range.
    EXPECT_ANY_THROW(sample->OnFingerDown(sample->paths->GetLength(), Vector2(0, 0)));
}

// Raises the library's events directly, so that tap counts, directions and speeds can be chosen
// exactly.
TEST_F(OneFingerSamples, TapsCountFromTheRequiredNumberAndPressesAndSwipesMustStartOnTheirObject) {
    StartGestures();
    GameObject& tap = MakeTarget("Tap", Vector3f(-3, 0, 0));
    GameObject& press = MakeTarget("Press", Vector3f(3, 0, 0));
    GameObject& swipe = MakeTarget("Swipe", Vector3f(0, 3, 0));
    ScriptRef<SwipeParticleEmitter> burst = Add<SwipeParticleEmitter>(swipe);
    ScriptRef<TouchGestureEventsSample> sample = AddSample<TouchGestureEventsSample>("Events");
    sample->tapObject = Handle(tap);
    sample->longPressObject = Handle(press);
    sample->swipeObject = Handle(swipe);
    Run("", 1);
    EXPECT_NE(ToUtf8(sample->ui->helpText).find(" 1 s"), std::string::npos) << ToUtf8(sample->ui->helpText);
    OrvexTest::LogCapture log;
    // A count of 1 is under the required number, so the sample neither shows nor logs it. Counts
    // of 2 and 3 are both logged below.
    TouchGestures::FingerTap->Invoke(0, OnScreen(-3, 0), 1);
    EXPECT_EQ(Status(sample), "");
    EXPECT_TRUE(log.Get().empty());
    TouchGestures::FingerTap->Invoke(1, OnScreen(-3, 0), 3);
    EXPECT_EQ(Status(sample), "Tapped 3 times with finger 1");
    EXPECT_GT(Particles(tap), 0u);
    TouchGestures::FingerTap->Invoke(0, OnScreen(3, 0), 2);   // logged, but not on the tap object
    EXPECT_EQ(Status(sample), "Tapped 3 times with finger 1");
    // Two lines: the triple tap on the object and the double tap off it. The tap count decides the
    // logging, and the hit on the object decides the status and the burst.
    EXPECT_EQ(log.Get().size(), 2u);
    TouchGestures::FingerLongPress->Invoke(2, OnScreen(3, 0));
    EXPECT_EQ(Status(sample), "Long press with finger 2");
    // This swipe starts on the tap object, not on the swipe object, so the status of the long
    // press must stay.
    TouchGestures::FingerSwipe->Invoke(0, OnScreen(-3, 0), Direction::Up, 100.0f);
    EXPECT_EQ(Status(sample), "Long press with finger 2");
    // Up, down and right go their way; left and anything else to the left.
    const struct { Direction direction; Vector3 forward; const char* text; } swipes[] = {
        {Direction::Up, {0, 1, 0}, "Up"}, {Direction::Down, {0, -1, 0}, "Down"}, {Direction::Right, {1, 0, 0}, "Right"},
        {Direction::Left, {-1, 0, 0}, "Left"}, {Direction(3), {-1, 0, 0}, "3"}};
    // The last case is a direction without a name: the status prints it as the number 3, and the
    // burst falls back to the left.
    for (const auto& c : swipes) {
        const size_t before = Particles(swipe);
        TouchGestures::FingerSwipe->Invoke(0, OnScreen(0, 3), c.direction, 2000.0f);
        EXPECT_EQ(Status(sample), std::string("Swiped ") + c.text + " with finger 0");
        // The burst turns the emitter's own transform so that its forward axis points along the
        // swipe.
        const Vector3 forward = burst->emitter->get_transform()->get_forward();
        EXPECT_NEAR(forward.x, c.forward.x, 1e-4) << c.text;
        EXPECT_NEAR(forward.y, c.forward.y, 1e-4) << c.text;
        // The speed scales with the swipe's velocity: 4 * 0.001 * 2000 = 8 along local z, which
        // the turn above has aimed along the swipe.
        EXPECT_FLOAT_EQ(burst->emitter->get_localVelocity().z, 4 * 0.001f * 2000.0f);
        EXPECT_GT(Particles(swipe), before);
    }
}

// Uses scripted touches, so the library itself decides when the drag begins. The object must
// follow the finger while it is down and stay where it was dropped.
TEST_F(OneFingerSamples, ADragThatStartsOnTheDragObjectCarriesItUnderTheFinger) {
    StartGestures();
    GameObject& drag = MakeTarget("Drag", Vector3f(2, 0, 0));
    ScriptRef<TouchGestureEventsSample> sample = AddSample<TouchGestureEventsSample>("Events");
    sample->dragObject = Handle(drag);
    // Set, so that the drag's own swipe (on empty space) is not reported: an unset object is empty space.
    sample->swipeObject = Handle(MakeBox("Elsewhere", Vector3f(-4, -4, 0)));
    // The drag begins where the finger has moved its tolerance of 5 pixels, still on the object.
    Run(("1 touch began 0 " + At(2, 0) + "\n3 touch moved 0 " + At(2.4f, 0.3f) + "\n5 touch moved 0 " + At(1, 1) +
         "\n7 touch moved 0 " + At(0, 2) + "\n").c_str(), 10);
    EXPECT_EQ(Status(sample), "Dragging with finger 0");
    EXPECT_EQ(sample->dragFingerIndex, 0);
    const Vector3 carried = Handle(drag)->get_transform()->get_position();
    // The object ends under the last move, at (0, 2). The tolerance covers the rounding of touches
    // to whole pixels.
    EXPECT_NEAR(carried.x, 0, 0.1f);
    EXPECT_NEAR(carried.y, 2, 0.1f);
    Run(("1 touch ended 0 " + At(0, 2) + "\n").c_str(), 3);
    EXPECT_EQ(Status(sample), "Dropped by finger 0");
    EXPECT_EQ(sample->dragFingerIndex, -1);
    // A drag that starts elsewhere leaves the object.
    Run(("1 touch began 0 " + At(-3, -3) + "\n4 touch moved 0 " + At(-2, -2) + "\n6 touch ended 0 " + At(-2, -2) + "\n").c_str(), 8);
    EXPECT_NEAR(Handle(drag)->get_transform()->get_position().x, 0, 0.1f);
}

TEST_F(OneFingerSamples, TheSwipeRecognizerSampleReportsSwipesThatStartOnItsObject) {
    StartGestures();
    GameObject& swipe = MakeTarget("Swipe", Vector3f(-2, 0, 0));
    ScriptRef<SwipeRecognizerSample> sample = AddSample<SwipeRecognizerSample>("Swipes");
    // The sample is handed the library's shared swipe recognizer before its first frame, ahead of
    // the help text read below.
    sample->swipeRecognizer = TouchGestures::get_Recognizers()->swipe;
    sample->swipeObject = Handle(swipe);
    Run("", 1);
    EXPECT_NE(ToUtf8(sample->ui->helpText).find(" 1 finger"), std::string::npos) << ToUtf8(sample->ui->helpText);
    // The swipe starts where the finger first moved, on the object.
    Run(("1 touch began 0 " + At(-2, 0) + "\n2 touch moved 0 " + At(-1.9f, 0) + "\n3 touch moved 0 " + At(0, 0) +
         "\n4 touch moved 0 " + At(1, 0) + "\n5 touch ended 0 " + At(1, 0) + "\n").c_str(), 8);
    // Compares the beginning alone, since the swipe's screen position follows it.
    EXPECT_EQ(Status(sample).rfind("Swiped Right at ", 0), 0u) << Status(sample);
    Run(("1 touch began 0 " + At(1, 3) + "\n2 touch moved 0 " + At(2, 3) + "\n3 touch moved 0 " + At(3, 3) +
         "\n4 touch ended 0 " + At(3, 3) + "\n").c_str(), 6);
    EXPECT_EQ(Status(sample).rfind("Swiped Right at ", 0), 0u);   // off the object: unchanged
}

TEST_F(OneFingerSamples, TheDirectionalEmitterTurnsToEachReferenceAndTheAnchorLineFollowsItsObject) {
    GameObject& source = MakeTarget("Source", Vector3f(0, 0, 0));
    ScriptRef<DirectionalEmitter> directional = Add<DirectionalEmitter>(source);
    directional->emitter = Handle(source)->get_particleEmitter();
    GameObject& reference = m_Scene->Make("Reference");
    // The up vector is z because the usual y axis would be parallel to this forward direction and
    // leave the roll undefined.
    Handle(reference)->get_transform()->set_rotation(OrvexEngine::Quaternion::LookRotation(Vector3(0, -1, 0), Vector3(0, 0, 1)));
    directional->directionC = Handle(reference)->get_transform();
    // EmitC gives the emitter's object the facing of directionC and then bursts, so the source
    // must now face down with particles alive.
    directional->EmitC();
    EXPECT_NEAR(Handle(source)->get_transform()->get_forward().y, -1, 1e-4);
    EXPECT_GT(Particles(source), 0u);

    GameObject& linePrefab = m_Scene->Make("Anchor line");
    AddComponentByName(linePrefab, "LineRenderer", nullptr);
    // Made inactive, so the place, the scale and the line prefab are all set before Activate lets
    // the component start.
    GameObject& object = m_Scene->Make("Anchored", false);
    Handle(object)->get_transform()->set_position(Vector3(1, 2, 0));
    Handle(object)->get_transform()->set_localScale(Vector3(3, 3, 3));
    ScriptRef<AnchorLine> anchor = Add<AnchorLine>(object);
    anchor->linePrefab = Handle(linePrefab)->GetComponent<OrvexEngine::LineRenderer>();
    object.Activate();
    Run("", 1);
    ASSERT_TRUE(anchor->line);
    // The start-up makes a line of the anchor's own as its child and leaves it hidden until
    // ShowLine.
    EXPECT_FALSE(anchor->line->get_enabled());
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(anchor->line->get_transform()->get_parent(), anchor->get_transform()));
    anchor->ShowLine();
    const auto* line = ScriptingObjectToObject<::LineRenderer>(anchor->line.Get());
    EXPECT_FLOAT_EQ(line->GetParameters().startWidth, 0.01f);
    // The far end is as wide as the object's scale of 3, while the near end keeps a width of 0.01.
    EXPECT_FLOAT_EQ(line->GetParameters().endWidth, 3);
    anchor->get_transform()->set_position(Vector3(4, 2, 0));
    Run("", 1);
    // Position 0 stays where the object stood at first, x = 1, and position 1 goes with the object
    // to x = 4.
    EXPECT_FLOAT_EQ(line->GetPositions()[0].x, 1);
    EXPECT_FLOAT_EQ(line->GetPositions()[1].x, 4);
    anchor->HideLine();
    anchor->get_transform()->set_position(Vector3(6, 2, 0));
    Run("", 1);
    // A hidden line is not updated: the object is at x = 6 now, but the far end keeps 4.
    EXPECT_FLOAT_EQ(line->GetPositions()[1].x, 4);
}

}}  // namespace ::ORVEX_FILE_ID
