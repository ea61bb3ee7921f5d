// The particle tests' fixture: the engine of the shader-asset tests (object model, classes,
// device), game objects with a particle system and its renderer, frames of a given length.
#pragma once
#include <gtest/gtest.h>

#include <vector>

class ParticleSystem;

namespace OrvexTest {

class ParticleTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A game object with a transform, a particle system and its renderer.
    ParticleSystem& MakeSystem(const char* name = "Particles");
    // One player-loop frame of the particle update.
    static void Frame(float deltaTime);
    // Writes the system's stored form and reads it back.
    static void RoundTrip(ParticleSystem& system);

    std::vector<int> m_Objects;
};

}  // namespace OrvexTest
