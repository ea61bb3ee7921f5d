/*
 * Owns the one 2-D world and what hangs on it, held in a single static record that the free
 * getters read. Starting builds the manager, the world with its callbacks, the ground body and
 * then the player-loop hooks. Cleanup takes the hooks away, makes the components drop their
 * pointers into the world, and only then deletes it. The world pointer doubles as the started flag
 * for both.
 */
#include "Runtime/Physics2D/Physics2DModule.h"

#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/CollisionListener2D.h"
#include "Runtime/Physics2D/Joint2D.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2Joint.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

namespace { namespace ORVEX_FILE_ID {

// A joint the world destroys with its body leaves its component without one.
class JointDestruction final : public p2DestructionListener {
public:
    void JointDestroyed(p2Joint* joint) override {
        if (auto* component = static_cast<Joint2D*>(joint->GetUserData())) component->ForgetLibraryJoint();
    }
};

// Listener, filter and joint callbacks are held by value, so the addresses given to the world stay
// good across a cleanup and a new start.
struct Module {
    Physics2DManager* manager = nullptr;
    p2World* world = nullptr;
    p2Body* groundBody = nullptr;
    CollisionListener2D listener;
    ContactFilter2D filter;
    JointDestruction joints;
};
Module s_Module;

void FixedStepHook() {
    if (s_Module.manager != nullptr) s_Module.manager->FixedStep();
}
void InterpolateHook() {
    if (s_Module.manager != nullptr) s_Module.manager->InterpolatePoses();
}

// Both casts are unchecked: the owner must be non-null, a Rigidbody2D here and a Collider2D in the
// next function.
float BodyMass(void* owner) { return static_cast<Rigidbody2D*>(owner)->GetMass(); }
bool FixtureIsTrigger(void* owner) { return static_cast<Collider2D*>(owner)->GetIsTrigger(); }

}}  // namespace ::ORVEX_FILE_ID

void InitializePhysics2DModule() {
    using namespace ORVEX_FILE_ID;
    // Both the start-up list and the settings class call this; whichever comes second leaves here
    // without making another world.
    if (s_Module.world != nullptr) return;
    s_Module.manager = new Physics2DManager;
    SetPhysics2DModule(s_Module.manager);
    s_Module.world = new p2World(p2Vec2(0.0f, -9.81f));
    s_Module.world->SetContactListener(&s_Module.listener);
    s_Module.world->SetContactFilter(&s_Module.filter);
    s_Module.world->SetDestructionListener(&s_Module.joints);
    p2GetOwnerAccess() = p2OwnerAccess{&BodyMass, &FixtureIsTrigger};
    // No user data is named for the ground body, so cleanup has to test a body's owner for null.
    p2BodyDef ground{};
    ground.type = p2_staticBody;
    ground.allowSleep = true;
    ground.awake = true;
    ground.active = true;
    ground.gravityScale = 1.0f;
    s_Module.groundBody = s_Module.world->CreateBody(&ground);
    // Hooked up last, so that no step can run before the world and its ground body exist.
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.Physics2DFixedStep = &FixedStepHook;
    hooks.Physics2DInterpolate = &InterpolateHook;
}

void CleanupPhysics2DModule() {
    using namespace ORVEX_FILE_ID;
    if (s_Module.world == nullptr) return;
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.Physics2DFixedStep = nullptr;
    hooks.Physics2DInterpolate = nullptr;
    // Components that outlive the world drop their pointers into it.
    for (p2Joint* joint = s_Module.world->GetJointList(); joint != nullptr; joint = joint->GetNext())
        if (auto* component = static_cast<Joint2D*>(joint->GetUserData())) component->ForgetLibraryJoint();
    // The walk reads GetNext after the Forget calls, so those must not unlink or destroy anything
    // in the world. Fixtures that share a collider make it forget once for each of them.
    for (p2Body* body = s_Module.world->GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (p2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
            if (auto* collider = static_cast<Collider2D*>(fixture->GetUserData())) collider->ForgetFixtures();
        if (auto* rigidbody = static_cast<Rigidbody2D*>(body->GetUserData())) rigidbody->ForgetBody();
    }
    delete s_Module.world;
    s_Module.world = nullptr;
    // A world started again later would otherwise send the messages of pairs whose colliders are gone.
    s_Module.listener.Clear();
    s_Module.groundBody = nullptr;
    delete s_Module.manager;
    s_Module.manager = nullptr;
    SetPhysics2DModule(nullptr);
    p2GetOwnerAccess() = p2OwnerAccess{};
}

void RegisterPhysics2DModule() {
    // Cleanup does not reset this flag: the start-up list keeps its entry, and a second one is not
    // added.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterRuntimeInitializeCallback({nullptr, &InitializePhysics2DModule});
}

p2World* GetPhysics2DWorld() { return ORVEX_FILE_ID::s_Module.world; }
p2Body* GetGroundBody() { return ORVEX_FILE_ID::s_Module.groundBody; }
Physics2DManager* GetPhysics2DManagerPtr() { return ORVEX_FILE_ID::s_Module.manager; }
// Unlike the three pointers above, the listener can be had even while no world exists.
CollisionListener2D& GetCollisionListener2D() { return ORVEX_FILE_ID::s_Module.listener; }
