// The lightning beam over frames: no segments below 40 / density, the glow's lifted channels, the
// end snapped to the hit or out to the far distance, the fade that freezes the shape, the segments
// capped at what a line holds, the frame choice at a random value of 1 and with no frames, the
// flickering light range and the tuner's remembered colour.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/BeamColorTuner.h"
#include "Managed/SecondaryScripts/LightRangeFlicker.h"
#include "Managed/SecondaryScripts/LightningBeam.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Text/LineRenderer.h"
#include "Tests/Managed/SecondaryScripts/TintedDrawingFixture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using SecondaryGame::LightningBeam;

// Checks a beam that redraws two line renderers on each frame: a jagged one on its own object and
// a two-point core on another. A test sets the beam's fields or moves the end object, calls
// world.RunFrame(), then reads back the vertices, materials and lights. The beam runs along +z
// from the origin, so the end's z is its length, and the expected segment counts come to one per 8
// units, rounded down. The frame choice, the light flicker and the colour tuner are tested at the
// bottom, partly without the fixture.
class LightningBeams : public OrvexTest::TintedDrawingTest {
protected:
    // Only wires the objects together. The beam first runs in a test's first RunFrame, so fields
    // set before that call already count for the first shape.
    void SetUp() override {
        TintedDrawingTest::SetUp();
        GiveTinted(beamObject);
        GiveTinted(coreObject);
        // The end starts as a child of the beam, which gives the first frame a parent to detach it
        // from.
        endObject.GetTransformPtr()->SetParent(beamObject.GetTransformPtr(), 0);
        beam = world.Add<LightningBeam>(beamObject);
        beam->coreLine = Core();
        beam->endPoint = ScriptedWorld::Managed<OrvexEngine::Transform>(*endObject.GetTransformPtr());
    }
    LineRenderer& Jagged() { return *static_cast<LineRenderer*>(beamObject.QueryComponentDerived(kClassLineRenderer)); }
    ScriptRef<OrvexEngine::LineRenderer> Core() {
        return ScriptedWorld::Managed<OrvexEngine::LineRenderer>(*coreObject.QueryComponentDerived(kClassLineRenderer));
    }
    // Reads the material through the renderer, which hands out its own copy. A colour or tiling
    // set by the beam is found here and not on the material given in SetUp.
    ScriptRef<OrvexEngine::Material> BeamMaterial() { return world.Managed<OrvexEngine::Renderer>(Jagged())->get_material(); }
    // Sets the world position, so it means the same before the first frame, while the end is still
    // a child, and after it.
    void PlaceEnd(float z) { endObject.GetTransformPtr()->SetPosition(Vector3f(0, 0, z)); }

    using ScriptedWorld = OrvexTest::ScriptedWorld;
    // These references are bound when the fixture is constructed, before SetUp runs, and need the
    // base class's world to exist by then.
    GameObject& beamObject = world.Make("Beam", Vector3f(0, 0, 0), "LineRenderer", nullptr);
    GameObject& coreObject = world.Make("Core", Vector3f(0, 0, 0), "LineRenderer", nullptr);
    GameObject& endObject = world.Make("End", Vector3f(0, 0, 10), nullptr);
    ScriptRef<LightningBeam> beam;
};

// 7.9 units at 8 units a segment make 0.99, which rounds down to no segments. The frame must then
// leave both the vertices and the texture tiling alone.
TEST_F(LightningBeams, ABeamShorterThanFortyOverDensityHasNoSegmentsAndKeepsItsTiling) {
    PlaceEnd(7.9f);
    world.RunFrame();
    EXPECT_EQ(beam->segmentCount, 0);
    EXPECT_EQ(Jagged().GetPositions().size(), 2u);   // the line's own start vertices, untouched
    EXPECT_FLOAT_EQ(BeamMaterial()->get_mainTextureScale().x, 1.0f);
    // The end was detached at start and stays where it was in the world.
    EXPECT_EQ(endObject.GetTransformPtr()->GetParent(), nullptr);
    EXPECT_FLOAT_EQ(endObject.GetTransformPtr()->GetPosition().z, 7.9f);
}

TEST_F(LightningBeams, FortyUnitsGiveFiveSegmentsEndingOnBothLinesAtTheEnd) {
    // 40 / 8 gives 5 segments, and so 6 vertices, one more than the segments.
    PlaceEnd(40);
    world.RunFrame();
    ASSERT_EQ(beam->segmentCount, 5);
    const std::vector<Vector3f>& jagged = Jagged().GetPositions();
    ASSERT_EQ(jagged.size(), 6u);
    EXPECT_EQ(jagged[5], Vector3f(0, 0, 40));
    // Only the inner vertices are jittered sideways, by up to 1 unit each way. Along the beam they
    // stay evenly spaced at 40 / 5 = 8, and the last vertex must hit the end exactly.
    for (int i = 1; i < 5; ++i) {
        EXPECT_FLOAT_EQ(jagged[i].z, 8.0f * i);
        EXPECT_LE(std::abs(jagged[i].x), 1.0f);
        EXPECT_LE(std::abs(jagged[i].y), 1.0f);
    }
    const auto& core = static_cast<LineRenderer*>(coreObject.QueryComponentDerived(kClassLineRenderer));
    ASSERT_EQ(core->GetPositions().size(), 2u);
    EXPECT_EQ(core->GetPositions()[1], Vector3f(0, 0, 40));
    // The tiling follows the length, one repeat per 30 units, so 40 units show the texture one and
    // a third times.
    EXPECT_FLOAT_EQ(BeamMaterial()->get_mainTextureScale().x, 40.0f / 30.0f);
    EXPECT_FLOAT_EQ(Jagged().GetParameters().startWidth, 1.5f);
    const float coreWidth = core->GetParameters().startWidth;
    // The core's width is random from frame to frame, so the test accepts a whole number from 9 to
    // 12 instead of one fixed value.
    EXPECT_TRUE(coreWidth >= 9 && coreWidth <= 12 && coreWidth == std::floor(coreWidth)) << coreWidth;
}

TEST_F(LightningBeams, SegmentsPastWhatALineHoldsStopAtItsLastVertexWhichIsTheEnd) {
    OrvexTest::LogCapture log;
    PlaceEnd(400);
    // 400 units × 5000 / 40 gives the 50000, well past the 32767 segments that 32768 vertices
    // allow.
    beam->density = 5000;   // 50000 segments asked
    world.RunFrame();
    ASSERT_EQ(beam->segmentCount, 32767);
    ASSERT_EQ(Jagged().GetPositions().size(), 32768u);
    // The capped line must still reach the end: its last vertex is the end point, not the place
    // where segment 32767 of 50000 would have stopped.
    EXPECT_EQ(Jagged().GetPositions().back(), Vector3f(0, 0, 400));
    // The streamed message is evaluated only when the check fails, so element 0 is not read from
    // an empty log.
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;

    // 400 × 2147483647 / 40 is about 21 billion, which does not fit in 32 bits. The result must be
    // the same cap, not a wrapped or negative count.
    beam->density = std::numeric_limits<int32_t>::max();   // a count past the integers
    world.RunFrame();
    EXPECT_EQ(beam->segmentCount, 32767);
    EXPECT_EQ(Jagged().GetPositions().back(), Vector3f(0, 0, 400));
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
}

TEST_F(LightningBeams, TheGlowLiftsChannelsBelowHalfAndTheCoreTakesTheColourAsItIs) {
    // Replaces the material from SetUp before the first frame and keeps a reference, so the drawn
    // copy can be compared with it below.
    Material& glowMaterial = GiveTinted(beamObject);
    PlaceEnd(20);
    // The channels lie around the 0.5 limit: 0.49 is lifted, 0.5 and 0.7 stay. The alpha of 0.3
    // stays too, although it is below half.
    beam->beamColor = Color{0.49f, 0.5f, 0.7f, 0.3f};
    world.RunFrame();
    const Color glow = BeamMaterial()->GetColor("_TintColor"_s);
    EXPECT_FLOAT_EQ(glow.r, 0.5f);
    EXPECT_FLOAT_EQ(glow.g, 0.5f);
    EXPECT_FLOAT_EQ(glow.b, 0.7f);
    EXPECT_FLOAT_EQ(glow.a, 0.3f);
    EXPECT_FLOAT_EQ(Core()->get_material()->GetColor("_TintColor"_s).r, 0.49f);
    // The beam draws with its own copy of the material, lifted to half grey where dark.
    Material& drawn = *static_cast<Material*>(ScriptingObjectToObject<Object>(BeamMaterial().Object()));
    EXPECT_NE(&drawn, &glowMaterial);
    const std::array<int, 4> pixel = DrawnColour(drawn);
    // 0.5 × 255 is about 128 and 0.7 × 255 about 179. The margin of 2 leaves room for rounding in
    // the drawing.
    EXPECT_NEAR(pixel[0], 128, 2);
    EXPECT_NEAR(pixel[1], 128, 2);
    EXPECT_NEAR(pixel[2], 179, 2);
}

TEST_F(LightningBeams, SnappingMovesTheEndToTheHitOrOutToTheFarDistance) {
    beam->snapToHit = true;
    // With nothing in the way the end goes out to 200, which at 8 units a segment makes 25.
    world.RunFrame();
    EXPECT_EQ(endObject.GetTransformPtr()->GetPosition(), Vector3f(0, 0, 200));
    EXPECT_EQ(beam->segmentCount, 25);

    // The box is one unit deep around z = 20, so its near face is at 19.5. The end already stands
    // at 200 from the frame before and has to come back; 19.5 / 8 then rounds down to 2 segments.
    world.Make("Wall", Vector3f(0, 0, 20), "BoxCollider", nullptr);
    world.RunFrame();
    EXPECT_NEAR(endObject.GetTransformPtr()->GetPosition().z, 19.5f, 1e-4f);
    EXPECT_EQ(beam->segmentCount, 2);
}

TEST_F(LightningBeams, WithoutSnappingTheEndStaysAndTheLengthFollowsIt) {
    PlaceEnd(16);
    world.RunFrame();
    EXPECT_EQ(beam->segmentCount, 2);
    PlaceEnd(24);
    world.RunFrame();
    EXPECT_EQ(beam->segmentCount, 3);
    EXPECT_FLOAT_EQ(endObject.GetTransformPtr()->GetPosition().z, 24.0f);
}

TEST_F(LightningBeams, AFadeShapesTheFirstFrameThenOnlyRecoloursWhileAlphaAndLightsFall) {
    GameObject& lampObject = world.Make("Lamp", Vector3f(0.5f, 0, 0), "Light", nullptr);
    lampObject.GetTransformPtr()->SetParent(beamObject.GetTransformPtr(), 0);
    auto& lamp = *static_cast<Light*>(lampObject.QueryComponentDerived(kClassLight));
    // Taken before the first frame, since the fade lowers the intensity from that frame on.
    const float intensity = lamp.GetIntensity();
    beam->beamLights = ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>::Create(1);
    beam->beamLights->Set(0, ScriptedWorld::Managed<OrvexEngine::Transform>(*lampObject.GetTransformPtr()));
    beam->fadeOut = true;
    PlaceEnd(40);
    world.RunFrame();
    EXPECT_TRUE(beam->fading);
    EXPECT_TRUE(beam->frozen);
    EXPECT_NEAR(beam->beamColor.a, 0.9f, 1e-6f);
    EXPECT_NEAR(lamp.GetIntensity(), intensity - 0.2f, 1e-6f);
    // The lamp was moved along the beam only: its sideways offset of 0.5 is kept, while z is
    // random between 1 and the beam's length.
    const Vector3f lampPlace = lampObject.GetTransformPtr()->GetLocalPosition();
    EXPECT_FLOAT_EQ(lampPlace.x, 0.5f);
    EXPECT_TRUE(lampPlace.z >= 1 && lampPlace.z <= 40) << lampPlace.z;
    // A copy, not a reference, so the next frame cannot change what it is compared with. As the
    // jitter is random, a second shaping would show up as different vertices.
    const std::vector<Vector3f> shaped = Jagged().GetPositions();

    world.RunFrame();
    EXPECT_EQ(Jagged().GetPositions(), shaped);
    EXPECT_EQ(lampObject.GetTransformPtr()->GetLocalPosition(), lampPlace);
    EXPECT_NEAR(beam->beamColor.a, 0.8f, 1e-6f);
    EXPECT_NEAR(lamp.GetIntensity(), intensity - 0.4f, 1e-6f);
    // The lights take the colour before the frame's fade step.
    EXPECT_NEAR(lamp.GetColor().a, 0.9f, 1e-6f);
}

TEST(LightningBeamFrames, ARandomValueOfOnePicksTheLastFrame) {
    struct Case { float value; int count; int index; };
    // The index is value × count rounded down, as in 0.5 × 3 = 1.5, which gives 1. A value of
    // exactly 1 would give 3, one past the end, and is held at the last index.
    for (const Case& c : {Case{0, 3, 0}, Case{0.5f, 3, 1}, Case{0.99f, 3, 2}, Case{1, 3, 2}, Case{1, 1, 0}})
        EXPECT_EQ(LightningBeam::FrameIndex(c.value, c.count), c.index) << c.value << " of " << c.count;
}

TEST_F(LightningBeams, NoFramesKeepTheCoreTextureAndOneFrameIsAlwaysShown) {
    PlaceEnd(20);
    // An empty array leaves no valid index, so the texture choice must be skipped without cutting
    // the rest of the frame short.
    beam->frames = ScriptArrayOf<ScriptRef<OrvexEngine::Texture>>::Create(0);
    world.RunFrame();
    EXPECT_FALSE(Core()->get_material()->get_mainTexture());
    EXPECT_EQ(beam->segmentCount, 2);   // the frame still ran to its end
}

TEST(LightRangeFlickers, TheRangeChangesEveryIntervalWithinItsBoundsAndALightlessObjectSaysSo) {
    OrvexTest::ScriptedWorld world;
    GameObject& lampObject = world.Make("Lamp", Vector3f(0, 0, 0), "Light", nullptr);
    auto& lamp = *static_cast<Light*>(lampObject.QueryComponentDerived(kClassLight));
    // 100 lies outside the flicker's bounds of 0.5 to 5, so the first new range cannot be mistaken
    // for the starting one.
    lamp.SetRange(100);
    world.Add<SecondaryGame::LightRangeFlicker>(lampObject);
    world.RunFrame();
    EXPECT_FLOAT_EQ(lamp.GetRange(), 100.0f);
    float last = 100;
    int changes = 0;
    for (int i = 0; i < 70; ++i) {
        world.RunFrame();
        if (lamp.GetRange() == last) continue;
        EXPECT_TRUE(lamp.GetRange() >= 0.5f && lamp.GetRange() <= 5) << lamp.GetRange();
        ++changes;
        last = lamp.GetRange();
    }
    EXPECT_EQ(changes, 5);   // every 0.2 s over 1.15 s

    // Capturing starts only now, so the count covers the object without a light and nothing logged
    // earlier.
    OrvexTest::LogCapture log;
    world.Add<SecondaryGame::LightRangeFlicker>(world.Make("Dark", Vector3f(0, 0, 0), nullptr));
    world.RunFrame();
    EXPECT_EQ(OrvexTest::CountLogged(log, "needs a light"), 1);
}

TEST_F(LightningBeams, TheTunerRemembersTheColourOfItsStartNotTheDefault) {
    // Set before the frame in which the tuner starts, because that is when it reads the beam's
    // colour.
    beam->beamColor = Color{1, 0, 0, 1};
    auto tuner = world.Add<SecondaryGame::BeamColorTuner>(world.Make("Tuner", Vector3f(0, 0, 0), nullptr));
    tuner->beam = beam;
    world.RunFrame();
    EXPECT_FLOAT_EQ(tuner->savedColor.r, 1.0f);
    EXPECT_FLOAT_EQ(tuner->savedColor.g, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
