// The hidden materials the rendering pipeline draws its own passes with: one per built-in shader,
// made on first use and kept.
#pragma once

class Material;

// Null while the builtin resources hold no such shader.
Material* GetBuiltinMaterial(const char* shaderResourceName);
