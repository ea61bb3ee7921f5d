/*
 * Turns enemy events into short lines of text in one list shared by all listeners, so that a test
 * can check which events came and in what order. Listen attaches the handlers, each handler adds
 * its line through HearEnemy, and Take drains the list. Stop has to follow Listen, because the
 * class-level events are static and would keep the handlers.
 */
#include "Tests/Managed/Game/EnemyListener.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using Game::EnemyBehavior;
using Handler = EnemyBehavior::EnemyHandler;

// An event that passes no enemy adds just its word; with one, the name follows after a space, as
// in "killed boss".
void HearEnemy(const std::string& what, const ScriptRef<EnemyBehavior>& enemy) {
    OrvexTest::EnemyListener::Heard().push_back(enemy ? what + " " + ToUtf8(enemy->get_name()) : what);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

using namespace ORVEX_FILE_ID;

std::vector<std::string>& EnemyListener::Heard() {
    // Made on first use and kept for the whole run, so lines left by one test are still there for
    // the next until Take empties it.
    static std::vector<std::string> heard;
    return heard;
}

std::vector<std::string> EnemyListener::Take() {
    std::vector<std::string> taken;
    taken.swap(Heard());
    return taken;
}

void EnemyListener::Listen(const ScriptRef<EnemyBehavior>& enemy) {
    // Set before attaching, because Toggle reads it to decide on the instance events. Call Stop
    // before listening to another enemy: only the current one is detached.
    watched = enemy;
    Toggle(true);
}

void EnemyListener::Stop() {
    // Detaches first; with the enemy already forgotten, its instance events would be skipped.
    Toggle(false);
    watched = nullptr;
}

void EnemyListener::Toggle(bool add) {
    // Removal builds new delegates instead of keeping the old ones. That works because script
    // delegates are equal when target and method are, so both branches must name the same methods.
    const ScriptRef<EnemyListener> self(this);
    const auto handler = [&](const char* method) { return BindDelegate<Handler>(self, method); };
    const auto signal = [&](const char* method) { return BindDelegate<System::Action<>>(self, method); };
    if (add) {
        EnemyBehavior::add_Recycled(handler("OnRecycled"));
        EnemyBehavior::add_AnyRemoved(signal("OnAnyRemoved"));
        EnemyBehavior::add_EnemyRemoved(handler("OnEnemyRemoved"));
        EnemyBehavior::add_EnemyHurt(handler("OnEnemyHurt"));
        EnemyBehavior::add_EnemyKilled(handler("OnEnemyKilled"));
        if (watched) {
            watched->add_Removed(handler("OnRemoved"));
            watched->add_IntroCue(signal("OnIntroCue"));
        }
        return;
    }
    EnemyBehavior::remove_Recycled(handler("OnRecycled"));
    EnemyBehavior::remove_AnyRemoved(signal("OnAnyRemoved"));
    EnemyBehavior::remove_EnemyRemoved(handler("OnEnemyRemoved"));
    EnemyBehavior::remove_EnemyHurt(handler("OnEnemyHurt"));
    EnemyBehavior::remove_EnemyKilled(handler("OnEnemyKilled"));
    if (watched) {
        watched->remove_Removed(handler("OnRemoved"));
        watched->remove_IntroCue(signal("OnIntroCue"));
    }
}

void EnemyListener::OnRecycled(const ScriptRef<EnemyBehavior>& enemy) { HearEnemy("recycled", enemy); }
void EnemyListener::OnAnyRemoved() { HearEnemy("any removed", nullptr); }
void EnemyListener::OnEnemyRemoved(const ScriptRef<EnemyBehavior>& enemy) { HearEnemy("enemy removed", enemy); }
void EnemyListener::OnEnemyHurt(const ScriptRef<EnemyBehavior>& enemy) { HearEnemy("hurt", enemy); }
void EnemyListener::OnEnemyKilled(const ScriptRef<EnemyBehavior>& enemy) { HearEnemy("killed", enemy); }
void EnemyListener::OnRemoved(const ScriptRef<EnemyBehavior>& enemy) { HearEnemy("removed", enemy); }
void EnemyListener::OnIntroCue() { HearEnemy("intro cue", nullptr); }

}  // namespace OrvexTest

// The handlers are bound by name, so each one used in Toggle has to be listed here.
ORVEX_REGISTER(OrvexTest::EnemyListener, OrvexTest::kTestScriptsImage, "", "EnemyListener") {
    c.field(ORVEX_FIELD(Private, watched))
     .method(ORVEX_METHOD(Public, OnRecycled), {"enemy"}).method(ORVEX_METHOD(Public, OnAnyRemoved))
     .method(ORVEX_METHOD(Public, OnEnemyRemoved), {"enemy"}).method(ORVEX_METHOD(Public, OnEnemyHurt), {"enemy"})
     .method(ORVEX_METHOD(Public, OnEnemyKilled), {"enemy"}).method(ORVEX_METHOD(Public, OnRemoved), {"enemy"})
     .method(ORVEX_METHOD(Public, OnIntroCue));
}
