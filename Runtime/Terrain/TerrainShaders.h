// The terrain's shaders, found by name; a missing one falls back to "Diffuse", and the caller
// reports the fallback once.
#pragma once

class Shader;

// The shader of that name, else "Diffuse" with `missing` set; null when neither exists.
Shader* FindTerrainShader(const char* name, bool& missing);
// The one error every terrain part logs when a shader of its own was missing.
void ReportMissingTerrainShaders();
