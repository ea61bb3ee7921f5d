/*
 * Registers the curve point's data: position and tangents are the inputs, and VectorCurve::Rebuild
 * derives the coefficients for the segment that begins at the point.
 */
#include "Managed/Game/VectorCurvePoint.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::VectorCurvePoint, Game::kGameImage, "", "VectorCurvePoint") {
    c.field(ORVEX_FIELD(Public, position)).field(ORVEX_FIELD(Public, inTangent)).field(ORVEX_FIELD(Public, outTangent))
     .field(ORVEX_FIELD(Public, coefCubic)).field(ORVEX_FIELD(Public, coefSquare)).field(ORVEX_FIELD(Public, coefLinear))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
