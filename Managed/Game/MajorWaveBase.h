// The base of a level's major waves in its least form: the index and the times the level
// manager reads. The waves' issue gives it its operations.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class MajorWaveBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MajorWaveBase);
public:
    int32_t waveIndex;
    float parTime;
    float elapsed;
    float spareTime;
    void ctor();
};

}  // namespace Game
