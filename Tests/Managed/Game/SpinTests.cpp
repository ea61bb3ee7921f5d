// Spinning models in a behaviour scene with a ring of children: they join the ring at start and
// turn about their forward axis each frame.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/ChildList.h"
#include "Managed/Game/PlainSpin.h"
#include "Managed/Game/SpinParenting.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;
using OrvexTest::ExpectNear;

// The fixture puts a ring and spinners into one behaviour scene, and the tests step it by hand.
// The ring has to exist before the first RunFrame, in which a spinner looks for it and joins it; a
// later frame then shows the turning of the model.
class SpinTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // A spinner whose model is a child of its object, as the scenes build it.
    template <class T> ScriptRef<T> MakeSpinner(const char* name) {
        GameObject& object = scene.Make(name);
        GameObject& model = scene.MakeChild("model", object);
        ScriptRef<T> spinner = Add<T>(object);
        // The model is assigned after the component is added, so a spinner has it only from here
        // on, still ahead of the caller's first frame.
        spinner->model = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(model.GetTransformPtr()));
        return spinner;
    }
    // The ring's list holds plain components, so the spinner is converted before the lookup.
    static bool Holds(const ScriptRef<ChildList>& ring, const ScriptRef<SpinBase>& spinner) {
        return ring->Children->Contains(ScriptRef<OrvexEngine::Component>(spinner));
    }

    OrvexTest::BehaviourScene scene;
};

TEST_F(SpinTest, ASpinnerJoinsTheRingAtStartAndTurnsItsModelAboutItsForwardAxis) {
    ScriptRef<ChildList> ring = Add<ChildList>(scene.Make("ring"));
    ScriptRef<PlainSpin> spinner = MakeSpinner<PlainSpin>("spinner");
    // The speed is in degrees per second: a frame of 1/60 s would turn the model by 1.5 degrees.
    EXPECT_EQ(spinner->spinSpeed, 90.0f);
    scene.RunFrame();
    ASSERT_TRUE(Holds(ring, spinner));
    EXPECT_EQ(spinner->get_transform()->get_parent().Get(), ring->get_transform().Get());
    const Vector3 forward = spinner->model->get_forward();
    // Both axes are read after the first frame, which may already have turned the model. An up
    // axis of (-sin a, cos a) gives back the angle a through atan2, and the next frame's share is
    // added to it.
    const Vector3 up = spinner->model->get_up();
    scene.RunFrame();
    // About the forward axis (world z here) the up axis turns towards -x, by the frame's share.
    const float turned = std::atan2(-up.x, up.y) + spinner->spinSpeed * OrvexEngine::Time::get_deltaTime() * float(M_PI) / 180.0f;
    // Without a real turn the checks below would also pass for a model standing still.
    EXPECT_GT(turned, 0.0f);
    ExpectNear(spinner->model->get_forward(), forward);
    ExpectNear(spinner->model->get_up(), Vector3(-std::sin(turned), std::cos(turned), 0));
}

TEST_F(SpinTest, WithoutARingASpinnerWarnsAndStillTurns) {
    // Capture begins before the spinner is made, so a message from its creation would count
    // towards the single one expected.
    OrvexTest::LogCapture log;
    ScriptRef<PlainSpin> spinner = MakeSpinner<PlainSpin>("spinner");
    scene.RunFrame();
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_FALSE(spinner->get_transform()->get_parent());
    const Vector3 up = spinner->model->get_up();
    scene.RunFrame();
    EXPECT_NE(spinner->model->get_up(), up);
}

TEST_F(SpinTest, AParentingSpinnerHangsUnderTheRingTurnedHalfRoundBeforeJoiningIt) {
    GameObject& ringObject = scene.Make("ring");
    ScriptRef<ChildList> ring = Add<ChildList>(ringObject);
    // The tilted ring tells local from world rotation: a half turn kept in world space while
    // parenting would leave a local z other than 0.
    ring->get_transform()->set_rotation(Quaternion::Euler(0, 0, 30));
    ScriptRef<SpinParenting> spinner = MakeSpinner<SpinParenting>("hanging");
    scene.RunFrame();
    ASSERT_TRUE(Holds(ring, spinner));
    EXPECT_EQ(spinner->get_transform()->get_parent().Get(), ring->get_transform().Get());
    const Vector3 local = spinner->get_transform()->get_localEulerAngles();
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 180.0f, 1e-3f);
    EXPECT_NEAR(local.z, 0.0f, 1e-3f);
}

}}  // namespace ::ORVEX_FILE_ID
