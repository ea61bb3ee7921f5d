// Packs the main textures of its children's materials into one atlas, gives every child one
// shared material on it, and moves each mesh's texture coordinates into its own rectangle.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Texture2D; }

namespace Game {

class ChildTextureAtlasBuilder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ChildTextureAtlasBuilder);
public:
    ScriptRef<OrvexEngine::Texture2D> atlas;
    ScriptRef<ScriptString> shaderName;
    int32_t atlasSize;

    void ctor();

private:
    void Start();
};

}  // namespace Game
