/*
 * Copies the service's answers into records laid out for managed code and calls managed methods by
 * name. Single records are built by value for the caller to pass by address, while achievements
 * and scores can also fill a managed array element by element. Static calls go to the platform
 * class and instance calls to the class of the target object, where a missing method or a thrown
 * exception is logged and the caller carries on.
 */
#include "Classes/GameCenterCalls.h"

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/Services/GameCenterService.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingStaticCalls.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

ScriptRef<ScriptObject> Text(const std::string& text) { return CreateScriptingStringFromStdString(text); }

// Seconds since 1970 as the records carry them: whole seconds, truncated to 32 bits.
int32_t RecordDate(int64_t seconds) { return static_cast<int32_t>(seconds); }

// The element's place is worked out from the size of the C++ record, so a record must keep the
// size and layout of its managed struct, or elements after the first land in the wrong place.
template <class Record> Record* Element(ScriptArray* array, int32_t index) {
    return static_cast<Record*>(ScriptingArrayElementAddress(array, index, sizeof(Record)));
}

}}  // namespace ::ORVEX_FILE_ID

ScriptGcUserProfileData ToScriptRecord(const GameCenterPlayer& player, ScriptObject* image) {
    using namespace ORVEX_FILE_ID;
    return {Text(player.alias), Text(player.identifier), player.isFriend ? 1 : 0,
            ScriptRef<ScriptObject>::FromObject(image)};
}

ScriptGcAchievementDescriptionData ToScriptRecord(const GameCenterAchievementDescription& description) {
    using namespace ORVEX_FILE_ID;
    // The image starts as null because pictures load separately and are set by index once they
    // arrive.
    return {Text(description.identifier), Text(description.title), nullptr, Text(description.achievedDescription),
            Text(description.unachievedDescription), description.hidden ? 1 : 0, description.maximumPoints};
}

ScriptGcScoreData ToScriptRecord(const GameCenterScore& score) {
    using namespace ORVEX_FILE_ID;
    // The 64-bit score travels as two 32-bit halves. Going through unsigned keeps the bits of
    // negative scores: 4294967298 gives low 2 and high 1, and -1 gives -1 in both.
    const uint64_t value = static_cast<uint64_t>(score.value);
    return {Text(score.category), static_cast<int32_t>(value & 0xFFFFFFFFu), static_cast<int32_t>(value >> 32),
            RecordDate(score.date), Text(score.formattedValue), Text(score.playerIdentifier), score.rank};
}

ScriptRef<ScriptArray> ToScriptAchievementArray(const std::vector<GameCenterAchievement>& achievements) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<ScriptArray> array =
        CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonGcAchievementData), int32_t(achievements.size()));
    if (!array) return array;
    for (size_t i = 0; i < achievements.size(); ++i) {
        const GameCenterAchievement& a = achievements[i];
        *Element<ScriptGcAchievementData>(array.Get(), int32_t(i)) = {
            Text(a.identifier), a.percentComplete, a.completed ? 1 : 0, a.hidden ? 1 : 0, RecordDate(a.lastReportedDate)};
    }
    return array;
}

ScriptRef<ScriptArray> ToScriptScoreArray(const std::vector<GameCenterScore>& scores) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<ScriptArray> array =
        CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonGcScoreData), int32_t(scores.size()));
    if (!array) return array;
    for (size_t i = 0; i < scores.size(); ++i) *Element<ScriptGcScoreData>(array.Get(), int32_t(i)) = ToScriptRecord(scores[i]);
    return array;
}

void CallGameCenterPlatform(const char* methodName, void** arguments) {
    // Without a script manager the call is dropped, so an answer that arrives then has no effect.
    if (!MonoManagerExists()) return;
    CallStaticMethod(GetCommonScriptingClasses().Class(kCommonGameCenterPlatform), methodName, arguments);
}

void CallGameCenterPlatformWithInt(const char* methodName, int32_t value) {
    // An integer argument is passed as the address of its value. The parameter lives until the
    // call returns, so its address stays valid.
    void* arguments[] = {&value};
    CallGameCenterPlatform(methodName, arguments);
}

void CallGameCenterObject(ScriptObject* target, const char* methodName, void** arguments) {
    if (target == nullptr) return;
    const ScriptMethod* method = target->GetClass()->FindMethodInHierarchy(methodName);
    if (method == nullptr) {
        ErrorString(FormatString("Couldn't call method %s in class %s because it wasn't found.", methodName,
                                 target->GetClass()->name.c_str()));
        return;
    }
    // The exception is caught here and logged, so a failing setter doesn't keep the caller from
    // its next calls on the object.
    ScriptRef<ScriptObject> exception;
    Invoke(method, target, arguments, &exception);
    if (exception) LogScriptException(exception);
}
