// The trail emitter is the weapons' scene singleton: a weapon's start makes one where the scene
// has none, and its tracked shots and emission clock are class state. One left behind by a test
// would shed the next test's trails first on the shared clock, leaving that test's emitter none.
#pragma once

namespace OrvexTest {

// The trail emitter as a fresh player has it: its object gone, nothing tracked, the clock at 0.
void ResetTrailEmitter();

}  // namespace OrvexTest
