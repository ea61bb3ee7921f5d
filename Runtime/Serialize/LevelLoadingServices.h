// What loading levels needs from the layers above serialization: the player loop's level
// hand-over, the texture system's upload of thread-loaded texture data, and the optional
// procedural-material system. Each layer installs its functions at start-up.
#pragma once
#include <string>

class AwakeFromLoadQueue;
struct LoadProgress;

struct LevelLoadingServices {
    // Replaces the current scene by the buckets' objects.
    void (*loadLevel)(int levelIndex, const std::string& path, AwakeFromLoadQueue& buckets) = nullptr;
    // Registers and awakens the buckets' objects beside the loaded scene and unloads the level's file.
    void (*loadLevelAdditive)(const std::string& path, AwakeFromLoadQueue& buckets) = nullptr;
    // The same hand-over for the global managers file.
    void (*loadGlobalManagersFromBuckets)(AwakeFromLoadQueue& buckets) = nullptr;
    void (*uploadPendingTextures)() = nullptr;

    // The procedural-material system, when there is one.
    void (*proceduralLoadStarted)() = nullptr;
    bool (*proceduralIsBusy)() = nullptr;
    void (*proceduralMainThreadStep)() = nullptr;
    // Blocks the loading thread until the queued procedural textures exist, advancing `progress`.
    void (*proceduralWaitForCompletion)(LoadProgress& progress) = nullptr;
};

LevelLoadingServices& GetLevelLoadingServices();
