// The scrolling beam on the forward ray: a hit at 35 stretches the line and both texture layers
// to it and puts the marker 1 % back from the hit, nothing hit gives 200 units and hides the
// marker, the width never drops below minPulse x widthScale, and the flicker drifts its two factors.
#include <gtest/gtest.h>

#include <algorithm>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/SecondaryScripts/ForwardRaycaster.h"
#include "Managed/SecondaryScripts/ScrollingBeam.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Text/LineRenderer.h"
#include "Tests/Managed/SecondaryScripts/TintedDrawingFixture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::ScriptedWorld;
using SecondaryGame::ScrollingBeam;

class ScrollingBeams : public OrvexTest::TintedDrawingTest {
protected:
    void SetUp() override {
        TintedDrawingTest::SetUp();
        GiveTinted(beamObject);
        GiveTinted(markerObject);
        world.Add<SecondaryGame::ForwardRaycaster>(beamObject);
        beam = world.Add<ScrollingBeam>(beamObject);
        beam->hitMarker = ScriptedWorld::Managed<OrvexEngine::GameObject>(markerObject);
    }
    LineRenderer& Line() { return *static_cast<LineRenderer*>(beamObject.QueryComponentDerived(kClassLineRenderer)); }
    ScriptRef<OrvexEngine::Material> BeamMaterial() { return ScriptedWorld::Managed<OrvexEngine::Renderer>(Line())->get_material(); }
    bool MarkerShown() { return static_cast<Renderer*>(markerObject.QueryComponentDerived(kClassRenderer))->GetEnabled(); }

    GameObject& beamObject = world.Make("Beam", Vector3f(0, 0, 0), "LineRenderer", nullptr);
    GameObject& markerObject = world.Make("Marker", Vector3f(5, 5, 5), "MeshRenderer", nullptr);
    ScriptRef<ScrollingBeam> beam;
};

TEST_F(ScrollingBeams, AHitAtThirtyFiveStretchesTheBeamAndPlacesTheMarkerOnTheSurface) {
    world.Make("Wall", Vector3f(0, 0, 35.5f), "BoxCollider", nullptr);
    beam->tileScale = 2;
    world.RunFrame(2);   // the ray's first hit is read on the next frame
    world.RunFrame();
    ASSERT_EQ(Line().GetPositions().size(), 2u);
    EXPECT_NEAR(Line().GetPositions()[1].z, 35.0f, 1e-4f);
    EXPECT_NEAR(BeamMaterial()->get_mainTextureScale().x, 3.5f, 1e-5f);
    EXPECT_NEAR(BeamMaterial()->GetTextureScale("_DetailTex"_s).x, 7.0f, 1e-5f);
    EXPECT_FLOAT_EQ(BeamMaterial()->GetTextureScale("_DetailTex"_s).y, 2.0f);
    EXPECT_TRUE(MarkerShown());
    const Vector3f marker = markerObject.GetTransformPtr()->GetPosition();
    EXPECT_NEAR(marker.z, 35.0f * 0.99f, 1e-4f);
    EXPECT_NEAR(marker.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ScriptedWorld::Managed<OrvexEngine::Transform>(*markerObject.GetTransformPtr())->get_eulerAngles().x, 90.0f, 1e-3f);
}

TEST_F(ScrollingBeams, NothingHitGivesTwoHundredUnitsAndHidesTheMarker) {
    world.RunFrame(2);
    world.RunFrame();
    EXPECT_FALSE(MarkerShown());
    EXPECT_EQ(Line().GetPositions()[1], Vector3f(0, 0, 200));
    EXPECT_FLOAT_EQ(BeamMaterial()->get_mainTextureScale().x, 20.0f);
    EXPECT_FLOAT_EQ(BeamMaterial()->GetTextureScale("_DetailTex"_s).x, 20.0f);
    // A beam without a marker is allowed.
    beam->hitMarker = nullptr;
    world.RunFrame();
    EXPECT_EQ(Line().GetPositions()[1], Vector3f(0, 0, 200));
}

// The flicker steps after the frame's update, so each frame's width uses the floor it started with.
TEST_F(ScrollingBeams, TheWidthNeverDropsBelowMinPulseTimesWidthScale) {
    beam->minPulse = 0.6f;
    world.RunFrame();
    EXPECT_NEAR(Line().GetParameters().startWidth, 0.6f * 0.5f, 1e-6f);
    for (int i = 0; i < 120; ++i) {
        const float floor = beam->minPulse;
        world.RunFrame();
        const float pulse = OrvexEngine::Mathf::PingPong(OrvexEngine::Time::get_time() * 1.5f, 1);
        const float width = Line().GetParameters().startWidth;
        EXPECT_NEAR(width, std::max(floor, pulse) * 0.5f, 1e-5f) << "frame " << i;
        EXPECT_GE(width, floor * 0.5f - 1e-6f);
        EXPECT_FLOAT_EQ(Line().GetParameters().endWidth, width);
    }
}

TEST_F(ScrollingBeams, TheLayersScrollByTheJitteredSpeedAndTheSecondFollowsTheClock) {
    world.RunFrame();
    for (int i = 0; i < 30; ++i) {
        const float jitter = beam->speedJitter;
        const float before = BeamMaterial()->get_mainTextureOffset().x;
        world.RunFrame();
        const float scroll = jitter * 0.5f;
        EXPECT_NEAR(BeamMaterial()->get_mainTextureOffset().x - before, OrvexEngine::Time::get_deltaTime() * scroll, 1e-5f);
        EXPECT_NEAR(BeamMaterial()->GetTextureOffset("_DetailTex"_s).x, -OrvexEngine::Time::get_time() * scroll, 1e-5f);
    }
}

TEST_F(ScrollingBeams, TheFlickerWalksBothFactorsWithinTheirRanges) {
    float lowestPulse = 1, highestPulse = 0;
    int pulseSteps = 0;
    float lastPulse = beam->minPulse;
    for (int i = 0; i < 600; ++i) {
        world.RunFrame();
        EXPECT_TRUE(beam->speedJitter >= 0.5f && beam->speedJitter <= 1.5f) << beam->speedJitter;
        lowestPulse = std::min(lowestPulse, beam->minPulse);
        highestPulse = std::max(highestPulse, beam->minPulse);
        pulseSteps += beam->minPulse != lastPulse;
        lastPulse = beam->minPulse;
    }
    EXPECT_GE(lowestPulse, 0.1f);
    EXPECT_LE(highestPulse, 1.0f);
    // Pauses of up to 2 s (1 s on average) between the floor's steps over ten seconds.
    EXPECT_GT(pulseSteps, 3);
    EXPECT_LT(pulseSteps, 60);
}

}}  // namespace ::ORVEX_FILE_ID
