// A panel for trying the ad network by hand: buttons that cache and show each ad kind at the
// default location, an in-play ad shown in two scene objects (a tap on its icon clicks it), and
// a log line for every event of the ad manager.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class GameObject; }
namespace Plugins::AdNetworkSDK { class AdInPlay; }

namespace Plugins {

class AdEventLogger;

class AdTestPanel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AdTestPanel);
public:
    ScriptRef<OrvexEngine::GameObject> iconObject;
    ScriptRef<OrvexEngine::GameObject> nameObject;
    ScriptRef<AdNetworkSDK::AdInPlay> currentInPlay;

    void OnEnable();
    void OnDisable();
    void Update();
    void OnGUI();

private:
    // One handler per event, in the table's order, made at enable.
    ScriptRef<System::List<ScriptRef<AdEventLogger>>> loggers;
    void Subscribe(bool add);
};

}  // namespace Plugins
