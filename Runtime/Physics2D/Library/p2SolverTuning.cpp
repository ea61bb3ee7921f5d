/*
 * Keeps one tuning object, initialized on the first call, which callers share and can change.
 */
#include "Runtime/Physics2D/Library/p2SolverTuning.h"

p2SolverTuning& p2GetSolverTuning() {
    static p2SolverTuning tuning = {1.0f,     0.2f,       0.13962635f, 100.0f, 10000.0f, 157.07964f,
                                    24674.012f, 0.2f,     0.75f,       0.5f,   0.01f,    0.034906585f};
    return tuning;
}
