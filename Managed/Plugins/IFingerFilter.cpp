/*
 * Registers the filter interface, with its single method, so that script classes can implement it.
 */
#include "Managed/Plugins/IFingerFilter.h"

#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Plugins::IFingerFilter, Plugins::kPluginsImage, "", "IFingerFilter") {
    c.method(ORVEX_INTERFACE_METHOD(Filter), {"list"});
}
