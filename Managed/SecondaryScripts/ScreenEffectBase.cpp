/*
 * Gives image effects their shared checks for device support and their materials. An effect
 * verifies support at start and then obtains its material through one of two wrappers around
 * materialFor, which differ in how they treat a failure. Failed checks generally act by disabling
 * the component, so an effect can switch itself off without its caller testing a result.
 */
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kDepthTextureFormat = 1;
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using SecondaryScripts::LateBinding;

void ScreenEffectBase::drawFrame(const ScriptRef<OrvexEngine::RenderTexture>& dest, const ScriptRef<OrvexEngine::Material>& material) {
    ScreenQuadDrawing::drawFrame(dest, material);
}

void ScreenEffectBase::disableEffect() { set_enabled(false); }

// Builds one sentence from the shader, this effect and the closing words, which must therefore
// begin with a space.
ScriptRef<ScriptString> ScreenEffectBase::shaderNotice(const ScriptRef<OrvexEngine::Shader>& shader, const char* closing) {
    ORVEX_FRAME();
    ScriptRef<ScriptString> text = LateBinding::Concat(LateBinding::Concat("The shader "_s, shader->ToString()), " of the image effect "_s);
    return LateBinding::Concat(LateBinding::Concat(text, ToString()), ScriptString::FromUtf8(closing));
}

bool ScreenEffectBase::reportShader(const ScriptRef<OrvexEngine::Shader>& shader) {
    ORVEX_FRAME();
    // Logged before the support test, so the entry appears for supported shaders as well.
    OrvexEngine::Debug::Log(shaderNotice(shader, " was checked"));
    if (!shader->get_isSupported()) disableEffect();
    return false;
}

// The effect is disabled before false is returned, so a caller may ignore the result. Success
// changes nothing: an effect that was already disabled isn't enabled again.
bool ScreenEffectBase::verifySupport(bool needsDepth) {
    if (!OrvexEngine::SystemInfo::get_supportsImageEffects() || !OrvexEngine::SystemInfo::get_supportsRenderTextures()) {
        disableEffect();
        return false;
    }
    // The depth format is queried only on request, so a device without it can still run effects
    // that don't need depth.
    if (needsDepth && !OrvexEngine::SystemInfo::SupportsRenderTextureFormat(ORVEX_FILE_ID::kDepthTextureFormat)) {
        disableEffect();
        return false;
    }
    return true;
}

// The form without an argument asks for no depth support.
bool ScreenEffectBase::verifySupport() { return verifySupport(false); }

// Returns the given material, a new one, or null on failure. The caller has to store the result
// and pass it back next time, or each call would create another material.
ScriptRef<OrvexEngine::Material> ScreenEffectBase::materialFor(const ScriptRef<OrvexEngine::Shader>& shader,
                                                               const ScriptRef<OrvexEngine::Material>& material, bool loud) {
    ORVEX_FRAME();
    // Reuse is tested first, so a material that already matches its shader skips the support
    // check. After a change of shader the comparison fails and a new material is made.
    if (OrvexEngine::Object::op_Implicit(material) && OrvexEngine::Object::op_Equality(material->get_shader(), shader)) return material;
    if (!OrvexEngine::Object::op_Implicit(shader)) {
        OrvexEngine::Debug::Log(LateBinding::Concat("Missing shader in the image effect "_s, ToString()));
        // A missing shader is logged in both modes, but only the loud one disables the effect.
        if (loud) set_enabled(false);
        return nullptr;
    }
    if (!shader->get_isSupported()) {
        // In quiet mode an unsupported shader gives null with no log entry, and the effect stays
        // enabled, leaving the caller to do without this material.
        if (!loud) return nullptr;
        disableEffect();
        OrvexEngine::Debug::LogError(shaderNotice(shader, " is not supported on this device"));
        return nullptr;
    }
    return CreateEffectMaterial(shader);
}

// For a shader the effect can do without: failure yields null and doesn't disable the component.
ScriptRef<OrvexEngine::Material> ScreenEffectBase::ensureMaterialQuietly(const ScriptRef<OrvexEngine::Shader>& shader,
                                                                         const ScriptRef<OrvexEngine::Material>& material) {
    return materialFor(shader, material, false);
}

// For a shader the effect depends on: failure disables the component as well as returning null.
ScriptRef<OrvexEngine::Material> ScreenEffectBase::ensureMaterial(const ScriptRef<OrvexEngine::Shader>& shader,
                                                                  const ScriptRef<OrvexEngine::Material>& material) {
    return materialFor(shader, material, true);
}

}  // namespace SecondaryGame

// verifySupport has two overloads, so each registration spells out its signature; the name alone
// would be ambiguous.
ORVEX_REGISTER(SecondaryGame::ScreenEffectBase, SecondaryGame::kSecondaryScriptsImage, "", "ScreenEffectBase") {
    c.method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, drawFrame), {"dest", "material"})
     .method(ORVEX_METHOD(Public, disableEffect)).method(ORVEX_METHOD(Public, reportShader), {"shader"})
     .method(ORVEX_OVERLOAD(Public, verifySupport, bool(bool)), {"needsDepth"})
     .method(ORVEX_OVERLOAD(Public, verifySupport, bool()))
     .method(ORVEX_METHOD(Public, ensureMaterialQuietly), {"shader", "material"})
     .method(ORVEX_METHOD(Public, ensureMaterial), {"shader", "material"});
}
