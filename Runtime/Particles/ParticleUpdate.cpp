#include "Runtime/Particles/ParticleUpdate.h"

#include "Runtime/Core/Settings/TimeManager.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kMinimumDeltaTime = 1e-4f;
bool s_JobsStarted = false;

float FrameDeltaTime() {
    const TimeManager* time = GetTimeManagerPtr();
    return time != nullptr ? time->GetDeltaTime() : 0.0f;
}

}}  // namespace ::ORVEX_FILE_ID

bool ParticlesUpdateThisFrame(float deltaTime) { return deltaTime >= ORVEX_FILE_ID::kMinimumDeltaTime; }

void ParticleSystemBeginUpdateAll() {
    ORVEX_FILE_ID::s_JobsStarted = ParticlesUpdateThisFrame(ORVEX_FILE_ID::FrameDeltaTime());
}

void ParticleSystemEndUpdateAll() { ORVEX_FILE_ID::s_JobsStarted = false; }

void ParticleEmitterUpdateAll() {}
