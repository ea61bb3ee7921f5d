// The small scene behaviours through their engine events: the shader vectors skip an unset or
// destroyed direction, the frame-rate label shows 33.3 ms at 30 fps a little after each second
// and comes back after a disable, the spinner turns about its own z axis, the follower keeps its
// starting offset, the relay despawns, the starter sets its emitter going and the axis reader
// stays still on the phone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Managed/OrvexEngine/GUIText.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/AxisInputReader.h"
#include "Managed/SecondaryScripts/DespawnRelay.h"
#include "Managed/SecondaryScripts/EmitterStarter.h"
#include "Managed/SecondaryScripts/FrameRateDisplay.h"
#include "Managed/SecondaryScripts/GlobalShaderVectors.h"
#include "Managed/SecondaryScripts/OffsetFollower.h"
#include "Managed/SecondaryScripts/Spinner.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;

constexpr float kRadians = 3.14159265f / 180.0f;

template <class T> ScriptRef<T> AddScript(OrvexTest::BehaviourScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.Add(object, T::StaticClass()).GetInstance());
}

ScriptRef<OrvexEngine::Transform> TransformOf(GameObject& object) {
    return ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(object.GetTransformPtr()));
}

const Vector4f& GlobalVector(const char* name) {
    static const Vector4f none(-9, -9, -9, -9);
    const Vector4f* value = Quillet::g_GlobalProperties->FindVector(Quillet::FastPropertyName(name).index);
    return value != nullptr ? *value : none;
}

TEST(SmallSceneBehaviours, TheShaderVectorsSkipAnUnsetDirectionAndPublishTheColours) {
    Quillet::InitQuillet();
    Quillet::g_GlobalProperties->SetVector(Quillet::FastPropertyName("_GlobalDirectionB").index, 7, 7, 7, 7);
    OrvexTest::BehaviourScene scene;
    GameObject& holder = scene.Make("vectors", false);
    GameObject& a = scene.Make("a");
    GameObject& c = scene.Make("c");
    Quaternionf right;
    EulerToQuaternion(Vector3f(0, 90 * kRadians, 0), right);
    a.GetTransformPtr()->SetRotation(right);
    auto vectors = AddScript<GlobalShaderVectors>(scene, holder);
    vectors->directionA = TransformOf(a);
    vectors->directionC = TransformOf(c);
    vectors->colourB = OrvexEngine::Color(0.5f, 0.25f, 0, 1);
    holder.Activate();
    scene.RunFrame();
    EXPECT_NEAR(GlobalVector("_GlobalDirectionA").x, 1, 1e-5f);
    EXPECT_NEAR(GlobalVector("_GlobalDirectionA").z, 0, 1e-5f);
    EXPECT_EQ(GlobalVector("_GlobalDirectionA").w, 0);
    EXPECT_EQ(GlobalVector("_GlobalDirectionB").x, 7);   // kept
    EXPECT_NEAR(GlobalVector("_GlobalDirectionC").z, 1, 1e-5f);
    EXPECT_EQ(GlobalVector("_GlobalColourA").x, 1);      // white by default
    EXPECT_EQ(GlobalVector("_GlobalColourB").x, 0.5f);
    EXPECT_EQ(GlobalVector("_GlobalColourB").y, 0.25f);
    EXPECT_EQ(GlobalVector("_GlobalColourC").w, 1);
}

// A direction whose object was destroyed is skipped like an unset one: reading its axis raised a
// null reference every frame, and the directions and colours after it were no longer published.
TEST(SmallSceneBehaviours, TheShaderVectorsSkipADestroyedDirection) {
    Quillet::InitQuillet();
    OrvexTest::BehaviourScene scene;
    GameObject& holder = scene.Make("vectors", false);
    GameObject& a = scene.Make("a");
    GameObject& b = scene.Make("b");
    GameObject& c = scene.Make("c");
    auto vectors = AddScript<GlobalShaderVectors>(scene, holder);
    vectors->directionA = TransformOf(a);
    vectors->directionB = TransformOf(b);
    vectors->directionC = TransformOf(c);
    holder.Activate();
    scene.RunFrame();
    EXPECT_NEAR(GlobalVector("_GlobalDirectionB").z, 1, 1e-5f);
    DestroyObjectHighLevel(&b, true);
    Quaternionf turned;
    EulerToQuaternion(Vector3f(0, 90 * kRadians, 0), turned);
    c.GetTransformPtr()->SetRotation(turned);
    vectors->colourC = OrvexEngine::Color(0.25f, 0.5f, 0.75f, 1);
    OrvexTest::ConsoleCapture console;
    scene.RunFrame();
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    EXPECT_NEAR(GlobalVector("_GlobalDirectionB").z, 1, 1e-5f);   // kept
    EXPECT_NEAR(GlobalVector("_GlobalDirectionC").x, 1, 1e-5f);
    EXPECT_EQ(GlobalVector("_GlobalColourC").z, 0.75f);
}

TEST(SmallSceneBehaviours, AtThirtyFramesASecondTheLabelShowsThirtyThreeMillisecondsJustAfterEachSecond) {
    OrvexTest::BehaviourScene scene;
    GameObject& holder = scene.Make("meter");
    auto meter = AddScript<FrameRateDisplay>(scene, holder);
    int frames = 0;
    while (!meter->label && frames < 40) {
        scene.RunFrame(2);
        ++frames;
    }
    ASSERT_TRUE(meter->label);
    // Strictly past the second: the frame at one second still counts towards it. The first count
    // also holds the start-up frame's own update.
    EXPECT_GE(frames, 31);
    EXPECT_LE(frames, 32);
    const std::string first = ScriptingStringToCpp(meter->label->get_text().Get());
    int more = 0;
    while (ScriptingStringToCpp(meter->label->get_text().Get()) == first && more < 40) {
        scene.RunFrame(2);
        ++more;
    }
    EXPECT_GE(more, 30);
    EXPECT_LE(more, 31);
    EXPECT_EQ(ScriptingStringToCpp(meter->label->get_text().Get()), "33.3 ms (30.0 fps)");
    GameObject* label = static_cast<GameObject*>(ScriptingObjectToObject<Object>(meter->label->get_gameObject().Get()));
    ASSERT_NE(label, nullptr);
    const int labelID = label->GetInstanceID();
    meter->set_enabled(false);   // takes its label with it
    EXPECT_EQ(Object::IDToPointer(labelID), nullptr);

    // Enabled again, it makes a new label at its next count, and a second disable takes that one.
    OrvexTest::LogCapture log;
    meter->set_enabled(true);
    for (int i = 0; i < 40; ++i) scene.RunFrame(2);
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(meter->label));
    EXPECT_EQ(ScriptingStringToCpp(meter->label->get_text().Get()), "33.3 ms (30.0 fps)");
    const int secondID = ScriptingObjectToObject<Object>(meter->label->get_gameObject().Get())->GetInstanceID();
    EXPECT_NE(secondID, labelID);
    meter->set_enabled(false);
    meter->set_enabled(true);
    meter->set_enabled(false);   // with its label gone already
    EXPECT_EQ(Object::IDToPointer(secondID), nullptr);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
}

TEST(SmallSceneBehaviours, TheSpinnerTurnsAboutItsOwnZAndTheFollowerKeepsItsStartingOffset) {
    OrvexTest::BehaviourScene scene;
    GameObject& spun = scene.Make("spun");
    GameObject& target = scene.Make("target");
    GameObject& follower = scene.Make("follower", false);
    follower.GetTransformPtr()->SetPosition(Vector3f(1, 2, 3));
    auto spinner = AddScript<Spinner>(scene, spun);
    spinner->speed = 90;
    auto follow = AddScript<OffsetFollower>(scene, follower);
    follow->target = TransformOf(target);
    follower.Activate();
    scene.RunFrame();
    target.GetTransformPtr()->SetPosition(Vector3f(5, 0, 0));
    for (int i = 0; i < 60; ++i) scene.RunFrame();
    const Vector3f up = RotateVectorByQuat(spun.GetTransformPtr()->GetRotation(), Vector3f(0, 1, 0));
    EXPECT_NEAR(std::atan2(-up.x, up.y) / kRadians, 90.0f, 3.0f);   // about a second at 90 degrees a second
    const Vector3f at = follower.GetTransformPtr()->GetPosition();
    EXPECT_NEAR(at.x, 6, 1e-5f);
    EXPECT_NEAR(at.y, 2, 1e-5f);
    EXPECT_NEAR(at.z, 3, 1e-5f);
}

TEST(SmallSceneBehaviours, TheRelayDespawnsAnUnpooledObjectAndTheStarterSetsTheEmitterGoing) {
    OrvexTest::BehaviourScene scene;
    GameObject& relayHolder = scene.Make("relay");
    GameObject& loose = scene.Make("loose");
    const int looseID = loose.GetInstanceID();
    auto relay = AddScript<DespawnRelay>(scene, relayHolder);
    relay->objectToDespawn = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&loose));
    relay->despawn();
    scene.RunFrame();   // no pool holds it: it is destroyed
    EXPECT_EQ(Object::IDToPointer(looseID), nullptr);

    GameObject& sparks = scene.Make("sparks", false);
    std::string error;
    auto* emitter = static_cast<ParticleEmitter*>(AddComponentByName(sparks, "EllipsoidParticleEmitter", &error));
    ASSERT_NE(emitter, nullptr) << error;
    emitter->SetEmit(false);
    AddScript<EmitterStarter>(scene, sparks);
    sparks.Activate();
    EXPECT_TRUE(emitter->emit);
}

// The running player reports the phone, which has no input axes: the reader keeps zero.
TEST(SmallSceneBehaviours, OnThePhoneTheAxisReaderKeepsZeroAndRemembersItsOffset) {
    OrvexTest::BehaviourScene scene;
    GameObject& target = scene.Make("target");
    GameObject& reader = scene.Make("reader");
    reader.GetTransformPtr()->SetPosition(Vector3f(2, 0, 1));
    auto axes = AddScript<AxisInputReader>(scene, reader);
    axes->target = TransformOf(target);
    scene.RunFrame();
    EXPECT_EQ(axes->offset.x, 2.0f);
    EXPECT_EQ(axes->offset.z, 1.0f);
    EXPECT_EQ(axes->input.x, 0.0f);
    EXPECT_EQ(axes->input.y, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
