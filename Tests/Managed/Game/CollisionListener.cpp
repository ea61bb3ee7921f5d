/*
 * Writes each relayed collision as a line of text into one list shared by the class, and registers
 * OnCollided so that a delegate can be bound to it by name.
 */
#include "Tests/Managed/Game/CollisionListener.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

namespace OrvexTest {

std::vector<std::string>& CollisionListener::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

void CollisionListener::OnCollided(const ScriptRef<OrvexEngine::GameObject>& relayed, const ScriptRef<OrvexEngine::Collision>& collision) {
    // A null collision, or one without a collider, is noted as "none".
    const std::string other = collision && collision->get_collider() ? ToUtf8(collision->get_collider()->get_gameObject()->get_name()) : "none";
    Heard().push_back(ToUtf8(relayed->get_name()) + " hit " + other);
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::CollisionListener, OrvexTest::kPhysicsScriptsImage, "", "CollisionListener") {
    c.method(ORVEX_STATIC_METHOD(Public, OnCollided), {"relayed", "collision"});
}
