// The path preview in GUI calls as the event dispatch makes them, over a path registered by name.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/InputEvent.h"
#include "Managed/Game/PathPreview.h"
#include "Managed/Game/SceneMarker.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/NamedObjectRegistry.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Managed/OrvexEngine/GUIPassTest.h"
#include "Tests/Managed/Tween/GizmoRecorder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::PathPreview;
using OrvexEngine::Vector3;
using OrvexTest::ExpectNear;

// Holds a preview, a target and a registered path of four nodes. Tests change the preview's fields
// and then make single GUI calls, so each result follows from one event.
class PathPreviewTest : public OrvexTest::GUIPassTest {
protected:
    void SetUp() override {
        // The screen manager is global to the process, so it is created only if nothing has done
        // so yet. The size is set either way, because the slider coordinates used below are for a
        // 320 by 480 screen.
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(320, 480);
        GUIPassTest::SetUp();
        // The route stays inactive until its name and nodes are in place, so it never becomes
        // active half filled.
        GameObject& route = scene.Make("route", false);
        auto path = Add<Tween::NamedObjectRegistry>(route);
        path->pathName = ScriptString::FromUtf8("Approach");
        // Emptied first, so the path has exactly the four nodes below whatever a new list starts
        // with.
        path->nodes->Clear();
        for (Vector3 node : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 10, 0), Vector3(0, 10, 5)}) path->nodes->Add(node);
        route.Activate();
        preview = Add<PathPreview>(scene.Make("preview"));
        preview->pathName = ScriptString::FromUtf8("Approach");
        target = ScriptRef<OrvexEngine::Component>(Add<Game::SceneMarker>(scene.Make("ship")));
        preview->target = target;
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // One GUI call of the preview for an event of the type at the mouse position.
    void Call(uint32_t type, OrvexEngine::Vector2 mouse = {0, 0}) {
        Pass(type, mouse.x, mouse.y, [&] { preview->OnGUI(); });
        // A press can leave the slider holding the hot control, which would make it take the next
        // call's event too. Releasing it keeps the calls independent.
        GetGUIState().SetHotControl(0);
    }
    // The expected point comes from the tween library itself, sampled on the path found by name.
    static Vector3 OnPath(float at) { return Tween::TweenKit::SamplePath(Tween::NamedObjectRegistry::Find("Approach"_s), at); }

    OrvexTest::BehaviourScene scene;
    ScriptRef<PathPreview> preview;
    ScriptRef<OrvexEngine::Component> target;
};

TEST_F(PathPreviewTest, TheTargetStandsOnThePathAtThePositionAndLooksAlongIt) {
    for (float at : {0.0f, 0.3f, 0.7f, 1.0f}) {   // at the end it looks past the last point
        preview->position = at;
        Call(kInputEventRepaint);
        EXPECT_EQ(preview->position, at);
        const Vector3 placed = target->get_transform()->get_position();
        ExpectNear(placed, OnPath(at));
        // The target faces the point 0.05 further along. At position 1 that is a sample at 1.05,
        // beyond the end of the path.
        ExpectNear(target->get_transform()->get_forward(), (OnPath(at + 0.05f) - placed).get_normalized());
    }
}

TEST_F(PathPreviewTest, APressInTheSliderPicksThePositionAndAPressBesideItDoesNot) {
    // The slider spans x 23 to 227 and y 194 to 234; a new skin's thumb has no width.
    Call(kInputEventMouseDown, {23 + 0.75f * 204, 214});
    // The press is at x = 23 + 153 = 176. With no thumb width to allow for, the slider gives (176
    // - 23) / 204 = 0.75.
    EXPECT_NEAR(preview->position, 0.75f, 1e-4f);
    ExpectNear(target->get_transform()->get_position(), OnPath(preview->position));
    // This x lies within the slider and would give about 0.62, but y = 250 is below its lower edge
    // at 234, so the position must stay.
    Call(kInputEventMouseDown, {150, 250});
    EXPECT_NEAR(preview->position, 0.75f, 1e-4f);
}

TEST_F(PathPreviewTest, WithoutATargetOrAKnownPathOnlyTheSliderRuns) {
    // A position off the path, so any placement by the preview would show.
    target->get_transform()->set_position(Vector3(1, 2, 3));
    preview->position = 0.5f;
    preview->target = nullptr;
    Call(kInputEventRepaint);
    EXPECT_EQ(preview->position, 0.5f);

    preview->target = target;
    preview->pathName = ScriptString::FromUtf8("Nowhere");
    OrvexTest::LogCapture log;
    Call(kInputEventRepaint);
    EXPECT_EQ(log.Get().size(), 1u);   // the lookup's own line
    EXPECT_EQ(target->get_transform()->get_position(), Vector3(1, 2, 3));
}

TEST_F(PathPreviewTest, TheGizmoPassDrawsTheNamedPathAsTheTweenLibraryPreviewsIt) {
    TweenTests::GizmoRecorder gizmos;
    Tween::TweenKit::PreviewPath(Tween::NamedObjectRegistry::Find("Approach"_s));
    // Copied by value, because the recorder keeps a single shared list that is cleared before the
    // preview draws into it.
    const std::vector<TweenTests::GizmoRecorder::Line> expected = TweenTests::GizmoRecorder::Lines();
    // Without this, two empty drawings would count as equal.
    ASSERT_FALSE(expected.empty());
    TweenTests::GizmoRecorder::Lines().clear();
    preview->OnDrawGizmos();
    const std::vector<TweenTests::GizmoRecorder::Line>& drawn = TweenTests::GizmoRecorder::Lines();
    // Stops the test on a mismatch, since the loop indexes both lists by the same count.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].from, expected[i].from);
        EXPECT_EQ(drawn[i].to, expected[i].to);
    }
}

}}  // namespace ::ORVEX_FILE_ID
