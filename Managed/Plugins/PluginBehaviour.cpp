/*
 * Registers the type alone, with an empty member list.
 */
#include "Managed/Plugins/PluginBehaviour.h"

#include "Managed/Plugins/PluginsImage.h"

ORVEX_REGISTER(Plugins::PluginBehaviour, Plugins::kPluginsImage, "", "PluginBehaviour") {}
