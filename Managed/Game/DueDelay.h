// A delay of no number (damaged data) never comes due, and what waits on it never happens: it
// counts as none, with an error naming what it delays (told only then).
#pragma once
#include <cmath>
#include <string>

#include "Managed/Game/GameLog.h"

namespace Game {

template <class Describe> float DueDelay(float seconds, const Describe& what) {
    if (!std::isnan(seconds)) return seconds;
    std::string line(what());
    line.append(" is not a number; it runs at once");
    LogErrorLine(line);
    return 0.0f;
}

}  // namespace Game
