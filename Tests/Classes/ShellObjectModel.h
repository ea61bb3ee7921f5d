// The engine's object model, brought up once for the whole shell test executable.
#pragma once
#include "Tests/Support/ObjectModelSetup.h"

namespace OrvexTest {

inline bool StartShellObjectModel() {
    static const bool started = (StartObjectModel(), true);
    return started;
}

}  // namespace OrvexTest
