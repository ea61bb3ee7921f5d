/*
 * Sends hand-built collision reports to a wall carrying an ImpactEffect and checks what appears in
 * the scene. Report makes the collision data, Deliver passes it to the wall by message name, and
 * the tests then look for PooledEffect components to learn whether an effect was spawned. The
 * fixture's pool, wall and shot are built anew for each test, so a count of effects starts from
 * none.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/ImpactEffect.h"
#include "Managed/Game/PooledEffect.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;

// A struck object with an impact effect, the impacts' pool, an effect prefab and a shot.
class ImpactEffectTest : public testing::Test {
protected:
    void SetUp() override {
        scene.Add(scene.Make("Impacts"), Orvex::Script::ScriptClassOf<Plugins::SpawnPool>::Get());
        // Made inactive and without a PooledEffect, so the component that the first test finds was
        // put on the spawned copy during the strike.
        GameObject& prefabObject = scene.Make("spark", false);
        impact = Add<Game::ImpactEffect>(scene.Make("wall"));
        impact->effectPrefab = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&prefabObject))->get_transform();
        shot = Add<Game::AddoProjectile>(scene.Make("shot"));
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // A collision report of the struck object, from `by`, with contacts at (2, 3, 0) along the normals.
    ScriptRef<OrvexEngine::Collision> Report(const ScriptRef<OrvexEngine::GameObject>& by, std::initializer_list<Vector3> normals) {
        ScriptRef<OrvexEngine::Collision> collision = New<OrvexEngine::Collision>();
        collision->m_Collider = by->AddComponent<OrvexEngine::SphereCollider>();
        // An empty list gives an array of length 0, not a null one; that is the no-contact case of
        // the second test.
        collision->m_Contacts = ScriptArrayOf<OrvexEngine::ContactPoint>::Create(static_cast<int32_t>(normals.size()));
        int32_t i = 0;
        // The contacts share one point and differ only in their normals, so the direction an
        // effect faces tells which contact was used. The index moves on in the second assignment,
        // after both fields of one element are set.
        for (Vector3 normal : normals) {
            (*collision->m_Contacts)[i].m_Point = Vector3(2, 3, 0);
            (*collision->m_Contacts)[i++].m_Normal = normal;
        }
        return collision;
    }
    static void ExpectFacing(const ScriptRef<OrvexEngine::Transform>& transform, Vector3 direction) {
        const Vector3 forward = transform->get_forward();
        EXPECT_NEAR(forward.x, direction.x, 1e-5f);
        EXPECT_NEAR(forward.y, direction.y, 1e-5f);
        EXPECT_NEAR(forward.z, direction.z, 1e-5f);
    }
    // The message as the engine delivers it.
    void Deliver(const ScriptRef<OrvexEngine::Collision>& collision) {
        impact->get_gameObject()->SendMessage(ScriptString::FromUtf8("OnCollisionEnter"), collision,
                                              OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }

    OrvexTest::BehaviourScene scene;
    ScriptRef<Game::ImpactEffect> impact;
    ScriptRef<Game::AddoProjectile> shot;
};

TEST_F(ImpactEffectTest, AProjectileStrikeSpawnsTheEffectFacingOutOfTheSurfaceAndTurnsTheShot) {
    // Of the two contacts the first decides: its normal (1, 0, 0) is negated to (-1, 0, 0). Using
    // the second would give (0, -1, 0), and a mean of both would point between them.
    Deliver(Report(shot->get_gameObject(), {Vector3(1, 0, 0), Vector3(0, 1, 0)}));
    ScriptRef<Game::PooledEffect> effect = OrvexEngine::Object::FindObjectOfType<Game::PooledEffect>();
    ASSERT_TRUE(effect);
    EXPECT_EQ(ToUtf8(effect->poolName), "Impacts");
    const ScriptRef<OrvexEngine::Transform> placed = effect->get_transform();
    EXPECT_EQ(placed->get_position(), Vector3(2, 3, 0));
    EXPECT_EQ(placed->get_localScale(), Vector3(1, 1, 1));
    ExpectFacing(placed, Vector3(-1, 0, 0));
    ExpectFacing(shot->get_transform(), Vector3(-1, 0, 0));
    // The object is still read after its return, which must switch it off.
    effect->ReturnToPool();
    EXPECT_FALSE(effect->get_gameObject()->get_activeSelf());
}

TEST_F(ImpactEffectTest, NothingButAProjectileWithAContactSpawnsAnEffect) {
    // The stone has a collider and a contact but no AddoProjectile, so only the kind of striker
    // can rule it out. The shot's report below is the reverse: the right striker with no contacts.
    ScriptRef<OrvexEngine::GameObject> stone = Add<Game::PooledEffect>(scene.Make("stone"))->get_gameObject();
    Deliver(Report(stone, {Vector3(1, 0, 0)}));
    Deliver(Report(shot->get_gameObject(), {}));
    // Only the stone's own marker: neither report spawned an effect.
    EXPECT_EQ(OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<Game::PooledEffect>())->GetLength(), 1);
}

}}  // namespace ::ORVEX_FILE_ID
