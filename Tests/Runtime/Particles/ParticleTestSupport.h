// The particle tests' fixture: the engine of the shader-asset tests (object model, classes,
// device), game objects with a particle system and its renderer, frames of a given length.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/Semaphore.h"

class AnimationClip;
class ParticleBuffer;
class ParticleSystem;
class TimeManager;
struct ChannelBindingSet;

namespace OrvexTest {

// The script runtime with the engine assembly and the particle test scripts: started by the first
// suite that asks, stopped when the executable's tests end (the runtime starts once per process).
bool StartParticleScripts();

// n white particles of size 1 at the origin moving with `velocity`, seeds 1..n, at the start of
// a life of `lifetime`.
void MakeParticles(ParticleBuffer& particles, size_t n, const Vector3f& velocity, float lifetime = 1.0f);

// A legacy clip of one field curve on the game object's component of that class, a line from
// (0, v0) to (1, v1); the caller destroys it.
AnimationClip& MakeFieldClip(int classID, const char* attribute, float v0, float v1);

// The time manager the animation component reads, in its slot while this lives.
class TimeInItsSlot {
public:
    TimeInItsSlot();
    ~TimeInItsSlot();
    TimeInItsSlot(const TimeInItsSlot&) = delete;
    TimeInItsSlot& operator=(const TimeInItsSlot&) = delete;

private:
    TimeManager* m_Time;
};

// A job scheduler of one worker, held in a job of its own while this lives: the particle jobs
// of a frame wait in their group until the main thread's wait runs them, after whatever the
// main thread did meanwhile, as a late-update script does while the jobs run.
class HeldWorker {
public:
    HeldWorker();
    ~HeldWorker();
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;
    // False when no worker thread could be made (nothing is held then).
    bool Holding() const { return m_Group >= 0; }

private:
    static int Hold(void* self);
    std::atomic<bool> m_Holding{false};
    Semaphore m_Release;
    int m_Group = -1;
};

class ParticleTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A game object with a transform, a particle system and its renderer.
    ParticleSystem& MakeSystem(const char* name = "Particles");
    // One player-loop frame of the particle update.
    static void Frame(float deltaTime);
    // Plays the system with its shape off, every particle flying along +z at 5, 100 a second,
    // for a frame of 0.1 s.
    static void EmitStraightForAFrame(ParticleSystem& system);
    // Writes the system's stored form and reads it back.
    static void RoundTrip(ParticleSystem& system);
    // Reads the system back as a load does, plays it for a frame as a system boxed from its
    // settings, emits `count` particles into it and steps them for 0.4 s.
    static void EmitIntoClosedFormSystem(ParticleSystem& system, int count);
    // Starts a frame seen by a camera looking down -z at the middle of the 0..1 square, with the
    // pass of `shaderText` (vertex colours added onto black by default) set; null when the pass
    // cannot be set.
    const ChannelBindingSet* BeginAdditiveFrame(const char* shaderText = kAdditiveShader);

    static const char* const kAdditiveShader;

    std::vector<int> m_Objects;
};

}  // namespace OrvexTest
