// Replacing and extending the running scene with a loaded level, and the level state scripts
// read. The preload operation hands its loaded objects to these on the main thread.
#pragma once
#include <string>

class AwakeFromLoadQueue;
class PreloadLevelOperation;
class Object;

// By name (index -1) or by build index; false, logged, when the level is not in the build.
bool GetLevelPaths(const std::string& name, int index, std::string& levelPath, std::string& sharedAssetsPath,
                   int& outIndex);
bool IsStreamedLevelAvailable(const std::string& name);

void LoadLevel(int index, const std::string& levelPath, AwakeFromLoadQueue& queues);
void LoadLevelAdditive(const std::string& levelPath, AwakeFromLoadQueue& queues);
void LoadFirstLevel(AwakeFromLoadQueue& queues);
void UnloadLevel();
void ResetLevelState(int index);

// The object survives single-level loads, with everything it references.
void DontDestroyOnLoad(Object& object);
int GetLoadedLevelIndex();
std::string GetLoadedLevelName();
int GetLevelCount();
bool IsLoadingLevel();

// Queues a load of the level (by name with index -1); the caller owns the returned reference.
// Null, logged, when the level is not in the build.
PreloadLevelOperation* QueueLevelLoad(const std::string& name, int index, bool additive, bool completeNextFrame);

// Installs the routines above as the preload operation's level hand-over.
void InstallLevelLoading();
