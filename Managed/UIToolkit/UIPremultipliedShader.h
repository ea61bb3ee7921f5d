// Whether a material's shader expects colours with their alpha already multiplied in: its name
// holds the marker word.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Material; }

namespace UIToolkit {

inline constexpr const char* kPremultipliedShaderMarker = "Premultiplied";

// False without material, shader or shader name.
bool ShaderIsPremultiplied(const ScriptRef<OrvexEngine::Material>& material);

}  // namespace UIToolkit
