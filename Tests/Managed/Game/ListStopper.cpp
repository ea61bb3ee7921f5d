/*
 * Ties a script object to the static recycled event: Listen stores the list and adds the handler,
 * the event calls the handler, and Stop removes it and drops the list.
 */
#include "Tests/Managed/Game/ListStopper.h"

#include "Managed/Game/MinorWaveList.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

void ListStopper::Listen(const ScriptRef<Game::MinorWaveList>& target) {
    list = target;
    Game::EnemyBehavior::add_Recycled(BindDelegate<Game::EnemyBehavior::EnemyHandler>(ScriptRef<ListStopper>(this), "OnRecycled"));
}

void ListStopper::Stop() {
    Game::EnemyBehavior::remove_Recycled(BindDelegate<Game::EnemyBehavior::EnemyHandler>(ScriptRef<ListStopper>(this), "OnRecycled"));
    list = nullptr;
}

void ListStopper::OnRecycled(const ScriptRef<Game::EnemyBehavior>&) {
    // The list is null until Listen stores one and again after Stop, so such a call does nothing.
    if (list) list->Stop();
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::ListStopper, OrvexTest::kTestScriptsImage, "", "ListStopper") {
    c.field(ORVEX_FIELD(Public, list)).method(ORVEX_METHOD(Public, OnRecycled), {"enemy"});
}
