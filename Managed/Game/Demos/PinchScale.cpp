#include "Managed/Game/Demos/PinchScale.h"

#include <algorithm>

#include "Managed/OrvexEngine/Transform.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kSmallestScale = 0.1f;

// An axis already below the smallest scale keeps its size through a pinch in, rather than jump up.
float Pinched(float scale, float change) {
    const float pinched = scale + change;
    return change < 0.0f && pinched < kSmallestScale ? std::min(scale, kSmallestScale) : pinched;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void ApplyPinch(const ScriptRef<OrvexEngine::Transform>& target, float delta, float factor) {
    using ORVEX_FILE_ID::Pinched;
    const float change = delta * factor;
    const OrvexEngine::Vector3 scale = target->get_localScale();
    target->set_localScale(OrvexEngine::Vector3(Pinched(scale.x, change), Pinched(scale.y, change), Pinched(scale.z, change)));
}

}  // namespace Game
