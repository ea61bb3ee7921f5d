/*
 * Adds one to ticks on each TickWave call and answers true every time, whatever the count has
 * reached.
 */
#include "Tests/Managed/Game/CountingWave.h"

#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

bool CountingWave::TickWave() {
    ++ticks;
    return true;
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::CountingWave, OrvexTest::kTestScriptsImage, "", "CountingWave") {
    c.field(ORVEX_FIELD(Public, ticks)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, TickWave));
}
