/*
 * Decides whether an image effect can run and with which material, by asking the engine about the
 * shader and the device. Both functions are static and keep no state; a refusal comes back as null
 * or false together with a log line, and acting on it is left to the caller.
 */
#include "Managed/SecondaryScripts/ImageEffectSupport.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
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

ScriptRef<OrvexEngine::Material> ImageEffectSupport::materialFor(const ScriptRef<OrvexEngine::Shader>& shader,
                                                                 const ScriptRef<OrvexEngine::Material>& material) {
    ORVEX_FRAME();
    // An effect that passes its current material back in gets the same one while its shader is
    // unchanged, so repeated calls create nothing. A destroyed material fails the implicit test
    // and is replaced.
    if (OrvexEngine::Object::op_Implicit(material) && OrvexEngine::Object::op_Equality(material->get_shader(), shader)) return material;
    if (!OrvexEngine::Object::op_Implicit(shader)) {
        OrvexEngine::Debug::LogWarning("An image effect has no shader"_s);
        return nullptr;
    }
    // Asked only after the null test above, since it reads the shader itself.
    if (!shader->get_isSupported()) {
        OrvexEngine::Debug::LogWarning(
            LateBinding::Concat(LateBinding::Concat("The image effect shader "_s, shader->ToString()), " is not supported on this device"_s));
        return nullptr;
    }
    return CreateEffectMaterial(shader);
}

bool ImageEffectSupport::deviceSupports(bool needsDepth) {
    ORVEX_FRAME();
    if (!OrvexEngine::SystemInfo::get_supportsImageEffects() || !OrvexEngine::SystemInfo::get_supportsRenderTextures()) {
        OrvexEngine::Debug::Log("This device runs no image effects into render textures"_s);
        return false;
    }
    // The format is queried only for effects that need depth, so a device without depth textures
    // still passes for the others.
    if (needsDepth && !OrvexEngine::SystemInfo::SupportsRenderTextureFormat(ORVEX_FILE_ID::kDepthTextureFormat)) {
        OrvexEngine::Debug::Log("This device has no depth render textures"_s);
        return false;
    }
    return true;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ImageEffectSupport, SecondaryGame::kSecondaryScriptsImage, "", "ImageEffectSupport") {
    c.method(ORVEX_STATIC_METHOD(Public, materialFor), {"shader", "material"})
     .method(ORVEX_STATIC_METHOD(Public, deviceSupports), {"needsDepth"});
}
