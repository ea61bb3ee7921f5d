/*
 * Turns events raised by projectiles, explosions and weapons into text lines that a test can
 * compare in order. Listen subscribes one handler to each of six class-level events, the handlers
 * append to one list shared by the whole process, and Take hands that list over and empties it.
 * Stop must follow Listen, since the events belong to the classes and outlive any one scene. The
 * registration at the end gives the script runtime the handlers under the names that the
 * subscriptions use.
 */
#include "Tests/Managed/Game/ShotListener.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/BoomsicleExplosionProjectile.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

using Game::AddoProjectile;
using Game::BoomsicleExplosionProjectile;
using Game::WeaponBehaviour;
using Named = System::Action<ScriptRef<ScriptString>>;

// The list is a function-local static, made on first use, so it can be read and emptied without a
// listener at hand and its lines survive the listener that wrote them.
std::vector<std::string>& ShotListener::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Swapping with an empty vector moves the lines out without copying them and leaves the shared
// list empty for the next step of a test.
std::vector<std::string> ShotListener::Take() {
    std::vector<std::string> taken;
    taken.swap(Heard());
    return taken;
}

// Handlers are bound by name, so a renamed handler needs its string changed here, in Stop and in
// the registration. A second call without a Stop would subscribe them again and double the lines.
void ShotListener::Listen() {
    const ScriptRef<ShotListener> self(this);
    AddoProjectile::add_Launched(BindDelegate<AddoProjectile::ShotHandler>(self, "OnLaunched"));
    AddoProjectile::add_Finished(BindDelegate<AddoProjectile::ShotHandler>(self, "OnFinished"));
    AddoProjectile::add_ShotHit(BindDelegate<AddoProjectile::ShotHitHandler>(self, "OnShotHit"));
    BoomsicleExplosionProjectile::add_EnemyDamaged(BindDelegate<BoomsicleExplosionProjectile::DamageHandler>(self, "OnEnemyDamaged"));
    WeaponBehaviour::add_ChargeUsed(BindDelegate<Named>(self, "OnChargeUsed"));
    WeaponBehaviour::add_FirstShotFired(BindDelegate<Named>(self, "OnFirstShotFired"));
}

// No delegates are kept from Listen. Fresh ones are bound to the same object and method names, and
// removal depends on these comparing equal to the ones added.
void ShotListener::Stop() {
    const ScriptRef<ShotListener> self(this);
    AddoProjectile::remove_Launched(BindDelegate<AddoProjectile::ShotHandler>(self, "OnLaunched"));
    AddoProjectile::remove_Finished(BindDelegate<AddoProjectile::ShotHandler>(self, "OnFinished"));
    AddoProjectile::remove_ShotHit(BindDelegate<AddoProjectile::ShotHitHandler>(self, "OnShotHit"));
    BoomsicleExplosionProjectile::remove_EnemyDamaged(BindDelegate<BoomsicleExplosionProjectile::DamageHandler>(self, "OnEnemyDamaged"));
    WeaponBehaviour::remove_ChargeUsed(BindDelegate<Named>(self, "OnChargeUsed"));
    WeaponBehaviour::remove_FirstShotFired(BindDelegate<Named>(self, "OnFirstShotFired"));
}

void ShotListener::OnLaunched(const ScriptRef<AddoProjectile>& shot) { Heard().push_back("launched " + std::to_string(shot->ShotId)); }
void ShotListener::OnFinished(const ScriptRef<AddoProjectile>& shot) { Heard().push_back("finished " + std::to_string(shot->ShotId)); }
// The event passes the hit count first, but the line puts the shot number first: hits 2 on shot 3
// gives "hit 3 x2".
void ShotListener::OnShotHit(int32_t hits, const ScriptRef<AddoProjectile>& shot) {
    Heard().push_back("hit " + std::to_string(shot->ShotId) + " x" + std::to_string(hits));
}
void ShotListener::OnChargeUsed(const ScriptRef<ScriptString>& weapon) { Heard().push_back("charge " + ToUtf8(weapon)); }
void ShotListener::OnFirstShotFired(const ScriptRef<ScriptString>& weaponId) { Heard().push_back("first " + ToUtf8(weaponId)); }
void ShotListener::OnEnemyDamaged(const ScriptRef<BoomsicleExplosionProjectile>&, const ScriptRef<Game::EnemyBehavior>& enemy,
                                  int32_t value) {
    Heard().push_back("damaged " + ToUtf8(enemy->get_name()) + " " + std::to_string(value));
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::ShotListener, OrvexTest::kTestScriptsImage, "", "ShotListener") {
    c.method(ORVEX_METHOD(Public, OnLaunched), {"shot"}).method(ORVEX_METHOD(Public, OnFinished), {"shot"})
     .method(ORVEX_METHOD(Public, OnShotHit), {"hits", "shot"})
     .method(ORVEX_METHOD(Public, OnChargeUsed), {"weapon"}).method(ORVEX_METHOD(Public, OnFirstShotFired), {"weaponId"})
     .method(ORVEX_METHOD(Public, OnEnemyDamaged), {"explosion", "enemy", "value"});
}
