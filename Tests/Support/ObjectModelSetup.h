// The object model as engine start-up brings it up: every class registered and initialised, the
// message identifiers and the message table. Tests that add their own classes or message handlers
// pass them in, so they land at the points start-up would give them.
#pragma once

namespace OrvexTest {

// registerClasses runs once the engine's classes are registered (the class table is rebuilt after
// it); registerHandlers runs just before the message table is built. Either may be null.
void StartObjectModel(void (*registerClasses)() = nullptr, void (*registerHandlers)() = nullptr);

}  // namespace OrvexTest
