// A level objective in its least form: the per-wave counter of the wave-scoped kinds and the
// operation a finished wave calls. The objectives' issue gives it its kinds.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Game {

class Objective : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Objective);
public:
    bool waveScoped;
    int32_t waveCount;

    virtual void OnWaveEnd();
};

}  // namespace Game
