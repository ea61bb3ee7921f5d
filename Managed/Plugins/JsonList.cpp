/*
 * Registers the list with no members beyond its System::List base.
 */
#include "Managed/Plugins/JsonList.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Plugins::JsonList, Plugins::kPluginsImage, "", "JsonList") {}
