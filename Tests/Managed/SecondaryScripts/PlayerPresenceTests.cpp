// Presence behaviours: the child activator switching one object a frame, listed objects first and
// nulls for free, and the health-driven pose that the player's stay drains to the clip's middle
// in 50 seconds unless the damageable is invulnerable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/ChildActivator.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/HealthDrivenAnimation.h"
#include "Managed/SecondaryScripts/MessageAction.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;

// Drives the activator and the health-driven pose through a BehaviourScene, calling their trigger
// methods directly with tagged colliders rather than waiting for physics to report an overlap.
// PlayerPresence supplies the scene, the tags and ColliderTagged; DrainedMachine extends it with
// one object that carries the Damageable, the animation and the display. In the drain tests a stay
// lowers the health, the frames run afterwards turn that health into a clip time, and Pose reads
// the result as the object's local z.
ScriptRef<OrvexEngine::GameObject> Managed(GameObject& object) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
}

class PlayerPresence : public testing::Test {
protected:
    void SetUp() override {
        // ColliderTagged looks tags up by name, so they are registered before a test makes its
        // first collider.
        ResetTagsAndLayers();
        scene.RunFrame();
    }
    template <class T> ScriptRef<T> Add(GameObject& object) {
        return ScriptRef<T>::FromObject(scene.Add(object, T::StaticClass()).GetInstance());
    }
    // A collider on an object with the tag given.
    ScriptRef<OrvexEngine::Collider> ColliderTagged(const char* name, const char* tag) {
        GameObject& object = scene.Make(name);
        object.SetTag(StringToTag(tag));
        std::string error;
        Component* collider = AddComponentByName(object, "BoxCollider", &error);
        // A fatal assertion can only be used in a function returning void, so a failed add is
        // reported here and the function carries on.
        EXPECT_NE(collider, nullptr) << error;
        return ScriptRef<OrvexEngine::Collider>::FromObject(ObjectToScriptingObject(collider));
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(PlayerPresence, TheChildActivatorWakesThreeListedAndTwoChildrenInFiveFramesInOrder) {
    // Made inactive so that the list and the children are complete before Activate lets the
    // behaviour start.
    GameObject& zone = scene.Make("zone", false);
    ScriptRef<ChildActivator> activator = Add<ChildActivator>(zone);
    std::vector<GameObject*> order;
    for (const char* name : {"first", "second", "third"}) {
        order.push_back(&scene.Make(name));
        activator->objects->Add(Managed(*order.back()));
        if (order.size() == 2) activator->objects->Add(nullptr);   // costs no frame
    }
    for (const char* name : {"childA", "childB"}) order.push_back(&scene.MakeChild(name, zone));
    zone.Activate();
    // The objects are made active and start-up has to switch all five off; at one a frame, six
    // frames leave one to spare.
    for (int frame = 0; frame < 6; ++frame) scene.RunFrame();
    for (GameObject* object : order) EXPECT_FALSE(object->IsSelfActive()) << object->GetName() << " asleep after start-up";

    // Writes one digit per object, the listed three first and then the children: "11000" means
    // that only first and second are awake.
    auto awake = [&] {
        std::string text;
        for (GameObject* object : order) text += object->IsSelfActive() ? '1' : '0';
        return text;
    };
    // The untagged collider gets a whole frame to have an effect, so the waking below can be put
    // down to the player's tag.
    activator->OnTriggerEnter(ColliderTagged("stranger", "Untagged"));
    scene.RunFrame();
    EXPECT_EQ(awake(), "00000");
    activator->OnTriggerEnter(ColliderTagged("player", "Player"));
    // Read before another frame runs, so the expected "10000" means that the first object wakes
    // inside OnTriggerEnter itself. The other four follow one a frame, the null between second and
    // third adds no repeated entry, and the doubled "11111" shows that they stay awake.
    std::vector<std::string> frames{awake()};
    for (int frame = 0; frame < 5; ++frame) {
        scene.RunFrame();
        frames.push_back(awake());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"10000", "11000", "11100", "11110", "11111", "11111"}));
}

// A machine with a two-second clip moving it from z 0 to 2, its health driving the pose.
class DrainedMachine : public PlayerPresence {
protected:
    void SetUp() override {
        PlayerPresence::SetUp();
        GameObject& object = scene.Make("machine", false);
        std::string error;
        for (const char* component : {"BoxCollider", "AudioSource"})
            ASSERT_NE(AddComponentByName(object, component, &error), nullptr) << error;
        machine = Managed(object);
        clip = New<OrvexEngine::AnimationClip>();
        // The value rises from 0 to 2 over two seconds, so local z equals the clip time in
        // seconds.
        clip->SetCurve(""_s, OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.z"_s,
                       OrvexEngine::AnimationCurve::StraightLine(0, 0, 2, 2));
        ScriptRef<OrvexEngine::Animation> animation = machine->AddComponent<OrvexEngine::Animation>();
        animation->AddClip(clip, "drain"_s);
        animation->set_clip(animation->GetClip("drain"_s));   // the animation's own copy
        damageable = Add<Damageable>(object);
        display = Add<HealthDrivenAnimation>(object);
        damageable->damageActions = New<ActionList>();
        damageable->damageActions->actions = ScriptArrayOf<ScriptRef<MessageAction>>::Create(1);
        ScriptRef<MessageAction> tell = New<MessageAction>();
        // The damage action targets the machine itself, so onDamaged goes to the object that
        // carries the display as well as the Damageable.
        tell->target = machine;
        tell->message = "onDamaged"_s;
        damageable->damageActions->actions->Set(0, tell);
        object.Activate();
        scene.RunFrame();
        player = ColliderTagged("player", "Player");
    }
    // The animation holds a copy of the clip of its own.
    void TearDown() override {
        ScriptRef<OrvexEngine::AnimationClip> copy = display->anim->GetClip("drain"_s);
        // Should GetClip return the very clip the fixture made, the comparison keeps it from being
        // destroyed twice.
        if (copy && copy.Get() != clip.Get()) OrvexEngine::Object::DestroyImmediate(copy);
        OrvexEngine::Object::DestroyImmediate(clip);
    }
    // The player in the trigger for that long, one stay a frame of 0.05 s.
    void Stay(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest count, so a quotient a hair under 1000
        // still gives 1000 stays for 50 seconds.
        for (int frame = 0; frame < int(seconds / 0.05 + 0.5); ++frame) {
            scene.RunFrame(3);
            display->OnTriggerStay(player);
        }
        // Frames after the last stay let the pose catch up with the final health.
        scene.RunFrame(3);
    }
    float Pose() { return machine->get_transform()->get_localPosition().z; }

    ScriptRef<OrvexEngine::GameObject> machine;
    ScriptRef<OrvexEngine::AnimationClip> clip;
    ScriptRef<Damageable> damageable;
    ScriptRef<HealthDrivenAnimation> display;
    ScriptRef<OrvexEngine::Collider> player;
};

TEST_F(DrainedMachine, FiftySecondsAtAHundredHealthBringThePoseToTheClipsMiddle) {
    EXPECT_FALSE(display->get_enabled()) << "settled at start-up";
    EXPECT_FLOAT_EQ(Pose(), 0.0f);
    // A thousand stays of 0.05 s take 50 of the 100 health, one point a second. Half the health
    // gone means half the clip, 1 s, where z is 1; the tolerances leave room for rounding over so
    // many small steps.
    Stay(50);
    EXPECT_NEAR(damageable->health, 50.0f, 0.01f);
    EXPECT_NEAR(Pose(), 1.0f, 0.01f);
    EXPECT_TRUE(display->get_enabled()) << "the health is still between the ends";
}

TEST_F(DrainedMachine, AnInvulnerableDamageableKeepsThePoseStill) {
    damageable->invulnerable = true;
    Stay(5);
    EXPECT_FLOAT_EQ(damageable->health, 100.0f);
    EXPECT_FLOAT_EQ(Pose(), 0.0f);
    EXPECT_FALSE(display->get_enabled());
}

TEST_F(DrainedMachine, DeathStopsTheAnimationAndTheDisplay) {
    // The fixture wires only the damage actions, so the onDied message is set up here.
    damageable->deathActions = New<ActionList>();
    damageable->deathActions->actions = ScriptArrayOf<ScriptRef<MessageAction>>::Create(1);
    ScriptRef<MessageAction> tell = New<MessageAction>();
    tell->target = machine;
    tell->message = "onDied"_s;
    damageable->deathActions->actions->Set(0, tell);
    ScriptRef<OrvexEngine::Animation> animation = display->anim;
    // The animation must really be playing first, or finding it stopped later would prove nothing.
    ASSERT_TRUE(animation->Play());
    damageable->applyDamage(100, OrvexEngine::Vector3::get_zero());
    for (int frame = 0; frame < 3; ++frame) scene.RunFrame();
    EXPECT_TRUE(damageable->dead);
    EXPECT_FALSE(animation->get_isPlaying());
    EXPECT_FALSE(display->get_enabled());
    // Health 100 shows z 0 and 50 shows z 1, so health 0 shows the clip's last position, z 2.
    EXPECT_FLOAT_EQ(Pose(), 2.0f) << "the end of the clip shows no health";
}

TEST_F(DrainedMachine, AStrangerDrainsNothing) {
    ScriptRef<OrvexEngine::Collider> stranger = ColliderTagged("stranger", "Untagged");
    // Ten stays by the player would cost about 0.5 health, enough for the check below to notice.
    for (int frame = 0; frame < 10; ++frame) {
        scene.RunFrame(3);
        display->OnTriggerStay(stranger);
    }
    EXPECT_FLOAT_EQ(damageable->health, 100.0f);
}

}}  // namespace ::ORVEX_FILE_ID
