// A port number a script gives: a cast would quietly take another port for a value beyond 16 bits.
#pragma once
#include <cstdint>

// 1-65535, or 0 where any local port will do; anything else is reported and refused.
bool ScriptPort(int32_t port, bool anyPortAllowed, uint16_t& out);
