/*
 * Sets the starting look of a new profile and registers the class as serializable.
 */
#include "Managed/SecondaryScripts/EnvironmentProfile.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void EnvironmentProfile::ctor() {
    label = ""_s;
    // The blender's live profile is built by this constructor too, so it starts from these values:
    // opaque green glow, opaque black fog and fog level -10. Glow intensity and showObjects are
    // not set here.
    grainAmount = 0.375f;
    glowTint = OrvexEngine::Color{0, 1, 0, 1};
    fogLevel = -10;
    fogColour = OrvexEngine::Color{0, 0, 0, 1};
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::EnvironmentProfile, SecondaryGame::kSecondaryScriptsImage, "", "EnvironmentProfile") {
    c.field(ORVEX_FIELD(Public, label)).field(ORVEX_FIELD(Public, grainAmount)).field(ORVEX_FIELD(Public, glowIntensity))
     .field(ORVEX_FIELD(Public, glowTint)).field(ORVEX_FIELD(Public, fogLevel)).field(ORVEX_FIELD(Public, fogColour))
     .field(ORVEX_FIELD(Public, showObjects))
     .ctor(ORVEX_METHOD(Public, ctor))
     .attributes(kTypePublic | kTypeSerializable);
}
