/*
 * Registers the message's two fields with the script runtime; the struct has no code of its own.
 */
#include "Managed/Plugins/HitMessage.h"

#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Plugins::HitMessage, Plugins::kPluginsImage, "", "HitMessage") {
    c.field(ORVEX_FIELD(Public, hitEffects)).field(ORVEX_FIELD(Public, target));
}
