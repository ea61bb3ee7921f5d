// One in-play ad of the ad network plugin: the advertised app's name and icon, which the game
// draws itself. The plugin keeps its native object until this one is finalised.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Texture2D; }

namespace Plugins::AdNetworkSDK {

class AdInPlay final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AdInPlay);
public:
    ScriptRef<OrvexEngine::Texture2D> appIcon;
    ScriptRef<ScriptString> appName;

    void ctor(void* handle);
    void show();
    void click();
    void Finalize() override;

private:
    void* nativeHandle;
};

}  // namespace Plugins::AdNetworkSDK
