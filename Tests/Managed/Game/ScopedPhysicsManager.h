// A physics manager of its own for a test world that has none, with the game's collision matrix,
// set up and taken down with the scope; the behaviours' ray casts and bodies then meet a real
// physics scene.
#pragma once

class PhysicsManager;

namespace OrvexTest {

class ScopedPhysicsManager {
public:
    ScopedPhysicsManager();
    ~ScopedPhysicsManager();
    ScopedPhysicsManager(const ScopedPhysicsManager&) = delete;
    ScopedPhysicsManager& operator=(const ScopedPhysicsManager&) = delete;

    PhysicsManager& Get() { return *m_Physics; }

private:
    PhysicsManager* m_Physics = nullptr;
};

}  // namespace OrvexTest
