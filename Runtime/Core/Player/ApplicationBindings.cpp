// Internal calls of the managed Application class: quitting, levels, the objects that survive
// level loads, screenshots, the frame rate, folders, versions, user authorization and the
// platform. The log handler's call is the scripting bridge's.
#include <csignal>
#include <cstdlib>

#include "Classes/DeviceIdentity.h"
#include "Classes/InputManager.h"
#include "Classes/OpenURLInSystem.h"
#include "Classes/SystemSettings.h"
#include "Libraries/Reachability.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Platform/UserAuthorizationManager.h"
#include "Runtime/Core/Platform/VersionNumber.h"
#include "Runtime/Core/Player/LevelLoading.h"
#include "Runtime/Core/Player/PlayerLoop.h"
#include "Runtime/Core/Player/PlayerStartup.h"
#include "Runtime/Core/Player/Screenshot.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Mono/ScriptingAsyncOperation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/PreloadLevelOperation.h"
#include "Runtime/Serialize/PreloadManager.h"

namespace { namespace ORVEX_FILE_ID {

void SetQuitRequested(bool requested) {
    if (InputManager* input = GetInputManagerPtr()) input->quitRequested = requested;
}

void KeepOnLevelLoad(ScriptObject* object) {
    if (Object* target = ScriptingObjectToObject<Object>(object)) DontDestroyOnLoad(*target);
}

ScriptString* StringResult(const std::string& text) { return CreateScriptingStringFromStdString(text).Get(); }

// The folder, created with its parents when missing; empty when there is none or it cannot be made.
std::string ExistingFolder(const std::string& folder) {
    if (folder.empty()) return std::string();
    return IsDirectoryCreated(folder) || CreateDeviceFolder(folder) ? folder : std::string();
}

const std::string& PlayerSettingsText(std::string PlayerSettings::*text) {
    static const std::string empty;
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr ? settings->*text : empty;
}

void CommitSuicide(int32_t mode) {
    if (mode == 0) {
        PrintConsole("Committing suicide -- Intentionally Dereferencing NULL pointer\n");
        // Ends at once as the null access would, by the segmentation signal, not mode 2's abort.
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    }
    if (mode == 1) DebugStringToConsole("Intentionally caused fatal error", 0, __FILE__, __LINE__, kLogModeFatal);
    if (mode == 2) std::abort();
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Application::Quit", void, ()) { ORVEX_FILE_ID::SetQuitRequested(true); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::CancelQuit", void, ()) { ORVEX_FILE_ID::SetQuitRequested(false); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_loadedLevel", int32_t, ()) { return GetLoadedLevelIndex(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_loadedLevelName", ScriptString*, ()) {
    return ORVEX_FILE_ID::StringResult(GetLoadedLevelName());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_levelCount", int32_t, ()) { return GetLevelCount(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_isLoadingLevel", bool, ()) { return IsLoadingLevel(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::LoadLevelAsync", ScriptObject*,
                    (ScriptString* name, int32_t index, bool additive, bool completeNextFrame)) {
    return CreateScriptingAsyncOperation(QueueLevelLoad(ScriptingStringToCpp(name), index, additive, completeNextFrame)).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::DontDestroyOnLoad", void, (ScriptObject* object)) {
    ORVEX_FILE_ID::KeepOnLevelLoad(object);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Object::DontDestroyOnLoad", void, (ScriptObject* object)) {
    ORVEX_FILE_ID::KeepOnLevelLoad(object);
}

// Every level of the build is in the player's data from the start.
ORVEX_INTERNAL_CALL("OrvexEngine.Application::GetStreamProgressForLevelByName", float, (ScriptString*)) { return 1.0f; }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::GetStreamProgressForLevel", float, (int32_t index)) {
    return index >= 0 && index < GetLevelCount() ? 1.0f : 0.0f;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_streamedBytes", int32_t, ()) { return 0; }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::CanStreamedLevelBeLoadedByName", bool, (ScriptString* name)) {
    const std::string level = ScriptingStringToCpp(name);
    const BuildSettings* build = GetBuildSettingsIfLoaded();
    return (build != nullptr && build->FindLevelIndex(level) != -1) || IsStreamedLevelAvailable(level);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::CanStreamedLevelBeLoaded", bool, (int32_t index)) {
    return index >= 0 && index < GetLevelCount();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_isPlaying", bool, ()) { return IsPlaying(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_isEditor", bool, ()) { return false; }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_isWebPlayer", bool, ()) {
    const int platform = GetRuntimePlatform();
    return platform == 5 || platform == 3;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_platform", int32_t, ()) { return GetRuntimePlatform(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_runInBackground", bool, ()) { return GetRunInBackground(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::set_runInBackground", void, (bool run)) { SetRunInBackground(run); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_orvexVersion", ScriptString*, ()) {
    return ORVEX_FILE_ID::StringResult(kEngineVersionNumberText);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::GetBuildOrvexVersion", int32_t, ()) {
    const BuildSettings* build = GetBuildSettingsIfLoaded();
    return build != nullptr ? int32_t(VersionStringToNumber(build->m_Version.c_str())) : 0;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::GetNumericOrvexVersion", int32_t, (ScriptString* version)) {
    return int32_t(VersionStringToNumber(ScriptingStringToCpp(version).c_str()));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_webSecurityEnabled", bool, ()) { return false; }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_webSecurityHostUrl", ScriptString*, ()) { return ORVEX_FILE_ID::StringResult(""); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::CommitSuicide", void, (int32_t mode)) { ORVEX_FILE_ID::CommitSuicide(mode); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_targetFrameRate", int32_t, ()) { return GetTargetFrameRate(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::set_targetFrameRate", void, (int32_t rate)) { SetTargetFrameRate(rate); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_systemLanguage", int32_t, ()) { return SystemLanguage(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_backgroundLoadingPriority", int32_t, ()) {
    return PreloadManagerInstance().GetBackgroundLoadingPriority();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::set_backgroundLoadingPriority", void, (int32_t priority)) {
    PreloadManagerInstance().SetBackgroundLoadingPriority(priority);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_internetReachability", int32_t, ()) { return InternetReachability(); }

ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_dataPath", ScriptString*, ()) { return ORVEX_FILE_ID::StringResult(DeviceDataFolder()); }
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_streamingAssetsPath", ScriptString*, ()) {
    return ORVEX_FILE_ID::StringResult(PathJoin(DeviceDataFolder(), "Raw"));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_persistentDataPath", ScriptString*, ()) {
    return ORVEX_FILE_ID::StringResult(ORVEX_FILE_ID::ExistingFolder(DocumentsFolder()));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_temporaryCachePath", ScriptString*, ()) {
    return ORVEX_FILE_ID::StringResult(ORVEX_FILE_ID::ExistingFolder(CachesFolder()));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_srcValue", ScriptString*, ()) {
    return ORVEX_FILE_ID::StringResult(ORVEX_FILE_ID::PlayerSettingsText(&PlayerSettings::srcValue));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::get_absoluteURL", ScriptString*, ()) {
    return ORVEX_FILE_ID::StringResult(ORVEX_FILE_ID::PlayerSettingsText(&PlayerSettings::absoluteURL));
}
// The shell's system opener records the URL in the device layer; nothing runs it.
ORVEX_INTERNAL_CALL("OrvexEngine.Application::OpenURL", void, (ScriptString* url)) {
    OpenURLInSystem(ScriptingStringToCpp(url).c_str());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::CaptureScreenshot", void, (ScriptString* fileName, int32_t superSize)) {
    CaptureScreenshot(ScriptingStringToCpp(fileName), superSize);
}
// There is no external script host on this platform.
ORVEX_INTERNAL_CALL("OrvexEngine.Application::Internal_ExternalCall", void, (ScriptString* script)) {
    LogString(FormatString("External Call: %s", ScriptingStringToCpp(script).c_str()));
}

ORVEX_INTERNAL_CALL("OrvexEngine.Application::RequestUserAuthorization", ScriptObject*, (int32_t mode)) {
    return CreateScriptingAsyncOperation(GetUserAuthorizationManager().RequestUserAuthorization(mode)).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::HasUserAuthorization", bool, (int32_t mode)) {
    return GetUserAuthorizationManager().HasUserAuthorization(mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::ReplyToUserAuthorizationRequest", void, (bool granted, bool remember)) {
    GetUserAuthorizationManager().ReplyToUserAuthorizationRequest(granted, remember);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::GetUserAuthorizationRequestMode_Internal", int32_t, ()) {
    return GetUserAuthorizationManager().GetUserAuthorizationRequestMode();
}
