// Behaviours that animate materials, over the test device: materials of a shader that holds the
// tint, the two texture layers and the float those behaviours write and draws its tint flat, the
// scene with a physics manager for the ones that cast rays, and a material's colour as drawn.
#pragma once
#include <array>

#include "Tests/Managed/SecondaryScripts/ScriptedWorld.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"

class Material;
class Renderer;

namespace OrvexTest {

class TintedDrawingTest : public DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh material of the tinted shader, destroyed with the fixture.
    Material& MakeTinted();
    // The renderer of the object draws with a fresh tinted material.
    Material& GiveTinted(GameObject& object);
    // The centre pixel of a target covered by one quad drawn with the material.
    std::array<int, 4> DrawnColour(Material& material);

    ScriptedWorld world;

private:
    std::vector<Material*> m_Tinted;
};

}  // namespace OrvexTest
