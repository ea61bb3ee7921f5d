/*
 * Gives an image effect its material, created from the shader on first use and then kept. Start
 * switches the component off when the system or the shader can't support the effect, and disabling
 * it destroys the material.
 */
#include "Managed/Game/ShaderImageEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

ScriptRef<OrvexEngine::Material> ShaderImageEffect::get_material() {
    // A destroyed material counts as missing, so one disabled effect gets a fresh one.
    if (!OrvexEngine::Object::op_Implicit(createdMaterial)) createdMaterial = ImageEffectUtility::HiddenMaterial(shader);
    return createdMaterial;
}

void ShaderImageEffect::Start() {
    if (!OrvexEngine::SystemInfo::get_supportsImageEffects()) {
        set_enabled(false);
        return;
    }
    // The shader is tested for being alive before it is asked whether it is supported.
    if (!OrvexEngine::Object::op_Implicit(shader) || !shader->get_isSupported()) set_enabled(false);
}

// Uses the field and not get_material, which would create a material only to destroy it.
void ShaderImageEffect::OnDisable() { ImageEffectUtility::DestroyAlive(createdMaterial); }

}  // namespace Game

ORVEX_REGISTER(Game::ShaderImageEffect, Game::kGameImage, "", "ShaderImageEffect") {
    c.field(ORVEX_FIELD(Public, shader)).field(ORVEX_FIELD(Private, createdMaterial))
     .property("material", ORVEX_METHOD(Public, get_material), kNoAccessor).method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Protected, OnDisable));
}
