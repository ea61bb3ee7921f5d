// Which stored constant a message argument carries; None sends the message without one.
#pragma once
#include <cstdint>

namespace Game {

enum class MessageArgumentKind : int32_t { None, Int, Float, String, ObjectReference, Vector3, Boolean };

}  // namespace Game
