/*
 * Counts wave ends in a public field for tests to read, and registers the class with its override.
 */
#include "Tests/Managed/Game/CountingObjective.h"

#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

void CountingObjective::OnWaveEnd() { ++waveEnds; }

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::CountingObjective, OrvexTest::kTestScriptsImage, "", "CountingObjective") {
    c.field(ORVEX_FIELD(Public, waveEnds)).method(ORVEX_METHOD(Public, OnWaveEnd));
}
