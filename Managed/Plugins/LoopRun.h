// A behaviour's coroutine loop, numbered at each start: a handler of the loop's own events that
// switches the behaviour off (and maybe on again) stops the loop mid-pass, and the pass ends there.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/GameObject.h"

namespace Plugins {

// True once the run was stopped: its behaviour is switched off, or a later run started.
inline bool LoopRunEnded(OrvexEngine::Behaviour& owner, int32_t run, int32_t latestRun) {
    return run != latestRun || !owner.get_enabled() || !owner.get_gameObject()->get_activeInHierarchy();
}

}  // namespace Plugins
