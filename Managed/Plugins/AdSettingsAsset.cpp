/*
 * Holds the ad network ids, signatures and logging switch in one shared settings object. The
 * static accessors go through get_Instance, which loads the asset from the resources when none is
 * held yet, or else makes a default one. Setters change only that object in memory. Of the two alt
 * pairs, selectedAltIndex chooses the one that getAltAppId and getAltAppSignature return.
 */
#include "Managed/Plugins/AdSettingsAsset.h"

#include "Managed/OrvexEngine/Resources.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

// What an id or signature holds until one is loaded or set.
constexpr const char* kPlaceholder = "0";

// Two nulls count as the same text; null and a string do not. The null tests must come before
// Equals, which is called on a.
bool SameText(const ScriptRef<ScriptString>& a, const ScriptRef<ScriptString>& b) {
    return a.Object() == b.Object() || (a && b && a->Equals(ScriptRef<ScriptObject>(b)));
}

}}  // namespace ::ORVEX_FILE_ID

void AdSettingsAsset::ctor() {
    const Str placeholder = ScriptString::FromUtf8(ORVEX_FILE_ID::kPlaceholder);
    // All six fields share one string object, which works because the setters replace the
    // reference and do not edit the text.
    iosAppId = iosAppSignature = altAppId0 = altAppSignature0 = altAppId1 = altAppSignature1 = placeholder;
    altPlatformLabels = System::StringArray::Create(2);
    altPlatformLabels->Set(0, "Store A"_s);
    altPlatformLabels->Set(1, "Store B"_s);
    isLoggingEnabled = false;
    selectedAltIndex = 0;
    ScriptableObject::ctor();
}

ScriptRef<AdSettingsAsset> AdSettingsAsset::get_Instance() {
    if (OrvexEngine::Object::op_Equality(instance, nullptr)) {
        // The cast gives null when the path holds no asset or one of another class, and both cases
        // end in a default object with the constructor's placeholders. Whichever it is stays in
        // instance, so later reads see the values set on it; a created object is not written to
        // disk here.
        instance = as_cast<AdSettingsAsset>(OrvexEngine::Resources::Load(ScriptString::FromUtf8(kResourcePath)));
        if (OrvexEngine::Object::op_Equality(instance, nullptr)) instance = CreateInstance<AdSettingsAsset>();
    }
    return instance;
}

// The member pointer lets one routine serve the six string setters. An equal value is not written,
// so the field keeps its existing string object. A null value is stored, and the getter then
// returns null instead of the placeholder.
void AdSettingsAsset::Store(Str AdSettingsAsset::*field, const Str& value) {
    ScriptRef<AdSettingsAsset> settings = get_Instance();
    if (!ORVEX_FILE_ID::SameText(settings.Get()->*field, value)) settings.Get()->*field = value;
}

AdSettingsAsset::Str AdSettingsAsset::getIosAppId() { return get_Instance()->iosAppId; }
void AdSettingsAsset::setIosAppId(const Str& value) { Store(&AdSettingsAsset::iosAppId, value); }
AdSettingsAsset::Str AdSettingsAsset::getIosAppSignature() { return get_Instance()->iosAppSignature; }
void AdSettingsAsset::setIosAppSignature(const Str& value) { Store(&AdSettingsAsset::iosAppSignature, value); }
AdSettingsAsset::Str AdSettingsAsset::getAltAppId0() { return get_Instance()->altAppId0; }
void AdSettingsAsset::setAltAppId0(const Str& value) { Store(&AdSettingsAsset::altAppId0, value); }
AdSettingsAsset::Str AdSettingsAsset::getAltAppSignature0() { return get_Instance()->altAppSignature0; }
void AdSettingsAsset::setAltAppSignature0(const Str& value) { Store(&AdSettingsAsset::altAppSignature0, value); }
AdSettingsAsset::Str AdSettingsAsset::getAltAppId1() { return get_Instance()->altAppId1; }
void AdSettingsAsset::setAltAppId1(const Str& value) { Store(&AdSettingsAsset::altAppId1, value); }
AdSettingsAsset::Str AdSettingsAsset::getAltAppSignature1() { return get_Instance()->altAppSignature1; }
void AdSettingsAsset::setAltAppSignature1(const Str& value) { Store(&AdSettingsAsset::altAppSignature1, value); }

// Index 0 picks the first pair and every other value the second, so 1, 5 and -1 all give
// altAppId1. getAltAppSignature must use the same test, or an id would go out with the other
// pair's signature.
AdSettingsAsset::Str AdSettingsAsset::getAltAppId() {
    ScriptRef<AdSettingsAsset> settings = get_Instance();
    return settings->selectedAltIndex == 0 ? settings->altAppId0 : settings->altAppId1;
}

AdSettingsAsset::Str AdSettingsAsset::getAltAppSignature() {
    ScriptRef<AdSettingsAsset> settings = get_Instance();
    return settings->selectedAltIndex == 0 ? settings->altAppSignature0 : settings->altAppSignature1;
}

void AdSettingsAsset::enableLogging(bool enabled) { get_Instance()->isLoggingEnabled = enabled; }
bool AdSettingsAsset::isLogging() { return get_Instance()->isLoggingEnabled; }

void AdSettingsAsset::set_SelectedAltIndex(int32_t value) {
    if (selectedAltIndex != value) selectedAltIndex = value;
}

// Returns the array itself, so changing an element changes the settings.
ScriptRef<System::StringArray> AdSettingsAsset::get_AltPlatformLabels() { return altPlatformLabels; }

// Compares references, not contents: a different array with the same labels still replaces the old
// one.
void AdSettingsAsset::set_AltPlatformLabels(const ScriptRef<System::StringArray>& value) {
    if (altPlatformLabels.Object() != value.Object()) altPlatformLabels = value;
}

// Ids, signatures and logging are registered as static methods that find the shared object
// themselves, while SelectedAltIndex and AltPlatformLabels are instance properties, reached
// through Instance, which has no setter.
ORVEX_REGISTER(AdSettingsAsset, Plugins::kPluginsImage, "", "AdSettingsAsset") {
    c.field(ORVEX_FIELD(Public, iosAppId)).field(ORVEX_FIELD(Public, iosAppSignature)).field(ORVEX_FIELD(Public, altAppId0))
     .field(ORVEX_FIELD(Public, altAppSignature0)).field(ORVEX_FIELD(Public, altAppId1)).field(ORVEX_FIELD(Public, altAppSignature1))
     .field(ORVEX_FIELD(Public, altPlatformLabels)).field(ORVEX_FIELD(Public, isLoggingEnabled)).field(ORVEX_FIELD(Public, selectedAltIndex))
     .field(ORVEX_FIELD(Private, instance))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("Instance", ORVEX_STATIC_METHOD(Public, get_Instance), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, getIosAppId)).method(ORVEX_STATIC_METHOD(Public, setIosAppId), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, getIosAppSignature)).method(ORVEX_STATIC_METHOD(Public, setIosAppSignature), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, getAltAppId0)).method(ORVEX_STATIC_METHOD(Public, setAltAppId0), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, getAltAppSignature0)).method(ORVEX_STATIC_METHOD(Public, setAltAppSignature0), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, getAltAppId1)).method(ORVEX_STATIC_METHOD(Public, setAltAppId1), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, getAltAppSignature1)).method(ORVEX_STATIC_METHOD(Public, setAltAppSignature1), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, getAltAppId)).method(ORVEX_STATIC_METHOD(Public, getAltAppSignature))
     .method(ORVEX_STATIC_METHOD(Public, enableLogging), {"enabled"}).method(ORVEX_STATIC_METHOD(Public, isLogging))
     .property("SelectedAltIndex", ORVEX_METHOD(Public, get_SelectedAltIndex), ORVEX_METHOD(Public, set_SelectedAltIndex))
     .property("AltPlatformLabels", ORVEX_METHOD(Public, get_AltPlatformLabels), ORVEX_METHOD(Public, set_AltPlatformLabels));
}
