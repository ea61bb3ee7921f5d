/*
 * Registers a component that just holds an array of shaders, which the quality manager reads when
 * it applies a level.
 */
#include "Managed/SecondaryScripts/QualityShaderList.h"

#include "Managed/OrvexEngine/Shader.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::QualityShaderList, SecondaryGame::kSecondaryScriptsImage, "", "QualityShaderList") {
    c.field(ORVEX_FIELD(Public, shaders)).method(ORVEX_METHOD(Public, Main));
}
