/*
 * Adds and removes one handler on a static event; both calls bind it by the name "OnLoaded", which
 * must stay the same in both and match the method registered at the end.
 */
#include "Tests/Managed/Game/LoadedListener.h"

#include "Managed/Game/LoadingScreen.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

void LoadedListener::OnEnable() {
    Game::LoadingScreen::add_Loaded(BindDelegate<System::Action<>>(this, "OnLoaded"));
}

void LoadedListener::OnDisable() {
    Game::LoadingScreen::remove_Loaded(BindDelegate<System::Action<>>(this, "OnLoaded"));
}

// Nothing here resets the count, so it carries over between tests.
void LoadedListener::OnLoaded() { ++calls; }

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::LoadedListener, OrvexTest::kTestScriptsImage, "", "LoadedListener") {
    c.method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, OnLoaded));
}
