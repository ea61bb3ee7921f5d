// A named ad placement. Every location ever made is kept by name, so equal names give the same
// instance; seventeen are predefined, the default first.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System { class Hashtable; }

namespace Plugins::AdNetworkSDK {

class AdLocation final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AdLocation);
public:
    using Str = ScriptRef<ScriptString>;
    static inline ScriptRef<System::Hashtable> locationMap;
    static inline ScriptRef<AdLocation> Default, Startup, HomeScreen, MainMenu, GameScreen, Achievements, Quests, Pause, LevelStart,
        LevelComplete, TurnComplete, IAPStore, ItemStore, GameOver, LeaderBoard, Settings, Quit;

    // Null gives Default; a name never seen makes (and keeps) a new location.
    static ScriptRef<AdLocation> locationFromName(const Str& name);
    static ScriptRef<AdLocation> get_Default();
    Str ToString() override;

private:
    Str name;
    void ctor(const Str& locationName);
    // The class initialiser: the empty map, then the predefined locations in order.
    static void EnsureStaticFields();
};

}  // namespace Plugins::AdNetworkSDK
