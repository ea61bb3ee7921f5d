/*
 * Registers the type with its private constructor, which runs the base's.
 */
#include "Managed/Plugins/PluginDemoScreen.h"

#include "Managed/Plugins/PluginsImage.h"

ORVEX_REGISTER(Plugins::PluginDemoScreen, Plugins::kPluginsImage, "", "PluginDemoScreen") { c.ctor(ORVEX_METHOD(Private, ctor)); }
