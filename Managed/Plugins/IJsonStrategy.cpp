/*
 * Registers the strategy interface with its one method, whose second argument carries the
 * replacement out.
 */
#include "Managed/Plugins/IJsonStrategy.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Plugins::IJsonStrategy, Plugins::kPluginsImage, "", "IJsonStrategy") {
    c.method(ORVEX_INTERFACE_METHOD(ConvertValue), {"value", "result"});
}
