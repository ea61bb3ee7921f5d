// A script behaviour of the plugin family with nothing of its own, kept for scenes that carry it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class PluginBehaviour final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PluginBehaviour);
};

}  // namespace Plugins
