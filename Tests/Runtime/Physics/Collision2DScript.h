// A script of the physics tests' assembly that records what its 2-D collision messages carry.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/Collision2D.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

namespace OrvexTest {

// "<object>:<other collider's object>:<has body>:<contacts>:<first normal y>:<first contact's
// collider object>/<its other collider object>:<sign of the relative velocity y>".
std::vector<std::string>& Collision2DEvents();

}  // namespace OrvexTest

namespace PhysicsTestScripts {

class Collision2DScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Collision2DScript);
public:
    void OnCollisionEnter2D(const ScriptRef<OrvexEngine::Collision2D>& collision);
};

}  // namespace PhysicsTestScripts
