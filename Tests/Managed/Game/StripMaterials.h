// Materials of a shader with a texture strip, a lamp's symbol and colour, for the tests of what
// moves texture offsets and lights lamps. Everything made goes with it, the shader included.
#pragma once
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Material; }

namespace OrvexTest {

class StripMaterials {
public:
    StripMaterials() = default;
    ~StripMaterials();
    StripMaterials(const StripMaterials&) = delete;
    StripMaterials& operator=(const StripMaterials&) = delete;

    ScriptRef<OrvexEngine::Material> Make();

private:
    std::vector<ScriptRef<OrvexEngine::Material>> m_Made;
};

}  // namespace OrvexTest
