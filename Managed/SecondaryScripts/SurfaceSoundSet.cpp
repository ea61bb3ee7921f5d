/*
 * Registers the row type with the script runtime as a public serializable class holding a material
 * and four clip lists. It has no behaviour; the sound table picks clips from its rows.
 */
#include "Managed/SecondaryScripts/SurfaceSoundSet.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/PhysicMaterial.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::SurfaceSoundSet, SecondaryGame::kSecondaryScriptsImage, "", "SurfaceSoundSet") {
    c.field(ORVEX_FIELD(Public, material)).field(ORVEX_FIELD(Public, firstClips)).field(ORVEX_FIELD(Public, secondClips))
     .field(ORVEX_FIELD(Public, thirdClips)).field(ORVEX_FIELD(Public, fourthClips))
     .attributes(kTypePublic | kTypeSerializable);
}
