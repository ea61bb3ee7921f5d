// A demonstration screen of the plugin family with nothing beyond its base, kept for scenes that
// carry it.
#pragma once
#include "Managed/Plugins/DemoScreenBase.h"

namespace Plugins {

class PluginDemoScreen final : public DemoScreenBase {
    ORVEX_SCRIPT_CLASS(PluginDemoScreen);
    void ctor() { DemoScreenBase::ctor(); }
};

}  // namespace Plugins
