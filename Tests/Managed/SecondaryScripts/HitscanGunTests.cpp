// The hitscan gun on the forward ray: a shot's damage and push are the rates divided by the fire
// rate, its tracer flies the distance to the hit (1000 for a miss), and a paused game holds fire.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/ForwardRaycaster.h"
#include "Managed/SecondaryScripts/HitscanGun.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/TracerBullet.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;

// Adds the script to the object through the scene and returns a typed reference to its managed
// instance, so a test can set fields and call methods on it directly.
template <class T> ScriptRef<T> Attach(OrvexTest::PhysicsScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.AddScript(object, T::StaticClass()).GetInstance());
}

// The scene is declared first because the object references below are initialised from it; it is
// also destroyed last, after the destructor body has run.
struct GunRange {
    OrvexTest::PhysicsScene scene;
    GameObject& gunObject = scene.Make("gun", Vector3f(0, 0, 0), nullptr);
    GameObject& tracerObject = scene.Make("tracer", Vector3f(0, 0, -50), nullptr);
    ScriptRef<ForwardRaycaster> ray;
    ScriptRef<HitscanGun> gun;
    GunRange() {
        // The manager is static and could outlive another test; with none set, a spawn is a plain
        // clone rather than one from a pool.
        InstancePoolManager::instance = nullptr;
        Attach<TracerBullet>(scene, tracerObject);
        ray = Attach<ForwardRaycaster>(scene, gunObject);
        gun = Attach<HitscanGun>(scene, gunObject);
        // The prefab is a live object of the scene, so its own TracerBullet turns up in type
        // searches too.
        gun->tracerPrefab = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&tracerObject));
        // Without spread the shot keeps to the forward axis, which makes the expected distances
        // exact.
        gun->spreadAngle = 0;
    }
    // The clones the gun made go before the scene.
    ~GunRange() {
        // Ids are kept instead of pointers: one whose object is already gone, or that was recorded
        // twice, resolves to null and is skipped.
        for (int id : made)
            if (Object* clone = Object::IDToPointer(id)) DestroyObjectHighLevel(clone, true);
    }
    std::vector<int> made;
    // Fires one shot without running a frame: the ray is updated first so that the gun works from
    // a current hit, and a single gun update falls between start and stop.
    ScriptRef<TracerBullet> Shoot() {
        ray->Update();
        gun->startFiring();
        gun->Update();
        gun->stopFiring();
        return FindLastTracer();
    }
    // Returns the last bullet found that is not the prefab's own, or a null reference if there is
    // none, and records its object for the destructor.
    ScriptRef<TracerBullet> FindLastTracer() {
        const auto all = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<TracerBullet>());
        ScriptRef<TracerBullet> last;
        for (int32_t i = 0; i < all->GetLength(); ++i) {
            auto bullet = ScriptRef<TracerBullet>::FromObject(all->GetReference(i).Object());
            if (bullet.Object() != ObjectToScriptingObject(tracerObject.QueryComponentDerived(kClassMonoBehaviour))) last = bullet;
        }
        if (last) made.push_back(ScriptingObjectToObject<MonoBehaviour>(last.Object())->GetGameObjectPtr()->GetInstanceID());
        return last;
    }
};

TEST(HitscanGun, AShotDealsTheDamageRateOverTheFireRateAndItsTracerFliesToTheHit) {
    GunRange range;
    EXPECT_FLOAT_EQ(range.gun->shotsPerSecond, 10.0f);
    // The unit box centred at z = 3 has its near face at 2.5, the flight expected below.
    GameObject& target = range.scene.Make("target", Vector3f(0, 0, 3), "BoxCollider", "Rigidbody", nullptr);
    auto damageable = Attach<Damageable>(range.scene, target);
    ScriptRef<TracerBullet> tracer = range.Shoot();
    // One shot takes 2 from a health of 100: a rate of 20 a second over 10 shots a second.
    EXPECT_FLOAT_EQ(damageable->health, 98.0f);
    ASSERT_TRUE(tracer);
    EXPECT_NEAR(tracer->range, 2.5f, 1e-3f);
    // The push shows up in the body's velocity only once physics has stepped.
    range.scene.Step();
    // The impulse of 2 along the gun's forward pushes the body away.
    EXPECT_GT(ScriptRef<OrvexEngine::Rigidbody>::FromObject(ObjectToScriptingObject(target.QueryComponentDerived(kClassRigidbody)))
                  ->get_velocity().z,
              0.0f);
}

TEST(HitscanGun, AMissGivesTheTracerItsFullFlightAndAPausedGameHoldsFire) {
    GunRange range;
    ScriptRef<TracerBullet> tracer = range.Shoot();
    ASSERT_TRUE(tracer);
    EXPECT_FLOAT_EQ(tracer->range, 1000.0f);
    // The time scale is global, so it is set back to 1 below; the check between is an EXPECT,
    // which does not leave the test before that.
    OrvexEngine::Time::set_timeScale(0);
    range.gun->startFiring();
    EXPECT_FALSE(range.gun->firing);
    OrvexEngine::Time::set_timeScale(1);
}

}}  // namespace ::ORVEX_FILE_ID
