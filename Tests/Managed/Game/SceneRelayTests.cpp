// Small scene behaviours: the button relays' class-wide events, the message relay, the curve
// animator and the currency button.
#include <gtest/gtest.h>

#include "Managed/Game/AppResetControls.h"
#include "Managed/Game/ButtonEventRelayA.h"
#include "Managed/Game/ButtonEventRelayB.h"
#include "Managed/Game/CurvePositionAnimator.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/MessageRelay.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/LoadedListener.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

// A fresh install, since the currency button saves what it adds.
class SceneRelayTest : public OrvexTest::FreshInstallTest {
protected:
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(SceneRelayTest, EachButtonRelayRaisesOnlyItsOwnEvent) {
    GameObject& object = scene.Make("buttons");
    ScriptRef<ButtonEventRelayA> a = Add<ButtonEventRelayA>(object);
    ScriptRef<ButtonEventRelayB> b = Add<ButtonEventRelayB>(object);
    b->OnClick();   // nobody listens: nothing happens
    OrvexTest::CallCounter::calls = 0;
    auto counter = BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
    ButtonEventRelayA::add_Pressed(counter);
    a->OnClick();
    b->OnClick();
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    ButtonEventRelayA::remove_Pressed(counter);
    a->OnClick();
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
}

TEST_F(SceneRelayTest, TheMessageRelaySendsANamedMessageToItsTargetOnly) {
    GameObject& target = scene.Make("target");
    OrvexTest::LoadedListener::calls = 0;
    Add<OrvexTest::LoadedListener>(target);
    ScriptRef<MessageRelay> relay = Add<MessageRelay>(scene.Make("relay"));
    relay->Relay("OnLoaded"_s);   // no target yet
    relay->target = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&target));
    relay->Relay(""_s);
    relay->Relay("NoSuchMessage"_s);
    relay->Relay("OnLoaded"_s);
    EXPECT_EQ(OrvexTest::LoadedListener::calls, 1);
}

TEST_F(SceneRelayTest, TheCurveAnimatorPlacesItsObjectByTheCurvesOfTheGameTime) {
    ScriptRef<CurvePositionAnimator> animator = Add<CurvePositionAnimator>(scene.Make("curved"));
    animator->SetCurves(OrvexEngine::AnimationCurve::StraightLine(0, 0, 10, 10), OrvexEngine::AnimationCurve::StraightLine(0, 5, 10, 5),
                        OrvexEngine::AnimationCurve::StraightLine(0, 0, 10, -20));
    for (int i = 0; i < 30; ++i) scene.RunFrame();
    const float time = OrvexEngine::Time::get_time();
    OrvexTest::ExpectNear(animator->get_transform()->get_position(), Vector3(time, 5, -2 * time), 1e-3f);
}

TEST_F(SceneRelayTest, TheCurrencyButtonAddsAThousand) {
    ScriptRef<AppResetControls> controls = Add<AppResetControls>(scene.Make("controls"));
    const int32_t before = LevelManager::get_Coins();
    controls->AddCurrency();
    EXPECT_EQ(LevelManager::get_Coins(), before + 1000);
    LevelManager::AddCoinsEx(-1000, false, true);
}

}}  // namespace ::ORVEX_FILE_ID
