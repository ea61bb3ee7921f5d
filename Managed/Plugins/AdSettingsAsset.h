// The ad network's application id, signature and logging switch, a resource asset of the
// bundle; a default asset with placeholder values stands in when the bundle has none.
#pragma once
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"

class AdSettingsAsset final : public OrvexEngine::ScriptableObject {
    ORVEX_SCRIPT_CLASS(AdSettingsAsset);
public:
    using Str = ScriptRef<ScriptString>;
    Str iosAppId;
    Str iosAppSignature;
    Str altAppId0;
    Str altAppSignature0;
    Str altAppId1;
    Str altAppSignature1;
    ScriptRef<System::StringArray> altPlatformLabels;
    bool isLoggingEnabled;
    int32_t selectedAltIndex;

    static ScriptRef<AdSettingsAsset> get_Instance();
    static Str getIosAppId();
    static void setIosAppId(const Str& value);
    static Str getIosAppSignature();
    static void setIosAppSignature(const Str& value);
    static Str getAltAppId0();
    static void setAltAppId0(const Str& value);
    static Str getAltAppSignature0();
    static void setAltAppSignature0(const Str& value);
    static Str getAltAppId1();
    static void setAltAppId1(const Str& value);
    static Str getAltAppSignature1();
    static void setAltAppSignature1(const Str& value);
    static Str getAltAppId();
    static Str getAltAppSignature();
    static void enableLogging(bool enabled);
    static bool isLogging();
    int32_t get_SelectedAltIndex() { return selectedAltIndex; }
    void set_SelectedAltIndex(int32_t value);
    ScriptRef<System::StringArray> get_AltPlatformLabels();
    void set_AltPlatformLabels(const ScriptRef<System::StringArray>& value);

    // "AdSettings" under the bundle's resources.
    static constexpr const char* kResourcePath = "AdSettings";

private:
    static inline ScriptRef<AdSettingsAsset> instance;
    void ctor();
    // Assigns only a different text.
    static void Store(Str AdSettingsAsset::*field, const Str& value);
};
