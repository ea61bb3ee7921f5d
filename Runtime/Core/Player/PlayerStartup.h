// The engine's side of the application's life: start-up without and with graphics, the first
// scene, pause, quit, clean-up and teardown. Start-up steps answer false after printing why.
#pragma once
#include <string>

// Once; at program entry.
void InitRuntime();
// The application folder is the data folder's bundle; every file is read from the data folder.
bool PlayerInitEngineNoGraphics(const std::string& dataFolder, const std::string& applicationFolder);
bool InitializeEngine();
bool PlayerInitEngineGraphics();
bool InitializeEngineGraphics();
void PlayerLoadFirstLevel();
// For runs that repeat tick for tick (headless, on the virtual clock): every preload step waits
// for the loading thread's current step, so that a load takes the same ticks in every run.
void SetPlayerRepeatableLoading(bool repeatable);

// 0 running, 1 paused without notification, 2 paused.
void SetPlayerPause(int state);
int GetPlayerPause();
// False when a script cancelled the quit (unless forced).
bool PlayerQuit(bool force);
bool PlayerCleanup(bool cleanupEngine, bool force);
void CleanupEngine();
void CleanupAllObjects();
// Once; nothing when the runtime was never initialised.
void StaticTeardown();

int GetTargetFrameRate();
// Stores any value; the shell interprets it.
void SetTargetFrameRate(int rate);
bool GetRunInBackground();
void SetRunInBackground(bool run);

constexpr int kRuntimePlatformIPhonePlayer = 8;
int GetRuntimePlatform();
// The engine version scripts read.
inline constexpr const char* kEngineVersionNumberText = "4.5.5p3";
// "4.5.5p3" and a build identifier in parentheses.
const char* GetEngineVersionText();

// The shell's notification when the target frame rate changes.
void SetTargetFrameRateChangedHook(void (*hook)());
