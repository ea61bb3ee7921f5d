// What a clip, state or curve does before its first and after its last key. Once and Clamp are
// one value; curves tell apart only Loop, PingPong and everything else (clamp).
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class WrapMode : int32_t { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

}  // namespace OrvexEngine
