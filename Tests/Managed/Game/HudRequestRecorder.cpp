/*
 * Turns three static events of HUDController into lines of text in the static `heard` list, in the
 * order they are raised, so a test can compare the whole sequence at once. Listen binds its
 * handlers by name, and the registration at the end publishes those names to the script runtime,
 * so the two must agree.
 */
#include "Tests/Managed/Game/HudRequestRecorder.h"

#include "Managed/Game/HUDController.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

using Hud = Game::HUDController;

void HudRequestRecorder::Listen(bool on) {
    // Removal binds new delegates instead of keeping the added ones, so it depends on a match by
    // target and method name.
    const ScriptRef<HudRequestRecorder> self(this);
    (on ? Hud::add_LevelFinished : Hud::remove_LevelFinished)(BindDelegate<System::Action<bool>>(self, "OnFinished"));
    (on ? Hud::add_LevelRestarting : Hud::remove_LevelRestarting)(BindDelegate<System::Action<>>(self, "OnRestarting"));
    (on ? Hud::add_GameResumed : Hud::remove_GameResumed)(BindDelegate<System::Action<>>(self, "OnResumed"));
}

// Nothing here empties `heard`, so lines stay from one recorder to the next until a test clears
// them.
void HudRequestRecorder::OnFinished(bool completed) { heard.push_back(completed ? "LevelFinished true" : "LevelFinished false"); }
void HudRequestRecorder::OnRestarting() { heard.push_back("LevelRestarting"); }
void HudRequestRecorder::OnResumed() { heard.push_back("GameResumed"); }

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::HudRequestRecorder, OrvexTest::kTestScriptsImage, "", "HudRequestRecorder") {
    c.method(ORVEX_METHOD(Public, OnFinished), {"completed"}).method(ORVEX_METHOD(Public, OnRestarting))
     .method(ORVEX_METHOD(Public, OnResumed));
}
