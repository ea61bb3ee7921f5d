/*
 * Keeps a table from name to placement object, so that game code and plugin messages naming the
 * same placement meet in one instance. Code that needs the table or a predefined location first
 * calls EnsureStaticFields, which builds them. The constructor itself enters the new object in the
 * table, which makes locationFromName a lookup that falls back to construction.
 */
#include "Managed/Plugins/AdLocation.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins::AdNetworkSDK {

void AdLocation::EnsureStaticFields() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] {
        // The map must come first: each New<AdLocation> below runs the constructor, which calls
        // EnsureStaticFields again while this block is still running and then stores into
        // locationMap.
        locationMap = New<System::Hashtable>();
        Default = New<AdLocation>("Default"_s);
        Startup = New<AdLocation>("Startup"_s);
        // The text, not the field name, is the key: "Home Screen" finds this instance, while
        // "HomeScreen" would make a separate location.
        HomeScreen = New<AdLocation>("Home Screen"_s);
        MainMenu = New<AdLocation>("Main Menu"_s);
        GameScreen = New<AdLocation>("Game Screen"_s);
        Achievements = New<AdLocation>("Achievements"_s);
        Quests = New<AdLocation>("Quests"_s);
        Pause = New<AdLocation>("Pause"_s);
        LevelStart = New<AdLocation>("Level Start"_s);
        LevelComplete = New<AdLocation>("Level Complete"_s);
        TurnComplete = New<AdLocation>("Turn Complete"_s);
        IAPStore = New<AdLocation>("IAP Store"_s);
        ItemStore = New<AdLocation>("Item Store"_s);
        GameOver = New<AdLocation>("Game Over"_s);
        LeaderBoard = New<AdLocation>("Leaderboard"_s);
        Settings = New<AdLocation>("Settings"_s);
        Quit = New<AdLocation>("Quit"_s);
    });
}

void AdLocation::ctor(const Str& locationName) {
    EnsureStaticFields();
    name = locationName;
    // A second object constructed with the same name would take over the entry, so other code goes
    // through locationFromName, which looks first.
    locationMap->set_Item(name, ScriptRef<ScriptObject>(this));
}

ScriptRef<AdLocation> AdLocation::get_Default() {
    EnsureStaticFields();
    return Default;
}

ScriptRef<AdLocation> AdLocation::locationFromName(const Str& locationName) {
    EnsureStaticFields();
    // Only null means Default here. An empty name would get a location of its own, which is why
    // AdManager turns empty names into null beforehand.
    if (!locationName) return Default;
    if (ScriptRef<ScriptObject> known = locationMap->get_Item(locationName)) return as_cast<AdLocation>(known);
    return New<AdLocation>(locationName);
}

AdLocation::Str AdLocation::ToString() { return name; }

}  // namespace Plugins::AdNetworkSDK

ORVEX_REGISTER(Plugins::AdNetworkSDK::AdLocation, Plugins::kPluginsImage, "AdNetworkSDK", "AdLocation") {
    c.field(ORVEX_FIELD(Private, name)).field(ORVEX_FIELD(Public, locationMap)).field(ORVEX_FIELD(Public, Default))
     .field(ORVEX_FIELD(Public, Startup)).field(ORVEX_FIELD(Public, HomeScreen)).field(ORVEX_FIELD(Public, MainMenu))
     .field(ORVEX_FIELD(Public, GameScreen)).field(ORVEX_FIELD(Public, Achievements)).field(ORVEX_FIELD(Public, Quests))
     .field(ORVEX_FIELD(Public, Pause)).field(ORVEX_FIELD(Public, LevelStart)).field(ORVEX_FIELD(Public, LevelComplete))
     .field(ORVEX_FIELD(Public, TurnComplete)).field(ORVEX_FIELD(Public, IAPStore)).field(ORVEX_FIELD(Public, ItemStore))
     .field(ORVEX_FIELD(Public, GameOver)).field(ORVEX_FIELD(Public, LeaderBoard)).field(ORVEX_FIELD(Public, Settings))
     .field(ORVEX_FIELD(Public, Quit))
     .ctor(ORVEX_METHOD(Private, ctor), {"name"}).method(ORVEX_STATIC_METHOD(Public, locationFromName), {"name"})
     .method(ORVEX_STATIC_METHOD(Public, get_Default)).method(ORVEX_METHOD(Public, ToString));
}
