// The registry's lists and handles, point bounds and shared bounds meshes, and the components
// that tie lines to objects and to their visibility.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/DistanceFade.h"
#include "Managed/VectorLines/FixedShowWhenVisible.h"
#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/LineUpdater.h"
#include "Managed/VectorLines/ShowWhenVisible.h"
#include "Managed/VectorLines/TransformLink.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;
using OrvexEngine::IsLiveReference;
using VectorLines::IndexHandle;
using VectorLines::LineRegistry;

class LineRegistryTest : public VectorLinesTest {
protected:
    void SetUp() override {
        VectorLinesTest::SetUp();
        MakeMainCamera(Vector3(0, 0, -10));
        Polyline::UseSceneCamera();
    }
    ScriptRef<Polyline> Line() { return SpaceLine({Vector3(-1, 0, 0), Vector3(1, 0, 0)}, LineKind::Strip, {2}); }
};

TEST_F(LineRegistryTest, HandlesFollowTheirEntriesAsEarlierOnesLeave) {
    ScriptRef<IndexHandle> handles[3];
    for (ScriptRef<IndexHandle>& handle : handles) LineRegistry::RegisterCameraDriven(Line(), handle);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(handles[i]->index, i);
    LineRegistry::UnregisterCameraDriven(0);
    EXPECT_EQ(handles[1]->index, 0);
    EXPECT_EQ(handles[2]->index, 1);
    EXPECT_EQ(LineRegistry::CameraDrivenCount(), 2);
    EXPECT_TRUE(Polyline::updater->get_enabled());
    LineRegistry::UnregisterCameraDriven(1);
    LineRegistry::UnregisterCameraDriven(0);
    EXPECT_FALSE(Polyline::updater->get_enabled());
}

TEST_F(LineRegistryTest, UnregisteringPastTheEndLogsAndKeepsTheList) {
    ScriptRef<IndexHandle> first, second;
    LineRegistry::RegisterAnchored(MakeObject("a")->get_transform(), Line(), first);
    LineRegistry::RegisterAnchored(MakeObject("b")->get_transform(), Line(), second);
    OrvexTest::LogCapture log;
    LineRegistry::UnregisterAnchored(5);
    LineRegistry::UnregisterCameraDriven(0);
    EXPECT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(LineRegistry::AnchoredCount(), 2);
    EXPECT_EQ(LineRegistry::anchoredLines->get_Count(), 2);
    EXPECT_EQ(second->index, 1);
    EXPECT_FALSE(Polyline::failed);
}

// An index below 0 is as far out of range as one past the end: taking it lowered every handle
// before the removal failed, so the remaining unregistrations removed their neighbours' lines.
TEST_F(LineRegistryTest, UnregisteringBelowZeroLogsAndKeepsEveryList) {
    ScriptRef<IndexHandle> driven[2], anchored[2];
    for (ScriptRef<IndexHandle>& handle : driven) LineRegistry::RegisterCameraDriven(Line(), handle);
    for (ScriptRef<IndexHandle>& handle : anchored) LineRegistry::RegisterAnchored(MakeObject("a")->get_transform(), Line(), handle);
    auto fading = New<IndexHandle>(0);
    LineRegistry::RegisterFading(MakeObject("f")->get_transform(), Line(), OrvexEngine::Color::get_white(), fading);
    OrvexTest::LogCapture log;
    LineRegistry::UnregisterCameraDriven(-1);
    LineRegistry::UnregisterAnchored(-1);
    LineRegistry::UnregisterFading(-1);
    EXPECT_EQ(log.Get().size(), 3u);
    EXPECT_EQ(LineRegistry::CameraDrivenCount(), 2);
    EXPECT_EQ(LineRegistry::AnchoredCount(), 2);
    EXPECT_EQ(LineRegistry::fadingCount, 1);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(driven[i]->index, i);
        EXPECT_EQ(anchored[i]->index, i);
    }
    EXPECT_EQ(fading->index, 0);
    EXPECT_FALSE(Polyline::failed);
}

TEST_F(LineRegistryTest, PointBoundsSpanThePointsAndAFlatLineHasNone) {
    auto points = ScriptArrayOf<Vector3>::Create(2);
    (*points)[0] = Vector3(5, 0, 0);
    (*points)[1] = Vector3(3, 0, 0);
    const OrvexEngine::Bounds box = LineRegistry::PointBounds(points);
    EXPECT_EQ(box.get_min().x, 3);
    EXPECT_EQ(box.get_max().x, 5);
    OrvexTest::LogCapture log;
    const OrvexEngine::Bounds none = LineRegistry::PointBounds(FlatLine({Vector2(0, 0), Vector2(1, 1)}, LineKind::Strip, {1}));
    EXPECT_EQ(none.get_extents().x, 0);
    EXPECT_EQ(log.Get().size(), 1u);
    EXPECT_FALSE(Polyline::failed);
}

TEST_F(LineRegistryTest, LinesWhoseHostsShareANameShareOneBoundsMesh) {
    ScriptRef<OrvexEngine::GameObject> a = MakeObject("a"), b = MakeObject("b");
    ScriptRef<Polyline> wide = SpaceLine({Vector3(-4, 0, 0), Vector3(4, 2, 0)}, LineKind::Strip, {1});
    ScriptRef<Polyline> narrow = SpaceLine({Vector3(0, 0, 0), Vector3(1, 0, 0)}, LineKind::Strip, {1});
    LineRegistry::AttachBoundsMesh(a, wide);
    LineRegistry::AttachBoundsMesh(b, narrow);
    const ScriptRef<OrvexEngine::Mesh> shared = a->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh();
    EXPECT_EQ(b->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh().Object(), shared.Object());
    EXPECT_TRUE(a->get_renderer()->get_enabled());
    EXPECT_EQ(shared->get_name()->ToUtf8(), "space line bounds");
    const auto corners = shared->get_vertices();
    ASSERT_EQ(corners->GetLength(), 8);
    EXPECT_EQ((*corners)[0].x, -4);
    EXPECT_EQ((*corners)[0].y, 2);
    EXPECT_EQ((*corners)[7].x, 4);
    EXPECT_EQ((*corners)[7].y, 0);
    EXPECT_EQ(shared->get_triangles()->GetLength(), 0);
}

// A script that destroys the mesh it finds on an object it is done with took the shared bounds away
// from every later object of that name: its renderer had no bounds, so its line was never seen.
TEST_F(LineRegistryTest, ABoundsMeshDestroyedByAScriptIsMadeAgainForTheNextObject) {
    const ScriptRef<OrvexEngine::GameObject> first = MakeObject("first");
    LineRegistry::AttachBoundsMesh(first, Line());
    OrvexEngine::Object::DestroyImmediate(first->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh());
    const ScriptRef<OrvexEngine::GameObject> second = MakeObject("second"), third = MakeObject("third");
    LineRegistry::AttachBoundsMesh(second, Line());
    LineRegistry::AttachBoundsMesh(third, Line());
    const ScriptRef<OrvexEngine::Mesh> remade = second->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh();
    ASSERT_TRUE(IsLiveReference(remade));
    EXPECT_EQ(remade->get_vertices()->GetLength(), 8);
    EXPECT_EQ(remade->get_name()->ToUtf8(), "space line bounds");
    EXPECT_EQ(third->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh().Object(), remade.Object());
}

// A line of no points spanned the inverted box from the largest float to its negation, whose
// size overflowed: its bounds mesh held infinite corners and its renderer's bounds no number.
TEST_F(LineRegistryTest, ALineOfNoPointsHasTheZeroBoxAndFiniteBoundsCorners) {
    const OrvexEngine::Bounds none = LineRegistry::PointBounds(ScriptArrayOf<Vector3>::Create(0));
    EXPECT_TRUE(none.get_center() == Vector3(0, 0, 0));
    EXPECT_TRUE(none.get_extents() == Vector3(0, 0, 0));
    ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
    LineRegistry::AttachBoundsMesh(holder, SpaceLine({}, LineKind::Strip, {1}));
    const auto corners = holder->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh()->get_vertices();
    ASSERT_EQ(corners->GetLength(), 8);
    for (int32_t i = 0; i < 8; ++i) EXPECT_TRUE((*corners)[i] == Vector3(0, 0, 0)) << i;
}

TEST_F(LineRegistryTest, ALinkedLineFollowsItsObjectAndGoesWithIt) {
    ScriptRef<Polyline> line = Line();
    ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
    ScriptRef<VectorLines::TransformLink> link = holder->AddComponent<VectorLines::TransformLink>();
    link->Bind(line);
    EXPECT_EQ(link->GetHandle()->index, 0);
    // Drawn at once, on the overlay where the points project.
    EXPECT_NEAR(Vertex(line, 0).x, mainCamera->WorldToScreenPoint(Vector3(-1, 0, 0)).x, 1e-3);
    holder->get_transform()->set_position(Vector3(2, 0, 0));
    RunFrame();
    EXPECT_NEAR(Vertex(line, 0).x, mainCamera->WorldToScreenPoint(Vector3(1, 0, 0)).x, 1e-3);
    const ScriptRef<OrvexEngine::GameObject> host = line->hostObject;
    OrvexEngine::Object::DestroyImmediate(link);
    EXPECT_EQ(LineRegistry::AnchoredCount(), 0);
    RunFrame();
    EXPECT_FALSE(IsLiveReference(host));
}

TEST_F(LineRegistryTest, AShownWhenVisibleLineHidesAndShowsWithItsObjectAndUnregistersOnce) {
    ScriptRef<IndexHandle> before;
    LineRegistry::RegisterAnchored(MakeObject("earlier")->get_transform(), Line(), before);
    ScriptRef<Polyline> line = Line();
    ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
    ScriptRef<VectorLines::ShowWhenVisible> shown = holder->AddComponent<VectorLines::ShowWhenVisible>();
    shown->Bind(line, true);
    EXPECT_EQ(shown->GetHandle()->index, 1);
    EXPECT_TRUE(IsLiveReference(holder->get_renderer()));
    shown->SendMessage("OnBecameInvisible"_s);
    EXPECT_FALSE(line->IsVisible());
    shown->SendMessage("OnBecameVisible"_s);
    EXPECT_TRUE(line->IsVisible());
    EXPECT_NE(Vertex(line, 0).x, 0);
    // The destroyed handler run twice unregisters only its own entry.
    shown->SendMessage("OnDestroy"_s);
    OrvexEngine::Object::DestroyImmediate(shown);
    EXPECT_EQ(LineRegistry::AnchoredCount(), 1);
    EXPECT_EQ(before->index, 0);
}

// A component added to a seen object but not yet bound has no line to show or hide.
TEST_F(LineRegistryTest, AVisibilityComponentNotYetBoundIgnoresItsObjectBeingSeenOrHidden) {
    ScriptRef<OrvexEngine::GameObject> holder = MakeObject("unbound");
    holder->AddComponent<VectorLines::ShowWhenVisible>();
    holder->AddComponent<VectorLines::FixedShowWhenVisible>();
    OrvexTest::ConsoleCapture console;
    for (const char* message : {"OnBecameVisible", "OnBecameInvisible"}) holder->SendMessage(ScriptString::FromUtf8(message));
    EXPECT_EQ(console.Text(), "");
}

TEST_F(LineRegistryTest, AFixedLineIsBakedIntoTheWorldAndHiddenWhenNoCameraSawItsObject) {
    ScriptRef<Polyline> line = Line();
    ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
    holder->get_transform()->set_position(Vector3(0, 3, 0));
    ScriptRef<VectorLines::FixedShowWhenVisible> fixed = holder->AddComponent<VectorLines::FixedShowWhenVisible>();
    fixed->Bind(line, true);
    EXPECT_EQ((*line->spacePoints)[0].y, 3);
    EXPECT_EQ(LineRegistry::CameraDrivenCount(), 1);
    // The bounds mesh was made from the local points, in the object's space.
    EXPECT_EQ((*holder->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh()->get_vertices())[0].y, 0);
    holder->get_transform()->set_position(Vector3(0, 9, 0));
    RunFrame();
    EXPECT_EQ((*line->spacePoints)[0].y, 3);
    RunFrame();
    EXPECT_FALSE(line->IsVisible());
}

// Bound again to the line it had baked, a fixed component moved it by its transform once more; a
// line without 3-D points raised after the earlier line was let go and the bounds were attached.
// The baked points stay where they are, and the flat line is refused with the earlier one kept.
TEST_F(LineRegistryTest, AFixedLineBoundAgainStaysInPlaceAndAFlatLineIsRefusedWithTheEarlierOneKept) {
    const ScriptRef<Polyline> line = Line();
    const ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
    holder->get_transform()->set_position(Vector3(0, 3, 0));
    const auto fixed = holder->AddComponent<VectorLines::FixedShowWhenVisible>();
    fixed->Bind(line, false);
    fixed->Bind(line, false);
    EXPECT_EQ((*line->spacePoints)[0].y, 3);
    // New local points given to the line are baked again.
    line->spacePoints = ScriptArrayOf<Vector3>::Create(2);
    fixed->Bind(line, false);
    EXPECT_EQ((*line->spacePoints)[1].y, 3);

    const ScriptRef<Polyline> flat = FlatLine({Vector2(0, 0), Vector2(1, 1)}, LineKind::Strip, {1});
    const ScriptRef<OrvexEngine::GameObject> kept = line->hostObject;
    OrvexTest::LogCapture log;
    fixed->Bind(flat, true);
    RunFrame();
    EXPECT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(fixed->line.Get(), line.Get());
    EXPECT_TRUE(IsLiveReference(kept));
    EXPECT_EQ(LineRegistry::CameraDrivenCount(), 1);
    EXPECT_FALSE(IsLiveReference(holder->GetComponent<OrvexEngine::MeshFilter>()));
    EXPECT_FALSE(Polyline::failed);
}

// A component bound a second time lets go of its first entry and of the first line it owned: that
// entry outlived the component, and its line, discarded with nothing to draw into, was redrawn
// every frame, which reported the line's missing mesh and stopped every line from drawing.
TEST_F(LineRegistryTest, AComponentBoundTwiceKeepsOnlyItsLastLineAndLeavesNothingBehind) {
    for (const int kind : {0, 1, 2})
        for (const bool sameLine : {false, true}) {
            SCOPED_TRACE(testing::Message() << "component " << kind << (sameLine ? ", the same line" : ", another line"));
            Polyline::failed = false;
            const ScriptRef<Polyline> first = Line();
            const ScriptRef<Polyline> second = sameLine ? first : Line();
            const ScriptRef<OrvexEngine::GameObject> firstHost = first->hostObject;
            const ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
            ScriptRef<VectorLines::LineBinding> binding;
            for (const ScriptRef<Polyline>& line : {first, second}) {
                if (kind == 0) {
                    if (!binding) binding = holder->AddComponent<VectorLines::ShowWhenVisible>();
                    script_cast<VectorLines::ShowWhenVisible>(binding)->Bind(line, true);
                } else if (kind == 1) {
                    if (!binding) binding = holder->AddComponent<VectorLines::TransformLink>();
                    script_cast<VectorLines::TransformLink>(binding)->Bind(line);
                } else {
                    if (!binding) binding = holder->AddComponent<VectorLines::FixedShowWhenVisible>();
                    script_cast<VectorLines::FixedShowWhenVisible>(binding)->Bind(line, true);
                }
            }
            EXPECT_EQ(LineRegistry::AnchoredCount() + LineRegistry::CameraDrivenCount(), 1);
            EXPECT_EQ(binding->GetHandle()->index, 0);
            RunFrame();
            EXPECT_EQ(IsLiveReference(firstHost), sameLine);
            OrvexTest::LogCapture log;
            OrvexEngine::Object::DestroyImmediate(holder);
            RunFrame();
            EXPECT_EQ(LineRegistry::AnchoredCount() + LineRegistry::CameraDrivenCount(), 0);
            EXPECT_TRUE(log.Get().empty());
            EXPECT_FALSE(Polyline::failed);
        }
}

// A component's line discarded by a script or by the updater's timed discard, with the component
// still there: its entry has nothing to draw into, and redrawing it reported the missing mesh, which
// stopped every line from drawing. The redraws pass it by, the other lines follow their objects, and
// the component still leaves cleanly.
TEST_F(LineRegistryTest, AComponentsLineDiscardedElsewhereIsPassedByAndTheOtherLinesStillDraw) {
    for (const int kind : {0, 1, 2})
        for (const bool timed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "component " << kind << (timed ? ", timed discard" : ", discarded by a script"));
            Polyline::failed = false;
            const ScriptRef<Polyline> gone = Line();
            const ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
            if (kind == 0) holder->AddComponent<VectorLines::ShowWhenVisible>()->Bind(gone, false);
            else if (kind == 1) holder->AddComponent<VectorLines::TransformLink>()->Bind(gone);
            else holder->AddComponent<VectorLines::FixedShowWhenVisible>()->Bind(gone, true);
            const ScriptRef<Polyline> kept = Line();
            const ScriptRef<OrvexEngine::GameObject> follower = MakeObject("follower");
            follower->AddComponent<VectorLines::TransformLink>()->Bind(kept);
            RunFrame(2);
            // The fixed line's object is never seen: shown by hand, its line is drawn with the camera.
            gone->SetVisible(true);
            ScriptRef<Polyline> discarded = gone;
            if (timed) Polyline::updater->DiscardAfter(discarded, 0.01f);
            else Polyline::Discard(discarded);
            OrvexTest::LogCapture log;
            for (int frame = 0; frame < 3; ++frame) {
                // Camera-driven lines are redrawn when the scene camera moves.
                mainCamera->get_transform()->set_position(Vector3(0, 0, -10.0f - float(frame)));
                RunFrame();
            }
            follower->get_transform()->set_position(Vector3(2, 0, 0));
            RunFrame();
            EXPECT_NEAR(Vertex(kept, 0).x, mainCamera->WorldToScreenPoint(Vector3(1, 0, 0)).x, 1e-3);
            OrvexEngine::Object::DestroyImmediate(holder);
            OrvexEngine::Object::DestroyImmediate(follower);
            RunFrame();
            EXPECT_EQ(LineRegistry::AnchoredCount() + LineRegistry::CameraDrivenCount(), 0);
            EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
            EXPECT_FALSE(Polyline::failed);
            mainCamera->get_transform()->set_position(Vector3(0, 0, -10));
        }
}

// A component on an object never active is never awakened, so the engine sends it no destroyed
// message: its entry outlived it, the line drawn at its unanchored points. Destroyed with its object,
// or alone, it still leaves its entry and discards its line; one whose object came alive meanwhile
// leaves through the message, once.
TEST_F(LineRegistryTest, AComponentOnAnObjectNeverActiveLeavesWithItWhenDestroyed) {
    for (const int kind : {0, 1, 2})
        for (const int way : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "component " << kind << ", way " << way);
            Polyline::failed = false;
            const ScriptRef<Polyline> gone = Line();
            const ScriptRef<OrvexEngine::GameObject> goneHost = gone->hostObject;
            const ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
            holder->SetActive(false);
            ScriptRef<VectorLines::LineBinding> binding;
            if (kind == 0) binding = holder->AddComponent<VectorLines::ShowWhenVisible>();
            else if (kind == 1) binding = holder->AddComponent<VectorLines::TransformLink>();
            else binding = holder->AddComponent<VectorLines::FixedShowWhenVisible>();
            if (kind == 0) script_cast<VectorLines::ShowWhenVisible>(binding)->Bind(gone, false);
            else if (kind == 1) script_cast<VectorLines::TransformLink>(binding)->Bind(gone);
            else script_cast<VectorLines::FixedShowWhenVisible>(binding)->Bind(gone, false);
            const ScriptRef<Polyline> kept = Line();
            const ScriptRef<OrvexEngine::GameObject> follower = MakeObject("follower");
            const auto link = follower->AddComponent<VectorLines::TransformLink>();
            link->Bind(kept);
            RunFrame();
            if (way == 2) holder->SetActive(true);
            RunFrame();
            OrvexTest::LogCapture log;
            if (way == 1) OrvexEngine::Object::Destroy(binding);
            else OrvexEngine::Object::Destroy(holder);
            RunFrame(2);
            EXPECT_EQ(LineRegistry::AnchoredCount() + LineRegistry::CameraDrivenCount(), 1);
            EXPECT_EQ(link->GetHandle()->index, 0);
            EXPECT_FALSE(IsLiveReference(goneHost));
            follower->get_transform()->set_position(Vector3(2, 0, 0));
            RunFrame();
            EXPECT_NEAR(Vertex(kept, 0).x, mainCamera->WorldToScreenPoint(Vector3(1, 0, 0)).x, 1e-3);
            OrvexEngine::Object::DestroyImmediate(follower);
            if (way == 1) OrvexEngine::Object::DestroyImmediate(holder);
            RunFrame();
            EXPECT_EQ(LineRegistry::AnchoredCount() + LineRegistry::CameraDrivenCount(), 0);
            EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
            EXPECT_FALSE(Polyline::failed);
        }
}

// A line whose object lost its renderer to a script still takes its shown flag: switching that
// renderer raised a null reference, out of the visibility messages and the caller's update.
TEST_F(LineRegistryTest, AVisibilityComponentsLineWhoseObjectLostItsRendererIsShownAndHiddenWithoutRaising) {
    for (const bool fixedLine : {false, true}) {
        SCOPED_TRACE(fixedLine ? "fixed" : "shown when visible");
        const ScriptRef<Polyline> line = Line();
        const ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
        if (fixedLine) holder->AddComponent<VectorLines::FixedShowWhenVisible>()->Bind(line, true);
        else holder->AddComponent<VectorLines::ShowWhenVisible>()->Bind(line, true);
        OrvexEngine::Object::DestroyImmediate(line->hostObject->get_renderer());
        OrvexTest::LogCapture log;
        OrvexTest::ConsoleCapture console;
        holder->SendMessage("OnBecameInvisible"_s);
        EXPECT_FALSE(line->IsVisible());
        holder->SendMessage("OnBecameVisible"_s);
        EXPECT_TRUE(line->IsVisible());
        EXPECT_TRUE(log.Get().empty());
        EXPECT_EQ(console.Text(), "");
        EXPECT_FALSE(Polyline::failed);
        OrvexEngine::Object::DestroyImmediate(holder);
    }
}

// No line, given to a registry or to a component's bind, is refused with a null reference before
// anything changes: registered, its entry raised in every redraw or fade pass, before the entries
// after it, and a component bound again let go of the line it had.
TEST_F(LineRegistryTest, NoLineIsRefusedBeforeAnythingChanges) {
    const auto raises = [](auto&& call) {
        try {
            call();
        } catch (const ScriptException&) {
            return true;
        }
        return false;
    };
    const ScriptRef<Polyline> none;
    ScriptRef<IndexHandle> handle;
    const ScriptRef<OrvexEngine::Transform> place = MakeObject("place")->get_transform();
    EXPECT_TRUE(raises([&] { LineRegistry::RegisterAnchored(place, none, handle); }));
    EXPECT_TRUE(raises([&] { LineRegistry::RegisterCameraDriven(none, handle); }));
    EXPECT_TRUE(raises([&] { LineRegistry::RegisterFading(place, none, Color(1, 1, 1, 1), New<IndexHandle>()); }));
    // Nor is a fading line without a handle: its entry was half added, and each later one paired
    // with the handle and colour of the entry before it.
    EXPECT_TRUE(raises([&] { LineRegistry::RegisterFading(place, Line(), Color(1, 1, 1, 1), nullptr); }));
    EXPECT_EQ(LineRegistry::fadingLines ? LineRegistry::fadingLines->get_Count() : 0, 0);
    EXPECT_EQ(LineRegistry::AnchoredCount() + LineRegistry::CameraDrivenCount() + LineRegistry::fadingCount, 0);

    const ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
    const ScriptRef<Polyline> linked = Line(), shown = Line(), fixed = Line(), faded = Line();
    const auto link = holder->AddComponent<VectorLines::TransformLink>();
    const auto show = holder->AddComponent<VectorLines::ShowWhenVisible>();
    const auto fix = holder->AddComponent<VectorLines::FixedShowWhenVisible>();
    const auto fade = holder->AddComponent<VectorLines::DistanceFade>();
    link->Bind(linked);
    show->Bind(shown, false);
    fix->Bind(fixed, false);
    fade->Bind(faded, true);
    EXPECT_TRUE(raises([&] { link->Bind(none); }));
    EXPECT_TRUE(raises([&] { show->Bind(none, false); }));
    EXPECT_TRUE(raises([&] { fix->Bind(none, false); }));
    EXPECT_TRUE(raises([&] { fade->Bind(none, false); }));
    EXPECT_EQ(LineRegistry::AnchoredCount(), 2);
    EXPECT_EQ(LineRegistry::CameraDrivenCount(), 1);
    EXPECT_EQ(LineRegistry::fadingCount, 1);
    EXPECT_EQ(link->line.Get(), linked.Get());
    EXPECT_EQ(show->line.Get(), shown.Get());
    EXPECT_EQ(fix->line.Get(), fixed.Get());
    EXPECT_EQ(fade->line.Get(), faded.Get());
    EXPECT_NO_THROW(LineRegistry::RedrawAnchored());
    EXPECT_NO_THROW(LineRegistry::RedrawCameraDriven());
    EXPECT_NO_THROW(LineRegistry::FadePass());
    EXPECT_FALSE(Polyline::failed);
}

}}  // namespace ::ORVEX_FILE_ID
