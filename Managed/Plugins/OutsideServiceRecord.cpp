/*
 * Registers a plain data record whose single public field scripts can reach by name.
 */
#include "Managed/Plugins/OutsideServiceRecord.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Plugins::OutsideServiceRecord, Plugins::kPluginsImage, "", "OutsideServiceRecord") {
    c.field(ORVEX_FIELD(Public, offset));
}
