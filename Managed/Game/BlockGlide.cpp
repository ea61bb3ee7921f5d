/*
 * Steps a block along a straight line by world-space differences, with t as the share covered.
 */
#include "Managed/Game/BlockGlide.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"

namespace Game {

using OrvexEngine::Vector3;

// The duration must be above zero: 0.5 s gives a rate of 2 per second.
BlockGlide::BlockGlide(Vector3 from, Vector3 to, float duration) : start(from), end(to), previous(from), rate(1.0f / duration) {}

void BlockGlide::Step(const ScriptRef<OrvexEngine::Transform>& block) {
    t += rate * OrvexEngine::Time::get_deltaTime();
    block->Translate(Vector3::Lerp(start, end, t) - previous, OrvexEngine::Space::World);
    previous = block->get_position();
}

}  // namespace Game
