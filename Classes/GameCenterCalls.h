// How Game Center results reach managed code: the records the managed side expects, filled from
// the service's answers, and the calls by name on GameCenterPlatform and on GcLeaderboard
// objects. Main thread only: every service completion hops here first.
#pragma once
#include <cstdint>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptArray;
struct GameCenterAchievement;
struct GameCenterAchievementDescription;
struct GameCenterPlayer;
struct GameCenterScore;

// The managed records field by field (pointer-wide references on this machine).
struct ScriptGcUserProfileData {
    ScriptRef<ScriptObject> userName;
    ScriptRef<ScriptObject> userID;
    int32_t isFriend;
    ScriptRef<ScriptObject> image;
};
struct ScriptGcAchievementDescriptionData {
    ScriptRef<ScriptObject> identifier;
    ScriptRef<ScriptObject> title;
    ScriptRef<ScriptObject> image;
    ScriptRef<ScriptObject> achievedDescription;
    ScriptRef<ScriptObject> unachievedDescription;
    int32_t hidden;
    int32_t points;
};
struct ScriptGcAchievementData {
    ScriptRef<ScriptObject> identifier;
    double percentCompleted;
    int32_t completed;
    int32_t hidden;
    int32_t lastReportedDate;
};
struct ScriptGcScoreData {
    ScriptRef<ScriptObject> category;
    int32_t valueLow;
    int32_t valueHigh;
    int32_t date;
    ScriptRef<ScriptObject> formattedValue;
    ScriptRef<ScriptObject> playerID;
    int32_t rank;
};

ScriptGcUserProfileData ToScriptRecord(const GameCenterPlayer& player, ScriptObject* image);
ScriptGcAchievementDescriptionData ToScriptRecord(const GameCenterAchievementDescription& description);
ScriptGcScoreData ToScriptRecord(const GameCenterScore& score);
ScriptRef<ScriptArray> ToScriptAchievementArray(const std::vector<GameCenterAchievement>& achievements);
ScriptRef<ScriptArray> ToScriptScoreArray(const std::vector<GameCenterScore>& scores);

// A static method of GameCenterPlatform; a missing one is logged by the static-call operation.
void CallGameCenterPlatform(const char* methodName, void** arguments);
void CallGameCenterPlatformWithInt(const char* methodName, int32_t value);
// An instance method of the object, by name.
void CallGameCenterObject(ScriptObject* target, const char* methodName, void** arguments);
