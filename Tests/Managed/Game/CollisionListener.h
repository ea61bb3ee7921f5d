// Hears collision relays: each call is noted class-wide as "<relayed object> hit <other collider's
// object>".
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"

namespace OrvexTest {

class CollisionListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CollisionListener);
public:
    static std::vector<std::string>& Heard();
    static void OnCollided(const ScriptRef<OrvexEngine::GameObject>& relayed, const ScriptRef<OrvexEngine::Collision>& collision);
};

}  // namespace OrvexTest
