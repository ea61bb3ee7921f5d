/*
 * Records every state-machine event sent to a module enemy in one list shared by all instances,
 * then passes it on to the base class, whose own handling still runs; Take hands over the list and
 * empties it.
 */
#include "Tests/Managed/Game/ModuleEnemy.h"

#include <utility>

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

std::vector<int32_t>& ModuleEnemy::Heard() {
    static std::vector<int32_t> heard;
    return heard;
}

std::vector<int32_t> ModuleEnemy::Take() { return std::exchange(Heard(), {}); }

void ModuleEnemy::SendFsmEvent(int32_t event) {
    Heard().push_back(event);
    EnemyBehavior::SendFsmEvent(event);
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::ModuleEnemy, OrvexTest::kTestScriptsImage, "", "ModuleEnemy") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, SendFsmEvent), {"event"});
}
