// Material creation and the device check of the height-layered blur, with logged notices where
// the screen effect base switches the effect off.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Material; class Shader; }

namespace SecondaryGame {

struct ImageEffectSupport {
    // The given material when its shader matches; none (with a warning) for a missing or
    // unsupported shader; else a new material kept out of saved scenes.
    static ScriptRef<OrvexEngine::Material> materialFor(const ScriptRef<OrvexEngine::Shader>& shader,
                                                        const ScriptRef<OrvexEngine::Material>& material);
    static bool deviceSupports(bool needsDepth);
};

}  // namespace SecondaryGame
