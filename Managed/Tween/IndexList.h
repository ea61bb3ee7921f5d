// The positions of one stored path's nodes in a tween event's node array.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

template <class E> class ScriptArrayOf;

namespace Tween {

class IndexList final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(IndexList);
public:
    ScriptRef<ScriptArrayOf<int32_t>> positions;
};

}  // namespace Tween
