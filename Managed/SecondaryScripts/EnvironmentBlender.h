// Moves the live look towards the current zone's each frame and hands it to the camera's grain,
// glow and fog quad. One current zone per scene.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; class Material; class Texture; }

namespace SecondaryGame {

class EnvironmentProfile;
class EnvironmentZone;
class FlashGlowEffect;
class FrustumFogQuad;
class TiledGrainEffect;

class EnvironmentBlender final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnvironmentBlender);
public:
    ScriptRef<EnvironmentProfile> liveProfile;
    ScriptRef<FlashGlowEffect> glowEffect;
    ScriptRef<TiledGrainEffect> grainEffect;
    ScriptRef<FrustumFogQuad> fogQuad;
    ScriptRef<EnvironmentZone> initialZone;
    ScriptRef<OrvexEngine::Texture> defaultZoneTexture;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>> zoneMaterials;
    ScriptRef<EnvironmentZone> lastZone;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>> groupA;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>> groupB;
    bool snapToNearest;

    static inline ScriptRef<EnvironmentZone> currentZone;

    // The zone-texture property of the zone materials.
    static constexpr const char* kZoneTextureProperty = "_ZoneTex";

    void ctor();
    virtual void findGroups();
    virtual void setUp();
    virtual void tick();
    virtual ScriptRef<EnvironmentProfile> getLiveProfile();
    virtual void blend();
    virtual void snapToNearestZone();
    virtual void Main() {}

private:
    // The groups exist before any zone can activate: zones find their blender at start.
    void Awake() { findGroups(); }
    void Start() { setUp(); }
    void Update() { tick(); }
    // An editor aid: the scene view asks for the zone nearest its camera.
    void OnDrawGizmos() { snapToNearestZone(); }
};

}  // namespace SecondaryGame
