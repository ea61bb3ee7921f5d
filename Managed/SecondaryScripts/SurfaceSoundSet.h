// One row of the surface sound table: a physic material and its four clip lists (three step kinds
// and impacts).
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class AudioClip; class PhysicMaterial; }

namespace SecondaryGame {

class SurfaceSoundSet : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SurfaceSoundSet);
public:
    using Clips = ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::AudioClip>>>;
    ScriptRef<OrvexEngine::PhysicMaterial> material;
    Clips firstClips;
    Clips secondClips;
    Clips thirdClips;
    Clips fourthClips;
};

}  // namespace SecondaryGame
