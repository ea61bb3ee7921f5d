// Distance fading: the factor and level from the squared distance to the scene camera, repaints
// only when the level changed, hidden lines left alone, and the component's clean-up.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/DistanceFade.h"
#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/LineUpdater.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;
using VectorLines::DistanceFade;
using VectorLines::LineRegistry;

class DistanceFadeTest : public VectorLinesTest {
protected:
    void SetUp() override {
        VectorLinesTest::SetUp();
        MakeMainCamera(Vector3(0, 0, 0));
        Polyline::UseSceneCamera();
    }
    // A white line faded from an object at the squared distance from the camera.
    ScriptRef<DistanceFade> Faded(float distanceSq, ScriptRef<Polyline>& line, bool visibility = false) {
        line = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {1});
        ScriptRef<OrvexEngine::GameObject> holder = MakeObject("faded");
        holder->get_transform()->set_position(Vector3(std::sqrt(distanceSq), 0, 0));
        ScriptRef<DistanceFade> fade = holder->AddComponent<DistanceFade>();
        fade->Bind(line, visibility);
        return fade;
    }
};

TEST_F(DistanceFadeTest, TheLevelAndColourFollowTheSquaredDistance) {
    const struct { float distanceSq, factor; int32_t level; } cases[] = {{200, 1, 32}, {375, 0.5f, 16}, {600, 0, 0}};
    for (const auto& c : cases) {
        ScriptRef<Polyline> line;
        ScriptRef<DistanceFade> fade = Faded(c.distanceSq, line);
        const int32_t index = fade->GetHandle()->index;
        EXPECT_NEAR(LineRegistry::FadeFactor(Vector3(std::sqrt(c.distanceSq), 0, 0)), c.factor, 1e-5);
        EXPECT_EQ(LineRegistry::fadingLevels->get_Item(index), c.level) << c.distanceSq;
        // Halfway to the clear fade colour, the alpha halves too.
        const Color painted = (*line->meshColors)[0];
        EXPECT_NEAR(painted.r, c.factor, 1e-5);
        EXPECT_NEAR(painted.a, c.factor, 1e-5);
    }
    EXPECT_TRUE(Polyline::updater->IsInvoking("RunFadePass"_s));
}

TEST_F(DistanceFadeTest, ALineIsRepaintedOnlyWhenItsLevelChanges) {
    ScriptRef<Polyline> line;
    ScriptRef<DistanceFade> fade = Faded(375, line);
    const int32_t index = fade->GetHandle()->index;
    line->Paint(Color(0, 1, 0, 1));
    // A factor of 0.51 keeps level 16.
    fade->get_transform()->set_position(Vector3(std::sqrt(372.5f), 0, 0));
    LineRegistry::FadeOne(index);
    EXPECT_EQ((*line->meshColors)[0].g, 1);
    fade->get_transform()->set_position(Vector3(std::sqrt(300.0f), 0, 0));
    LineRegistry::FadeOne(index);
    EXPECT_NEAR((*line->meshColors)[0].g, 0.8f, 1e-5);
    EXPECT_EQ(LineRegistry::fadingLevels->get_Item(index), 25);
}

TEST_F(DistanceFadeTest, AHiddenLineIsLeftAloneUntilItsObjectIsSeenAgain) {
    ScriptRef<Polyline> line;
    ScriptRef<DistanceFade> fade = Faded(200, line, true);
    const int32_t index = fade->GetHandle()->index;
    fade->SendMessage("OnBecameInvisible"_s);
    EXPECT_FALSE(line->IsVisible());
    fade->get_transform()->set_position(Vector3(30, 0, 0));
    LineRegistry::FadePass();
    EXPECT_EQ(LineRegistry::fadingLevels->get_Item(index), 32);
    EXPECT_EQ((*line->meshColors)[0].a, 1);
    fade->SendMessage("OnBecameVisible"_s);
    EXPECT_TRUE(line->IsVisible());
    // Still hidden when it repainted, so the level stays forced for the next pass.
    EXPECT_EQ(LineRegistry::fadingLevels->get_Item(index), -1);
    LineRegistry::FadePass();
    EXPECT_EQ(LineRegistry::fadingLevels->get_Item(index), 0);
    EXPECT_EQ((*line->meshColors)[0].a, 0);
}

TEST_F(DistanceFadeTest, TheComponentDiscardsItsLineOnlyWhenItControlsItsVisibility) {
    ScriptRef<Polyline> kept, owned;
    ScriptRef<DistanceFade> plain = Faded(200, kept);
    ScriptRef<DistanceFade> controlling = Faded(200, owned, true);
    const ScriptRef<OrvexEngine::GameObject> ownedHost = owned->hostObject;
    OrvexEngine::Object::DestroyImmediate(plain);
    EXPECT_EQ(LineRegistry::fadingCount, 1);
    EXPECT_EQ(controlling->GetHandle()->index, 0);
    OrvexEngine::Object::DestroyImmediate(controlling);
    EXPECT_EQ(LineRegistry::fadingCount, 0);
    RunFrame();
    EXPECT_TRUE(OrvexEngine::IsLiveReference(kept->hostObject));
    EXPECT_FALSE(OrvexEngine::IsLiveReference(ownedHost));
    OrvexTest::LogCapture log;
    LineRegistry::UnregisterFading(0);
    EXPECT_EQ(log.Get().size(), 1u);
}

// On an object never active the component is never awakened and gets no destroyed message: its
// entry outlived it and the line it owned stayed on the screen. Destroyed, it leaves like the others.
TEST_F(DistanceFadeTest, AComponentOnAnObjectNeverActiveLeavesWithIt) {
    for (const bool visibility : {false, true}) {
        SCOPED_TRACE(visibility ? "controls visibility" : "plain");
        const ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {1});
        const ScriptRef<OrvexEngine::GameObject> host = line->hostObject;
        const ScriptRef<OrvexEngine::GameObject> holder = MakeObject("inactive");
        holder->SetActive(false);
        holder->AddComponent<DistanceFade>()->Bind(line, visibility);
        ScriptRef<Polyline> kept;
        const ScriptRef<DistanceFade> other = Faded(200, kept);
        RunFrame();
        OrvexTest::LogCapture log;
        OrvexEngine::Object::Destroy(holder);
        // Fading lines alone are met only by the repeating pass.
        RunFrame(30);
        EXPECT_EQ(LineRegistry::fadingCount, 1);
        EXPECT_EQ(other->GetHandle()->index, 0);
        EXPECT_EQ(OrvexEngine::IsLiveReference(host), !visibility);
        EXPECT_TRUE(log.Get().empty());
        OrvexEngine::Object::DestroyImmediate(other);
    }
}

// Visibility handed to the component after a plain bind, or before any bind: the component held
// no line, and each time its object was seen or hidden it raised a null reference. It now shows,
// hides and owns the line it was bound to, and before a bind there is nothing to hide.
TEST_F(DistanceFadeTest, VisibilityHandedOverLaterReachesTheBoundLineAndBeforeABindNothing) {
    ScriptRef<Polyline> line;
    const ScriptRef<DistanceFade> fade = Faded(200, line);
    const ScriptRef<OrvexEngine::GameObject> host = line->hostObject;
    const ScriptRef<DistanceFade> unbound = MakeObject("unbound")->AddComponent<DistanceFade>();
    OrvexTest::ConsoleCapture console;
    for (const ScriptRef<DistanceFade>& component : {fade, unbound}) {
        component->SetControlsVisibility(true);
        component->SendMessage("OnBecameInvisible"_s);
    }
    EXPECT_FALSE(line->IsVisible());
    fade->SendMessage("OnBecameVisible"_s);
    EXPECT_TRUE(line->IsVisible());
    EXPECT_EQ(console.Text(), "");
    OrvexEngine::Object::DestroyImmediate(fade);
    OrvexEngine::Object::DestroyImmediate(unbound);
    RunFrame();
    EXPECT_FALSE(OrvexEngine::IsLiveReference(host));
    EXPECT_EQ(LineRegistry::fadingCount, 0);
}

TEST_F(DistanceFadeTest, TheRepeatingPassRecoloursAsTheObjectMoves) {
    ScriptRef<Polyline> line;
    ScriptRef<DistanceFade> fade = Faded(200, line);
    fade->get_transform()->set_position(Vector3(30, 0, 0));
    for (int frame = 0; frame < 4; ++frame) RunFrame(6);
    EXPECT_EQ((*line->meshColors)[0].a, 0);
}

// A component that does not own its line keeps fading it after another owner discarded it: the
// pass leaves that line alone and goes on to the lines after it.
TEST_F(DistanceFadeTest, TheRepeatingPassLeavesALineDiscardedElsewhereAndFadesTheOthers) {
    ScriptRef<Polyline> gone, kept;
    ScriptRef<DistanceFade> first = Faded(200, gone);
    ScriptRef<DistanceFade> second = Faded(200, kept);
    ScriptRef<Polyline> discarded = gone;
    Polyline::Discard(discarded);
    RunFrame();
    first->get_transform()->set_position(Vector3(30, 0, 0));
    second->get_transform()->set_position(Vector3(30, 0, 0));
    EXPECT_NO_THROW(LineRegistry::FadePass());
    EXPECT_EQ((*kept->meshColors)[0].a, 0);
    EXPECT_FALSE(Polyline::failed);
}

// A script may register any transform for fading: one destroyed later is passed by, instead of
// failing the pass at its entry every time, before the entries after it.
TEST_F(DistanceFadeTest, TheRepeatingPassPassesByAMeasuredObjectThatIsGoneAndFadesTheOthers) {
    ScriptRef<Polyline> measuredGone = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {1});
    ScriptRef<OrvexEngine::GameObject> holder = MakeObject("measured");
    LineRegistry::RegisterFading(holder->get_transform(), measuredGone, Color(1, 1, 1, 1), New<VectorLines::IndexHandle>());
    ScriptRef<Polyline> kept;
    ScriptRef<DistanceFade> fade = Faded(200, kept);
    OrvexEngine::Object::DestroyImmediate(holder);
    fade->get_transform()->set_position(Vector3(30, 0, 0));
    EXPECT_NO_THROW(LineRegistry::FadePass());
    EXPECT_EQ((*kept->meshColors)[0].a, 0);
}

// A second bind lets go of the first entry: it outlived the component, kept repainting the first
// line for good, and a line the first bind owned was never discarded.
TEST_F(DistanceFadeTest, BindingAgainReleasesTheFirstEntryAndTheLineItOwned) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        ScriptRef<Polyline> first, second;
        ScriptRef<DistanceFade> fade = Faded(200, first, owned);
        const ScriptRef<OrvexEngine::GameObject> firstHost = first->hostObject;
        second = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {1});
        fade->Bind(second, false);
        EXPECT_EQ(LineRegistry::fadingCount, 1);
        EXPECT_EQ(fade->GetHandle()->index, 0);
        fade->get_transform()->set_position(Vector3(30, 0, 0));
        LineRegistry::FadePass();
        EXPECT_EQ((*second->meshColors)[0].a, 0);
        if (!owned) {
            EXPECT_EQ((*first->meshColors)[0].a, 1);
        }
        // Hidden and destroyed, the component reaches only its second line, which it does not own.
        fade->SendMessage("OnBecameInvisible"_s);
        EXPECT_TRUE(second->IsVisible());
        OrvexEngine::Object::DestroyImmediate(fade);
        EXPECT_EQ(LineRegistry::fadingCount, 0);
        RunFrame();
        EXPECT_EQ(OrvexEngine::IsLiveReference(firstHost), !owned);
        EXPECT_TRUE(OrvexEngine::IsLiveReference(second->hostObject));
    }
}

}}  // namespace ::ORVEX_FILE_ID
