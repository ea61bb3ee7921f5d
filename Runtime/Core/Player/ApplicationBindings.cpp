// Internal calls of the managed Application class: quitting, levels, the objects that survive
// level loads, screenshots, the frame rate and the platform.
#include "Classes/InputManager.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Player/LevelLoading.h"
#include "Runtime/Core/Player/PlayerLoop.h"
#include "Runtime/Core/Player/PlayerStartup.h"
#include "Runtime/Core/Player/Screenshot.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

void SetQuitRequested(bool requested) {
    if (InputManager* input = GetInputManagerPtr()) input->quitRequested = requested;
}

void KeepOnLevelLoad(ScriptObject* object) {
    if (Object* target = ScriptingObjectToObject<Object>(object)) DontDestroyOnLoad(*target);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Application::Quit", void, ()) { ORVEX_FILE_ID::SetQuitRequested(true); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::CancelQuit", void, ()) { ORVEX_FILE_ID::SetQuitRequested(false); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_loadedLevel", int32_t, ()) { return GetLoadedLevelIndex(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_loadedLevelName", ScriptString*, ()) {
    return CreateScriptingStringFromStdString(GetLoadedLevelName()).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_levelCount", int32_t, ()) { return GetLevelCount(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_isLoadingLevel", bool, ()) { return IsLoadingLevel(); }
// The managed operation object comes with the managed AsyncOperation; until then the load is
// queued and nothing is returned.
ORVEX_INTERNAL_CALL("OrvexEngine.Application::LoadLevelAsync", ScriptObject*,
                    (ScriptString* name, int32_t index, bool additive, bool completeNextFrame)) {
    QueueLevelLoad(ScriptingStringToCpp(name), index, additive, completeNextFrame);
    return nullptr;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::DontDestroyOnLoad", void, (ScriptObject* object)) {
    ORVEX_FILE_ID::KeepOnLevelLoad(object);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Object::DontDestroyOnLoad", void, (ScriptObject* object)) {
    ORVEX_FILE_ID::KeepOnLevelLoad(object);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_isPlaying", bool, ()) { return IsPlaying(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_platform", int32_t, ()) { return GetRuntimePlatform(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::CaptureScreenshot", void, (ScriptString* fileName, int32_t superSize)) {
    CaptureScreenshot(ScriptingStringToCpp(fileName), superSize);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_targetFrameRate", int32_t, ()) { return GetTargetFrameRate(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::set_targetFrameRate", void, (int32_t rate)) { SetTargetFrameRate(rate); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_runInBackground", bool, ()) { return GetRunInBackground(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::set_runInBackground", void, (bool run)) { SetRunInBackground(run); }
