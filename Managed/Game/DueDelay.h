// A delay of no number (damaged data) never comes due, and what waits on it never happens: it
// counts as none, with an error naming what it delays (told only then).
#pragma once
#include <cmath>
#include <string>

#include "Managed/Game/GameLog.h"

namespace Game {

template <class Describe> float DueDelay(float seconds, const Describe& what) {
    if (!std::isnan(seconds)) return seconds;
    LogErrorLine(std::string(what()) + " is not a number; it runs at once");
    return 0.0f;
}

}  // namespace Game
