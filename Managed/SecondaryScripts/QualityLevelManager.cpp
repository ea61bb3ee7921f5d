/*
 * Chooses a quality level and applies it to the camera, its image effects and the shaders. Setup
 * fills in the effect references, lets device detection overwrite the scene's level if asked to,
 * and passes the result to applyLevel. That method publishes it in the static currentLevel, which
 * other components read, and does the switching. Detection alone changes nothing visible, because
 * it just writes the level field; applyLevel in turn leaves that field as it was.
 */
#include "Managed/SecondaryScripts/QualityLevelManager.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/iPhone.h"
#include "Managed/SecondaryScripts/BloomFlareEffect.h"
#include "Managed/SecondaryScripts/CurveColorEffect.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/FrustumFogQuad.h"
#include "Managed/SecondaryScripts/QualityShaderList.h"
#include "Managed/SecondaryScripts/SimpleDepthOfField.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// The scene's literals: the layer and object that stand in for the effects on the weakest devices,
// and the effect that needs render textures.
constexpr const char* kFallbackLayer = "Fallback";
constexpr const char* kFallbackObject = "QualityFallback";
// Found by its name as a string and held as a plain MonoBehaviour, so renaming the class breaks
// the lookup without a compile error.
constexpr const char* kRenderTextureEffectClass = "FlashGlowEffect";

// A scene without the fallback layer has no bits for it (never a shift by -1).
int32_t LayerBit(int32_t layer) { return layer < 0 ? 0 : 1 << layer; }

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::DepthTextureMode;
using SecondaryScripts::LateBinding;

// Detection yields Detail at most, so Full takes effect at setup just when autoDetect is off.
void QualityLevelManager::ctor() {
    autoDetect = true;
    level = QualityLevel::Full;
}

void QualityLevelManager::setUp() {
    ORVEX_FRAME();
    if (enableOnStart) enableOnStart->SetActive(true);
    // References set in the scene win, and the lookup fills the empty ones from this object. A
    // missing effect is skipped later by setEffectEnabled, but the shader list has to be there,
    // since applyLevel reads it directly.
    if (!basicEffect) basicEffect = GetComponent<CurveColorEffect>();
    if (!detailEffect) detailEffect = GetComponent<BloomFlareEffect>();
    if (!depthEffect) depthEffect = GetComponent<SimpleDepthOfField>();
    if (!fogQuad) fogQuad = GetComponent<FrustumFogQuad>();
    if (!shaderList) shaderList = GetComponent<QualityShaderList>();
    if (!renderTextureEffect)
        renderTextureEffect = as_cast<OrvexEngine::MonoBehaviour>(GetComponent(ScriptString::FromUtf8(ORVEX_FILE_ID::kRenderTextureEffectClass)));
    if (autoDetect) detectLevel();
    applyLevel(level);
}

void QualityLevelManager::detectLevel() {
    ORVEX_FRAME();
    const int32_t generation = OrvexEngine::iPhone::get_generation();
    switch (generation) {
        case 10: level = QualityLevel::Detail; break;    // iPad 2
        case 7:                                          // first iPad
        case 3:                                          // iPhone 3GS
        case 6: level = QualityLevel::RenderTextures; break;   // third iPod touch
        // A generation that isn't listed, newer ones included, gets Basic.
        default: level = QualityLevel::Basic; break;
    }
    OrvexEngine::Debug::Log(LateBinding::Concat(
        LateBinding::Concat(LateBinding::Concat("Quality level "_s, static_cast<int32_t>(level)), " for device generation "_s), generation));
}

void QualityLevelManager::applyLevel(QualityLevel value) {
    ORVEX_FRAME();
    // Set first, because the switch, the shader limits and the gated objects read the static value
    // rather than the argument.
    currentLevel = value;
    ScriptRef<OrvexEngine::Camera> view = get_camera();
    // Layer 8 would give the bit 256, and its complement shows every other layer. Without the
    // layer the bit is 0 and the complement shows everything; the Fallback level, which draws this
    // bit alone, therefore needs the layer to exist.
    const int32_t fallbackBit =
        ORVEX_FILE_ID::LayerBit(OrvexEngine::LayerMask::NameToLayer(ScriptString::FromUtf8(ORVEX_FILE_ID::kFallbackLayer)));
    view->set_cullingMask(~fallbackBit);
    ScriptRef<OrvexEngine::GameObject> fallback = OrvexEngine::GameObject::Find(ScriptString::FromUtf8(ORVEX_FILE_ID::kFallbackObject));
    ScriptRef<OrvexEngine::MonoBehaviour> fallbackBehaviour;
    if (fallback) {
        fallbackBehaviour = fallback->GetComponent<OrvexEngine::MonoBehaviour>();
        setEffectEnabled(fallbackBehaviour, false);
    }
    const bool renderTextures = OrvexEngine::SystemInfo::get_supportsRenderTextures();
    switch (currentLevel) {
        case QualityLevel::Fallback:
            // Clears the depth texture mode as well, so this case doesn't do it itself.
            disableAllEffects();
            if (fallback) setEffectEnabled(fallbackBehaviour, true);
            view->set_cullingMask(fallbackBit);
            setEffectEnabled(depthEffect, false);
            setEffectEnabled(fogQuad, false);
            setEffectEnabled(basicEffect, false);
            setEffectEnabled(detailEffect, false);
            break;
        case QualityLevel::NoEffects:
        case QualityLevel::RenderTextures:
        case QualityLevel::Basic:
        case QualityLevel::Detail:
            // Below the top no effect is given the depth texture: one left from a higher level or
            // from the scene goes, and an effect switched on here asks for its own again.
            view->set_depthTextureMode(DepthTextureMode::None);
            setEffectEnabled(depthEffect, false);
            setEffectEnabled(fogQuad, false);
            // The levels add up by comparing their values. NoEffects (190) passes none of the
            // three tests, RenderTextures (200) adds the render texture effect, Basic (210) adds
            // the basic effect and Detail (300) the detail effect. A new level needs a value that
            // fits this order.
            setEffectEnabled(basicEffect, currentLevel >= QualityLevel::Basic);
            setEffectEnabled(detailEffect, currentLevel >= QualityLevel::Detail);
            setEffectEnabled(renderTextureEffect, currentLevel >= QualityLevel::RenderTextures && renderTextures);
            break;
        // Full lands here, and so does a value that has no name, such as 250.
        default:
            setEffectEnabled(depthEffect, true);
            setEffectEnabled(fogQuad, true);
            setEffectEnabled(basicEffect, true);
            setEffectEnabled(renderTextureEffect, renderTextures);
            setEffectEnabled(detailEffect, true);
            // Tested after the switching, so an effect that is missing or didn't stay enabled
            // doesn't ask for the depth texture. The flag is or-ed in to keep modes that are
            // already set.
            if (AliveAndEnabled(fogQuad) || AliveAndEnabled(depthEffect))
                view->set_depthTextureMode(static_cast<DepthTextureMode>(static_cast<int32_t>(view->get_depthTextureMode()) |
                                                                         static_cast<int32_t>(DepthTextureMode::Depth)));
            break;
    }
    OrvexEngine::Debug::Log(LateBinding::Concat("Applied quality level "_s, currentLevel));
    // The enum's number is the limit itself: at Basic, subshaders with a level of detail above 210
    // are passed over. Changing an enum value therefore also changes which subshaders run.
    OrvexEngine::Shader::set_globalMaximumLOD(static_cast<int32_t>(currentLevel));
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Shader>>> shaders = shaderList->shaders;
    // The listed shaders get their own limit besides the global one. The array must exist and hold
    // no empty entries, as each one is used unchecked.
    for (int32_t i = 0; i < shaders->GetLength(); ++i) shaders->Get(i)->set_maximumLOD(static_cast<int32_t>(currentLevel));
}

// Touches just the effects and the depth texture; the culling mask, the fallback object and
// currentLevel stay as they are.
void QualityLevelManager::disableAllEffects() {
    ORVEX_FRAME();
    get_camera()->set_depthTextureMode(DepthTextureMode::None);
    setEffectEnabled(renderTextureEffect, false);
    setEffectEnabled(depthEffect, false);
    setEffectEnabled(fogQuad, false);
    setEffectEnabled(basicEffect, false);
    setEffectEnabled(detailEffect, false);
}

// Taking the common base class lets one method serve each effect type. The engine's own test also
// turns away objects that have been destroyed but are still referenced.
void QualityLevelManager::setEffectEnabled(const ScriptRef<OrvexEngine::Behaviour>& effect, bool on) {
    if (OrvexEngine::Object::op_Implicit(effect)) effect->set_enabled(on);
}

}  // namespace SecondaryGame

// Scripts see applyLevel's argument as "level", although the code calls it value to keep it apart
// from the field.
ORVEX_REGISTER(SecondaryGame::QualityLevelManager, SecondaryGame::kSecondaryScriptsImage, "", "QualityLevelManager") {
    c.field(ORVEX_FIELD(Public, basicEffect)).field(ORVEX_FIELD(Public, depthEffect)).field(ORVEX_FIELD(Public, detailEffect))
     .field(ORVEX_FIELD(Public, fogQuad)).field(ORVEX_FIELD(Public, renderTextureEffect)).field(ORVEX_FIELD(Public, shaderList))
     .field(ORVEX_FIELD(Public, enableOnStart)).field(ORVEX_FIELD(Public, autoDetect)).field(ORVEX_FIELD(Public, level))
     .field(ORVEX_FIELD(Public, currentLevel))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, setUp)).method(ORVEX_METHOD(Public, detectLevel))
     .method(ORVEX_METHOD(Public, applyLevel), {"level"}).method(ORVEX_METHOD(Public, disableAllEffects))
     .method(ORVEX_METHOD(Public, setEffectEnabled), {"effect", "on"}).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Awake));
}
