/*
 * Destroys a live trail emitter's object while the instance handle still leads to it, then clears
 * that handle, the tracking and the clock.
 */
#include "Tests/Managed/Game/TrailEmitterReset.h"

#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/TrailEmitter.h"
#include "Managed/OrvexEngine/GameObject.h"

namespace OrvexTest {

void ResetTrailEmitter() {
    using Game::TrailEmitter;
    if (Game::IsLive(TrailEmitter::instance)) OrvexEngine::Object::DestroyImmediate(TrailEmitter::instance->get_gameObject());
    TrailEmitter::instance = nullptr;
    TrailEmitter::Tracked = nullptr;
    TrailEmitter::LastEmitTime = 0;
}

}  // namespace OrvexTest
