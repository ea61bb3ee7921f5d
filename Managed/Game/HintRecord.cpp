/*
 * Exposes the record's four strings and two integers to the script runtime as public fields; it
 * holds data and no behaviour.
 */
#include "Managed/Game/HintRecord.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

ORVEX_REGISTER(Game::HintRecord, Game::kGameImage, "", "HintRecord") {
    c.field(ORVEX_FIELD(Public, heading)).field(ORVEX_FIELD(Public, body)).field(ORVEX_FIELD(Public, footer))
     .field(ORVEX_FIELD(Public, iconSprite)).field(ORVEX_FIELD(Public, numberA)).field(ORVEX_FIELD(Public, numberB));
}
