/*
 * Registers the piece as a serializable type with its four public fields, which BlastSequence
 * reads when it launches and spawns a piece.
 */
#include "Managed/SecondaryScripts/BlastPiece.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::BlastPiece, SecondaryGame::kSecondaryScriptsImage, "", "BlastPiece") {
    c.field(ORVEX_FIELD(Public, prefab)).field(ORVEX_FIELD(Public, delay)).field(ORVEX_FIELD(Public, highQualityOnly))
     .field(ORVEX_FIELD(Public, heightOffset))
     .attributes(kTypePublic | kTypeSerializable);
}
