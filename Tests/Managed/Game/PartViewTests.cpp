// The part views over an object whose named children carry renderers: three below a model child by
// path, two directly below the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/PartStateView.h"
#include "Managed/Game/PartView.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

class PartViewTest : public testing::Test {
protected:
    // Adding the component wakes it, and the views look for their parts at that moment, so the
    // children and renderers must exist before this call.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // The view's object with its parts in their order; `withoutRenderer` names the one part left bare.
    GameObject& MakeView(const std::string& withoutRenderer = "") {
        GameObject& view = scene.Make("view");
        GameObject& model = scene.MakeChild("Model", view);
        GameObject& frame = scene.MakeChild("Frame", model);
        // This order is the one the views must report. Frame is a part itself and also the parent
        // of Trim, so Trim is found one level deeper than Body.
        GameObject* parts[] = {&scene.MakeChild("Body", model), &frame, &scene.MakeChild("Trim", frame),
                               &scene.MakeChild(Names::kPartShadowChild, view), &scene.MakeChild(Names::kPartGlowChild, view)};
        // Renderers are kept in the order of the parts, so with none left out renderers[i] belongs
        // to part i. With a bare part the later ones move down by one.
        for (GameObject* part : parts)
            if (part->GetName() != withoutRenderer) renderers.push_back(Handle(*part)->AddComponent<OrvexEngine::MeshRenderer>());
        return view;
    }
    // Wraps the engine object in its script handle, through which components are added.
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }

    OrvexTest::BehaviourScene scene;
    std::vector<ScriptRef<OrvexEngine::MeshRenderer>> renderers;
};

TEST_F(PartViewTest, BothViewsFindTheFivePartsInOrderAndThePlainViewKeepsTheSecondAsCurrent) {
    ScriptRef<PartStateView> stateView = Add<PartStateView>(MakeView());
    // The second view goes on the same object as the first, so both are compared with one set of
    // renderers.
    ScriptRef<PartView> view = Add<PartView>(*ScriptingObjectToObject<GameObject>(stateView->get_gameObject().Object()));
    for (const ScriptRef<PartRenderers>& parts : {stateView->parts, view->parts}) {
        ASSERT_TRUE(parts);
        ASSERT_EQ(parts->GetLength(), kPartCount);
        for (int32_t i = 0; i < kPartCount; ++i) EXPECT_EQ(parts->Get(i).Get(), renderers[size_t(i)].Get()) << "part " << i;
    }
    // Index 1 is Frame, the second part.
    EXPECT_EQ(view->current.Get(), renderers[1].Get());
    EXPECT_TRUE(view->FindParts());
}

TEST_F(PartViewTest, AMissingPartOrRendererLogsAnErrorAndReportsFalse) {
    // Covers a child of the model, a deeper one and a direct child of the view. A name must equal
    // the child's in MakeView, or no part is left bare.
    for (const char* bare : {"Body", "Trim", "Glow"}) {
        // The capture starts before the view is added, because the failed search on awakening logs
        // the one error counted below.
        OrvexTest::LogCapture log;
        ScriptRef<PartView> view = Add<PartView>(MakeView(bare));
        EXPECT_FALSE(view->parts) << bare;
        EXPECT_FALSE(view->current) << bare;
        ASSERT_EQ(log.Get().size(), 1u) << bare;
        EXPECT_NE(log.Get()[0].message.find(bare), std::string::npos) << log.Get()[0].message;
        // Comes after the log checks, since a repeated search logs its error again.
        EXPECT_FALSE(view->FindParts());
        // Drops the handles of this round's view, so the list does not grow from round to round.
        renderers.clear();
    }
    GameObject& lone = scene.Make("lone");
    OrvexTest::LogCapture log;
    // With no children at all the search still logs one error per attempt, not one per missing
    // part.
    EXPECT_FALSE(Add<PartStateView>(lone)->FindParts());
    EXPECT_EQ(log.Get().size(), 2u);   // once on awakening, once asked again
}

TEST_F(PartViewTest, TheStateTakesEachSetValueAndTheResetReturnsItToNone) {
    ScriptRef<PartStateView> view = Add<PartStateView>(MakeView());
    EXPECT_EQ(view->state, 0);
    // The steps go out of order and reset twice in a row: a set value does not depend on the one
    // before, a reset from 0 stays at 0, and a state can be set again after it.
    struct Step { void (PartStateView::*set)(); int32_t expected; } steps[] = {
        {&PartStateView::SetState2, 2}, {&PartStateView::SetState1, 1}, {&PartStateView::SetState3, 3},
        {&PartStateView::ResetState, 0}, {&PartStateView::ResetState, 0}, {&PartStateView::SetState3, 3}};
    for (const Step& step : steps) {
        ((*view).*step.set)();
        EXPECT_EQ(view->state, step.expected);
    }
}

}}  // namespace ::ORVEX_FILE_ID
