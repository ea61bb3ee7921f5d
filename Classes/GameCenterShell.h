// The shell's side of Game Center: sign-in, players, achievements and their descriptions,
// scores, leaderboards and the standard views over the local service. Called on the main
// thread; every service completion comes back to the main thread (the device's main-thread
// queue) before it touches managed code or textures. Direct results are calls by name on
// GameCenterPlatform; finishing results are queued and delivered one per frame.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Services/GameCenterService.h"

class ScriptObject;
class Texture2D;

// The service is present and the system version is at least "4.1".
bool GameCenterEnabled();
bool GameCenterSystemAtLeast(const char* version);
GameCenterLocalPlayer GameCenterLocalPlayerInfo();

void GameCenterAuthenticate();
// When signed in and set: the user image; else a new blank image, which becomes it.
Texture2D* GameCenterUserImage();
void GameCenterLoadFriends();
void GameCenterLoadUsers(std::vector<std::string> identifiers, bool friends);
void GameCenterLoadAchievementDescriptions();
void GameCenterLoadAchievements();
void GameCenterReportProgress(const std::string& identifier, double progress);
void GameCenterResetAchievements();
void GameCenterSetShowsCompletionBanner(bool shows);
void GameCenterReportScore(int64_t value, const std::string& category);
// The best score of the category over all time, for "ScoreLoaderCallbackWrapper".
void GameCenterLoadScores(const std::string& category);
void GameCenterShowView(const GameCenterViewRequest& request);

// One leaderboard load that reports to a managed GcLeaderboard.
struct GameCenterLeaderboardLoad;
// The holder that the GcLeaderboard keeps in its native pointer.
GameCenterLeaderboardLoad* GameCenterLoadLeaderboard(ScriptObject* target, const GameCenterLeaderboardQuery& query);
bool GameCenterLeaderboardLoading(const GameCenterLeaderboardLoad* load);
void GameCenterDisposeLeaderboard(GameCenterLeaderboardLoad* load);

// Forgets the user image, the achievement cache and the banner flag, as a new process starts.
void ForgetGameCenterShellState();
