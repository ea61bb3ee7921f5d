/*
 * Raises `heard` by one per call without reading the hazard, so a null one counts too, and
 * registers the class under the test scripts image.
 */
#include "Tests/Managed/Game/HazardCounter.h"

#include "Managed/Game/Hazard.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

void HazardCounter::OnHazard(const ScriptRef<Game::Hazard>&) { ++heard; }

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::HazardCounter, OrvexTest::kTestScriptsImage, "", "HazardCounter") {
    c.field(ORVEX_FIELD(Public, heard)).method(ORVEX_METHOD(Public, OnHazard), {"hazard"});
}
