/*
 * Registers the list of node positions with the script runtime as a public, sealed, serializable
 * type with one public field.
 */
#include "Managed/Tween/IndexList.h"

#include "Managed/Tween/TweenImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

ORVEX_REGISTER(Tween::IndexList, Tween::kTweenImage, "", "IndexList") {
    c.field(ORVEX_FIELD(Public, positions)).attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
