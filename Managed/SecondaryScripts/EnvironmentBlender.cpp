/*
 * Keeps a live profile that follows the current zone's profile and copies it into the glow, grain
 * and fog of the main camera. Awake finds the object groups, Start fills in the effects and the
 * first zone, and each Update blends once. Zones steer it from outside: they write the static
 * current zone and read the live profile, the groups and the zone materials.
 */
#include "Managed/SecondaryScripts/EnvironmentBlender.h"

#include <limits>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/EnvironmentProfile.h"
#include "Managed/SecondaryScripts/EnvironmentZone.h"
#include "Managed/SecondaryScripts/FlashGlowEffect.h"
#include "Managed/SecondaryScripts/FrustumFogQuad.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/TiledGrainEffect.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {
// The scene's literals: the tags of the two object groups and the fog shader's properties.
constexpr const char* kGroupATag = "ZoneGroupA";
constexpr const char* kGroupBTag = "ZoneGroupB";
constexpr const char* kFogLevelProperty = "_FogLevel";
constexpr const char* kFogColourProperty = "_FogColor";

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Color;
using OrvexEngine::GameObject;
using OrvexEngine::Mathf;

// The live profile is an object of its own, so blending never alters a zone's profile.
void EnvironmentBlender::ctor() { liveProfile = New<EnvironmentProfile>(); }

void EnvironmentBlender::findGroups() {
    ORVEX_FRAME();
    groupA = GameObject::FindGameObjectsWithTag(ScriptString::FromUtf8(ORVEX_FILE_ID::kGroupATag));
    groupB = GameObject::FindGameObjectsWithTag(ScriptString::FromUtf8(ORVEX_FILE_ID::kGroupBTag));
}

void EnvironmentBlender::setUp() {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::Camera> view = OrvexEngine::Camera::get_main();
    // Without a main camera this is null, and the effects assigned in the scene are used as they
    // are.
    ScriptRef<GameObject> eye = OrvexEngine::Object::op_Implicit(view) ? view->get_gameObject() : nullptr;
    if (eye) {
        // Only empty slots are filled, so an effect assigned by hand wins over the one on the
        // camera.
        if (!OrvexEngine::Object::op_Implicit(glowEffect)) glowEffect = eye->GetComponent<FlashGlowEffect>();
        if (!OrvexEngine::Object::op_Implicit(grainEffect)) grainEffect = eye->GetComponent<TiledGrainEffect>();
        if (!OrvexEngine::Object::op_Implicit(fogQuad)) fogQuad = eye->GetComponent<FrustumFogQuad>();
    }
    // The current zone is static and shared by all blenders, so this replaces whatever zone was
    // set before.
    currentZone = initialZone;
    blend();
}

void EnvironmentBlender::tick() { blend(); }

ScriptRef<EnvironmentProfile> EnvironmentBlender::getLiveProfile() { return liveProfile; }

void EnvironmentBlender::blend() {
    ORVEX_FRAME();
    lastZone = currentZone;
    ScriptRef<EnvironmentProfile> live = liveProfile;
    // With no current zone the live values stay as they are and are still handed to the effects
    // below.
    if (OrvexEngine::Object::op_Implicit(currentZone)) {
        ScriptRef<EnvironmentProfile> target = currentZone->profile;
        if (OrvexEngine::Application::get_isPlaying()) {
            const float dt = OrvexEngine::Time::get_deltaTime();
            // Each step covers a share of the gap that is left, so the change slows down near the
            // target. At a frame time of 0.02 grain and glow close 2 percent of it, the fog level
            // 3 and the fog colour 0.5: a fog level going from -10 to 0 moves to -9.7 first.
            live->grainAmount = Mathf::Lerp(live->grainAmount, target->grainAmount, dt);
            live->glowIntensity = Mathf::Lerp(live->glowIntensity, target->glowIntensity, dt);
            live->glowTint = Color::Lerp(live->glowTint, target->glowTint, dt);
            live->fogLevel = Mathf::Lerp(live->fogLevel, target->fogLevel, dt * 1.5f);
            live->fogColour = Color::Lerp(live->fogColour, target->fogColour, dt * 0.25f);
        } else {
            // Outside play the look takes the zone's values at once.
            live->grainAmount = target->grainAmount;
            live->glowIntensity = target->glowIntensity;
            live->glowTint = target->glowTint;
            live->fogLevel = target->fogLevel;
            live->fogColour = target->fogColour;
        }
        // A flag cannot be blended, so it switches at once. EnvironmentZone::activate compares it
        // with the new zone's flag to decide whether the groups must change.
        live->showObjects = target->showObjects;
    }
    // A missing or disabled effect is passed over, but the live values move on, so one enabled
    // later gets the current look.
    if (AliveAndEnabled(glowEffect)) {
        glowEffect->tint = live->glowTint;
        glowEffect->intensity = live->glowIntensity;
    }
    if (AliveAndEnabled(grainEffect)) grainEffect->intensityOffset = live->grainAmount;
    if (AliveAndEnabled(fogQuad)) {
        // This is the shared material, so other renderers that use it show the same fog.
        ScriptRef<OrvexEngine::Material> fog = fogQuad->get_renderer()->get_sharedMaterial();
        fog->SetFloat(ScriptString::FromUtf8(ORVEX_FILE_ID::kFogLevelProperty), live->fogLevel);
        fog->SetColor(ScriptString::FromUtf8(ORVEX_FILE_ID::kFogColourProperty), live->fogColour);
    }
}

void EnvironmentBlender::snapToNearestZone() {
    ORVEX_FRAME();
    // The flag is a single request: it is cleared once a zone has been chosen, and stays set when
    // there is none, so the next call tries again.
    if (!snapToNearest) return;
    ScriptRef<ScriptArrayOf<ScriptRef<EnvironmentZone>>> zones = GetComponentsInChildren<EnvironmentZone>();
    if (!zones || zones->GetLength() == 0) {
        OrvexEngine::Debug::Log("No environment zone under the blender to snap to"_s);
        return;
    }
    const OrvexEngine::Vector3 eye = OrvexEngine::Camera::get_main()->get_transform()->get_position();
    ScriptRef<EnvironmentZone> best = zones->Get(0);
    // Starting from infinity lets the first measured zone win, and the strict comparison below
    // keeps the earlier of two equally near zones.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int32_t i = 0; i < zones->GetLength(); ++i) {
        ScriptRef<EnvironmentZone> zone = zones->Get(i);
        // Squared distances give the same order without a root: 3 and 4 compare as 9 and 16.
        const float distance = (zone->get_transform()->get_position() - eye).get_sqrMagnitude();
        if (distance < bestDistance) {
            best = zone;
            bestDistance = distance;
        }
    }
    // The zone is set directly and not through its activate, so this call switches no object
    // groups or zone textures.
    currentZone = best;
    snapToNearest = false;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::EnvironmentBlender, SecondaryGame::kSecondaryScriptsImage, "", "EnvironmentBlender") {
    c.field(ORVEX_FIELD(Public, liveProfile)).field(ORVEX_FIELD(Public, glowEffect)).field(ORVEX_FIELD(Public, grainEffect))
     .field(ORVEX_FIELD(Public, fogQuad)).field(ORVEX_FIELD(Public, initialZone)).field(ORVEX_FIELD(Public, defaultZoneTexture))
     .field(ORVEX_FIELD(Public, zoneMaterials)).field(ORVEX_FIELD(Public, lastZone)).field(ORVEX_FIELD(Public, groupA))
     .field(ORVEX_FIELD(Public, groupB)).field(ORVEX_FIELD(Public, snapToNearest)).field(ORVEX_FIELD(Public, currentZone))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, findGroups)).method(ORVEX_METHOD(Public, setUp))
     .method(ORVEX_METHOD(Public, tick)).method(ORVEX_METHOD(Public, getLiveProfile)).method(ORVEX_METHOD(Public, blend))
     .method(ORVEX_METHOD(Public, snapToNearestZone)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnDrawGizmos));
}
