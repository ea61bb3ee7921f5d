// A flag raised for a scope and lowered as the scope ends: by its own end, by an exception, or, in
// a coroutine, when the coroutine is stopped with its frame.
#pragma once

namespace Plugins {

struct LoweredOnExit {
    bool& flag;
    ~LoweredOnExit() { flag = false; }
};

}  // namespace Plugins
