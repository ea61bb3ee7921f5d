/*
 * Registers the key as plain serializable data without methods; FloatCurve writes the
 * coefficients, and their meaning depends on whether its Bezier or its Hermite build ran last.
 */
#include "Managed/Game/FloatCurveKey.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::FloatCurveKey, Game::kGameImage, "", "FloatCurveKey") {
    c.field(ORVEX_FIELD(Public, value)).field(ORVEX_FIELD(Public, inTangent)).field(ORVEX_FIELD(Public, outTangent))
     .field(ORVEX_FIELD(Public, inHandleTime)).field(ORVEX_FIELD(Public, outHandleTime)).field(ORVEX_FIELD(Public, coef0))
     .field(ORVEX_FIELD(Public, coef1)).field(ORVEX_FIELD(Public, coef2)).field(ORVEX_FIELD(Public, coef3))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
