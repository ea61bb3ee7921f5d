/*
 * Puts small scene components on bare game objects and checks what they do to the hierarchy, to
 * their own state and to the objects they are handed. The ring keeps its child list and the
 * transforms' parents in step, the obstacle holds an on/off state with default cone sizes, and the
 * attachers add a component by name. The methods are called directly and no frame is run, so each
 * result is visible at once. Repeated calls are made on purpose, because adding a child or a
 * component twice must change nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/ChildList.h"
#include "Managed/Game/ChildListRemover.h"
#include "Managed/Game/ComponentAttachBase.h"
#include "Managed/Game/TaggedAttachBase.h"
#include "Managed/Game/VYRNObstacle.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

class WorldBehaviourTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(WorldBehaviourTest, TheChildRingParentsEachChildOnceAndTheRemoverTakesItOut) {
    GameObject& ringObject = scene.Make("ring");
    ScriptRef<ChildList> ring = Add<ChildList>(ringObject);
    // The default radius is 30, so the circumference is 2 * pi * 30, about 188.5.
    EXPECT_FLOAT_EQ(ring->Circumference(), 2.0f * 3.14159265f * 30.0f);
    EXPECT_EQ(ring->Height, 20.0f);
    GameObject& childObject = scene.Make("child");
    // The child is itself the remover component, so it can serve both as the ring's entry and as
    // the object that takes it out.
    ScriptRef<OrvexEngine::Component> child = ScriptRef<OrvexEngine::Component>(Add<ChildListRemover>(childObject));
    ring->AddChild(child);
    ring->AddChild(child);
    EXPECT_EQ(ring->Children->get_Count(), 1);
    EXPECT_EQ(childObject.GetTransformPtr()->GetParent(), ringObject.GetTransformPtr());
    // The remover is given only the child and not the ring; the ring's list must still end up
    // empty.
    as_cast<ChildListRemover>(child)->Remove(child);
    EXPECT_EQ(ring->Children->get_Count(), 0);
    ring->RemoveChild(child);   // absent: nothing to remove
}

TEST_F(WorldBehaviourTest, AnObstacleSwitchesOnAndOffAndFacesAlongItsForwardAxis) {
    ScriptRef<VYRNObstacle> obstacle = Add<VYRNObstacle>(scene.Make("obstacle"));
    EXPECT_EQ(obstacle->ConeLength, 5.0f);
    EXPECT_EQ(obstacle->ConeRadius, 1.5f);
    EXPECT_EQ(obstacle->ConeAngle, 45.0f);
    EXPECT_FALSE(obstacle->IsActive());
    obstacle->Activate();
    EXPECT_TRUE(obstacle->IsActive());
    obstacle->Deactivate();
    EXPECT_FALSE(obstacle->IsActive());
    EXPECT_EQ(obstacle->Forward(), (OrvexEngine::Vector3{0, 0, 1}));
    obstacle->DrawCone();
}

TEST_F(WorldBehaviourTest, AttachersAddTheNamedComponentOnlyWhereItIsMissingAndOnlyToThePlayer) {
    // The Player tag has to be registered before set_tag can give it to an object further down.
    ResetTagsAndLayers();   // the built-in tags, as engine start-up registers them
    GameObject& holder = scene.Make("holder");
    ScriptRef<ComponentAttachBase> own = Add<ComponentAttachBase>(holder);
    own->componentName = ScriptString::FromUtf8("Rigidbody");
    ScriptRef<OrvexEngine::Component> body = own->Attach();
    ASSERT_TRUE(as_cast<OrvexEngine::Rigidbody>(body));
    // The second Attach returns the component already present instead of adding another.
    EXPECT_EQ(own->Attach().Get(), body.Get());

    ScriptRef<TaggedAttachBase> tagged = Add<TaggedAttachBase>(holder);
    tagged->componentName = ScriptString::FromUtf8("Rigidbody");
    GameObject& stranger = scene.Make("stranger");
    // Any component would do as the argument; this one just identifies the stranger's object,
    // which has no Rigidbody yet.
    ScriptRef<OrvexEngine::Component> strangerPart = ScriptRef<OrvexEngine::Component>(Add<ChildList>(stranger));
    tagged->AttachTo(strangerPart);
    EXPECT_FALSE(strangerPart->get_gameObject()->GetComponent(ScriptString::FromUtf8("Rigidbody")));
    strangerPart->get_gameObject()->set_tag(ScriptString::FromUtf8("Player"));
    tagged->AttachTo(strangerPart);
    tagged->AttachTo(strangerPart);
    // The handle is taken after two calls and compared after a third, so a replaced Rigidbody
    // would show as a different object.
    ScriptRef<OrvexEngine::Component> added = strangerPart->get_gameObject()->GetComponent(ScriptString::FromUtf8("Rigidbody"));
    EXPECT_TRUE(added);
    tagged->AttachTo(strangerPart);
    EXPECT_EQ(strangerPart->get_gameObject()->GetComponent(ScriptString::FromUtf8("Rigidbody")).Get(), added.Get());
}

}}  // namespace ::ORVEX_FILE_ID
