// The collision relay on a body that lands on the ground: its listeners hear the landing with the
// relay's own object, and a relay nobody listens to passes nothing on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/CollisionEventRelay.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/CollisionListener.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::CollisionEventRelay;
using OrvexTest::CollisionListener;

TEST(CollisionEventRelay, ALandingReachesTheRelaysListenersWithTheRelaysObjectAndTheOtherCollider) {
    OrvexTest::PhysicsScene scene;
    scene.MakeGround();
    OrvexTest::LogCapture log;
    std::vector<ScriptRef<CollisionEventRelay>> relays;
    for (const char* name : {"heard", "unheard"}) {
        GameObject& box = scene.Make(name, Vector3f(name[0] == 'h' ? -3.0f : 3.0f, 0.6f, 0), "BoxCollider", "Rigidbody", nullptr);
        relays.push_back(ScriptRef<CollisionEventRelay>::FromObject(
            scene.AddScript(box, CollisionEventRelay::StaticClass()).GetInstance()));
    }
    const auto handler = BindStaticDelegate<CollisionEventRelay::Handler, CollisionListener>("OnCollided");
    relays[0]->add_Collided(handler);
    relays[1]->add_Collided(handler);
    relays[1]->remove_Collided(handler);
    CollisionListener::Heard().clear();
    scene.Step(30);
    const std::vector<std::string> heard{"heard hit ground"};
    EXPECT_EQ(CollisionListener::Heard(), heard);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    CollisionListener::Heard().clear();
}

}}  // namespace ::ORVEX_FILE_ID
