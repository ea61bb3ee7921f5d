/*
 * Resolves terrain shaders through the script mapper; `missing` is raised here but never cleared,
 * so a caller can pass one flag through several lookups and report once after the last.
 */
#include "Runtime/Terrain/TerrainShaders.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Shaders/ScriptMapper.h"

Shader* FindTerrainShader(const char* name, bool& missing) {
    ScriptMapper* mapper = GetScriptMapperPtr();
    if (mapper == nullptr) {
        missing = true;
        return nullptr;
    }
    if (Shader* shader = mapper->FindShader(name)) return shader;
    missing = true;
    return mapper->FindShader("Diffuse");
}

void ReportMissingTerrainShaders() {
    ErrorString(
        "Unable to find shaders used for the terrain engine. Please include Nature/Terrain/Diffuse shader in Graphics "
        "settings.");
}
