// The level's wave-advancing component, in its least form: the advance moves the wave index on
// by one (or to a preset index when one is set), capped at the last index.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class LevelWaveAdvancer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelWaveAdvancer);
public:
    static constexpr int32_t kNoPreset = -1;

    int32_t waveIndex;
    int32_t presetIndex;
    int32_t lastIndex;

    void ctor();
    void Advance();
};

}  // namespace Game
