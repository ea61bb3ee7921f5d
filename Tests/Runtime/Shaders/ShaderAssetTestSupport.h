// The shader assets' tests: the object model, the persistent manager, the builtin resources with
// the error shader in place, a script mapper in the manager context, and the device of
// Tests/Runtime/GfxDevice. Everything made here is let go before the device goes.
#pragma once
#include <array>
#include <string>

class Material;
class Object;
class PlayerSettings;
class ScriptMapper;
class Shader;

namespace OrvexTest {

// Starts everything once; call from each fixture's SetUp.
void StartShaderAssets();
ScriptMapper& TestScriptMapper();
// A shader asset given the text (parsed at once); destroy it with DestroyTestObject.
Shader* MakeShader(const std::string& text);
void DestroyTestObject(Object* object);
// The built-in shader of that resource name where the builtin resources file holds it, made once
// from its built-in text.
Shader* ProduceBuiltinShader(const char* resourceName);
// A quad over the whole back buffer that faces the camera, drawn with what is set now.
void DrawFrontFacingQuad();
// A frame on the back buffer cleared to black, a quad over all of it drawn with the material's
// pass of its first sub-shader; answers the centre pixel.
std::array<int, 4> DrawMaterialQuad(Material& material, int pass = 0);

// Rendering in linear colour space with sRGB textures while it lives: player settings of its own in
// the manager slot; the previous settings and the device capability come back afterwards.
class ScopedLinearRendering {
public:
    ScopedLinearRendering();
    ~ScopedLinearRendering();
    ScopedLinearRendering(const ScopedLinearRendering&) = delete;
    ScopedLinearRendering& operator=(const ScopedLinearRendering&) = delete;

private:
    PlayerSettings* m_Settings;
    Object* m_Previous;
    bool m_SrgbTextures;
};

}  // namespace OrvexTest
