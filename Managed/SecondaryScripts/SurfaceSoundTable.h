// The scene-wide table from a physic material to its surface sounds, built once at start-up and
// read through static pickers. An unknown material, or none, gets the first row.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/SecondaryScripts/SurfaceSoundSet.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"

namespace SecondaryGame {

class SurfaceSoundTable final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SurfaceSoundTable);
public:
    using Clip = ScriptRef<OrvexEngine::AudioClip>;
    using Material = ScriptRef<OrvexEngine::PhysicMaterial>;

    ScriptRef<ScriptArrayOf<ScriptRef<SurfaceSoundSet>>> sets;
    static inline ScriptRef<SurfaceSoundSet> defaultSet;
    static inline ScriptRef<System::Dictionary<Material, ScriptRef<SurfaceSoundSet>>> table;

    // A material listed again replaces its earlier row. With no rows nothing is built.
    virtual void build();
    static ScriptRef<SurfaceSoundSet> setFor(const Material& material);
    static Clip pickRandom(const SurfaceSoundSet::Clips& clips);
    static Clip randomFirstClip(const Material& material);
    static Clip randomSecondClip(const Material& material);
    static Clip randomThirdClip(const Material& material);
    static Clip randomFourthClip(const Material& material);

private:
    void Awake() { build(); }
};

}  // namespace SecondaryGame
