// A concrete renderer for the renderer base's tests: its local bounds are set by the test, and
// it counts the visibility messages its game object receives.
#pragma once
#include "Runtime/Shaders/Renderer.h"

namespace OrvexTest {

constexpr int kClassTestRenderer = 214;

class TestRenderer : public Renderer {
public:
    explicit TestRenderer(MemoryLabel label) : Renderer(0, label) {}
    int GetClassID() const override { return kClassTestRenderer; }
    // Described as the base it tests.
    static const char* GetTypeString() { return "Renderer"; }
    void UpdateLocalAABB() override { m_LocalAABB = localBounds; }

    AABB localBounds;
    int becameVisible = 0;
    int becameInvisible = 0;
    // Its own "OnBecameInvisible" destroys it, as a script may.
    bool destroyWhenInvisible = false;
    // Its own "OnBecameInvisible" enables it again.
    bool enableWhenInvisible = false;
};

}  // namespace OrvexTest
