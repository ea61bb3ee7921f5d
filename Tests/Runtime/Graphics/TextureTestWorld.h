// What texture tests need, started on first use and torn down after the last test of the
// executable: the object model (unless something else started it) and a GL context with the
// OpenGL ES 2.0 device.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Runtime/Core/Memory/MemoryLabels.h"

class Object;
class Texture2D;
using TextureID = int32_t;

namespace OrvexTest {

void StartTextureWorld();

// RGBA of one texel of a device texture level, read through a framebuffer it is attached to;
// -1s when the level cannot be attached.
std::array<int, 4> ReadTextureTexel(TextureID texture, int level, int x, int y);
// The same for level 0 of one face of a cube texture (0 to 5: +x, -x, +y, -y, +z, -z).
std::array<int, 4> ReadCubemapFaceTexel(TextureID texture, int face, int x, int y);

// Texture object tests: the texture world started for the suite, and every object a test made
// (reset, as new objects are) destroyed after it, newest first.
class TextureObjectTest : public testing::Test {
protected:
    static void SetUpTestSuite() { StartTextureWorld(); }
    void TearDown() override;

    Object* NewObject(int classID, MemoryLabel label);
    template <class T>
    T* New(int classID, MemoryLabel label = kMemTexture) {
        return static_cast<T*>(NewObject(classID, label));
    }
    Texture2D* NewTexture();
    // An object the test destroys itself.
    void Forget(Object* object);

private:
    std::vector<Object*> m_Objects;
};

}  // namespace OrvexTest
