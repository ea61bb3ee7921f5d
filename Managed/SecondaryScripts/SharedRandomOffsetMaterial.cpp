/*
 * Keeps one static material for the whole class: Start creates or reuses it and hands it to the
 * renderer, then Update shifts its texture offset. Since the material is shared, a shift made by
 * one instance shows on the others too. Start has to come before the first Update, which relies on
 * the material being set.
 */
#include "Managed/SecondaryScripts/SharedRandomOffsetMaterial.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

// A destroyed copy is replaced by the next instance that starts.
void SharedRandomOffsetMaterial::shareMaterial() {
    ScriptRef<OrvexEngine::Renderer> renderer = get_renderer();
    // True on the first start, when nothing is stored yet. The new material is built from the
    // renderer's shared one, so the offset changes stay off that original.
    if (!OrvexEngine::IsLiveReference(sharedMaterial))
        sharedMaterial = New<OrvexEngine::Material>(renderer->get_sharedMaterial());
    renderer->set_material(sharedMaterial);
}

void SharedRandomOffsetMaterial::jumpOffset() {
    OrvexEngine::Vector2 offset = sharedMaterial->get_mainTextureOffset();
    // Each running instance adds its own 1 to 2, so three of them move x by 3 to 6 a frame; y
    // keeps its value.
    offset.x += OrvexEngine::Random::Range(1.0f, 2.0f);
    sharedMaterial->set_mainTextureOffset(offset);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SharedRandomOffsetMaterial, SecondaryGame::kSecondaryScriptsImage, "",
               "SharedRandomOffsetMaterial") {
    c.field(ORVEX_FIELD(Public, sharedMaterial))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, shareMaterial))
     .method(ORVEX_METHOD(Public, jumpOffset)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, Update));
}
