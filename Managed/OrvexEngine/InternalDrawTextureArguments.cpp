/*
 * Names the fields of the texture-drawing arguments for the runtime, in the order in which the
 * structure declares them.
 */
#include "Managed/OrvexEngine/InternalDrawTextureArguments.h"

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::InternalDrawTextureArguments, kEngineImage, "OrvexEngine", "InternalDrawTextureArguments") {
    // The texture and mat handles are 8 bytes each, and mat needs 8-byte alignment, so 4 bytes of
    // padding follow color in the 72-byte layout.
    c.field(ORVEX_FIELD(Public, screenRect)).field(ORVEX_FIELD(Public, texture)).field(ORVEX_FIELD(Public, sourceRect))
     .field(ORVEX_FIELD(Public, leftBorder)).field(ORVEX_FIELD(Public, rightBorder)).field(ORVEX_FIELD(Public, topBorder))
     .field(ORVEX_FIELD(Public, bottomBorder)).field(ORVEX_FIELD(Public, color)).field(ORVEX_FIELD(Public, mat));
}
