/*
 * Writes the stored value to the material each LateUpdate, so a toggle shows from the next write
 * on.
 */
#include "Managed/SecondaryScripts/MaterialFloatToggle.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

// sharedMaterial is not a copy: other renderers that use this material change with it.
void MaterialFloatToggle::applyValue() { get_renderer()->get_sharedMaterial()->SetFloat("_Blend"_s, value); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::MaterialFloatToggle, SecondaryGame::kSecondaryScriptsImage, "", "MaterialFloatToggle") {
    c.field(ORVEX_FIELD(Public, value)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, applyValue))
     .method(ORVEX_METHOD(Public, toggle)).method(ORVEX_METHOD(Private, LateUpdate));
}
