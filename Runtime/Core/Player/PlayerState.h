// The process-wide player record that the loop, start-up and level loading share.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Core/Platform/DynamicArray.h"

struct PlayerState {
    bool inPlayerLoop = false;
    bool frameNeedsPresent = false;
    bool presentedSinceScreenChange = false;
    // 0 running, 1 paused without notification, 2 paused.
    int32_t pauseState = 0;
    int32_t targetFrameRate = -1;

    int32_t loadedLevelIndex = -1;
    dynamic_array<int> dontDestroyOnLoad{kMemManager};
    bool loadedFromBundle = false;
    std::string loadedBundleLevelName;
};

PlayerState& GetPlayerState();
