/*
 * Registers the quality level names with the script runtime; the values repeat the enum's, so both
 * lists must change together.
 */
#include "Managed/SecondaryScripts/QualityLevel.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::QualityLevel, SecondaryGame::kSecondaryScriptsImage, "", "QualityLevel") {
    c.constant("Fallback", 100).constant("NoEffects", 190).constant("RenderTextures", 200).constant("Basic", 210)
     .constant("Detail", 300).constant("Full", 500);
}
