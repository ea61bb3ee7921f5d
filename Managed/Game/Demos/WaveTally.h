// Counts the waves its figure's clip announces through an animation event, logging each with the
// time it came.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class WaveTally final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WaveTally);
public:
    int32_t waves;

private:
    // The event's method.
    void Waved();
};

}  // namespace Game
