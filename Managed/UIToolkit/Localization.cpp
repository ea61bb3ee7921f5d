/*
 * The static mInstance is claimed by Awake, OnEnable or get_instance and given up in OnDestroy. A
 * language change runs through set_currentLanguage, which finds the text asset, and Load, which
 * saves the choice, replaces the dictionary and broadcasts. Get and Localize only read that
 * dictionary, so a lookup reflects the last load.
 */
#include "Managed/UIToolkit/Localization.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/TextAsset.h"
#include "Managed/UIToolkit/ByteReader.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

ScriptString* PreferenceKey() { return "Language"_s; }

// Two nulls count as equal and a null differs from any text, so the call on a is made only when
// both exist.
bool SameText(const ScriptRef<ScriptString>& a, const ScriptRef<ScriptString>& b) {
    if (!a || !b) return !a && !b;
    return a->Equals(static_cast<const ScriptString*>(b.Get()));
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Object;
using OrvexEngine::PlayerPrefs;
using OrvexEngine::TextAsset;
using Str = ScriptRef<ScriptString>;

void Localization::ctor() {
    startingLanguage = "English"_s;
    // Made up front so that Get and the Clear in set_currentLanguage have a map before any
    // language is loaded.
    mDictionary = New<StringMap>();
}

// Uses the engine's own object test, so a destroyed instance counts as none. Unlike get_instance,
// asking here creates nothing.
bool Localization::get_isActive() { return Object::op_Implicit(mInstance); }

ScriptRef<Localization> Localization::get_instance() {
    if (!Object::op_Implicit(mInstance)) {
        mInstance = Object::FindObjectOfType<Localization>();
        if (!Object::op_Implicit(mInstance)) {
            auto go = New<OrvexEngine::GameObject>("_Localization"_s);
            Object::DontDestroyOnLoad(go);
            mInstance = go->AddComponent<Localization>();
        }
    }
    return mInstance;
}

Str Localization::get_currentLanguage() { return mLanguage; }

// Looks for the asset by name among the listed languages first, then in the resources. The early
// return spares a reload and a broadcast when the language is already current.
void Localization::set_currentLanguage(const Str& value) {
    if (ORVEX_FILE_ID::SameText(value, mLanguage)) return;
    startingLanguage = value;
    ScriptRef<TextAsset> asset;
    if (!System::String::IsNullOrEmpty(value)) {
        // A null array counts as empty, which leaves the search to the resources.
        const int32_t count = languages ? languages->GetLength() : 0;
        for (int32_t i = 0; i < count && !asset; ++i) {
            ScriptRef<TextAsset> candidate = languages->Get(i);
            if (Object::op_Implicit(candidate) && ORVEX_FILE_ID::SameText(candidate->get_name(), value)) asset = candidate;
        }
        if (!asset) asset = as_cast<TextAsset>(OrvexEngine::Resources::Load(value, OrvexEngine::TypeOfClass<TextAsset>()));
    }
    if (Object::op_Implicit(asset)) {
        Load(asset);
        return;
    }
    // With no asset the map is emptied, so Get answers with the keys themselves. Dropping the
    // saved choice makes the next Awake fall back to its startingLanguage.
    mDictionary->Clear();
    PlayerPrefs::DeleteKey(ORVEX_FILE_ID::PreferenceKey());
}

void Localization::Load(const ScriptRef<TextAsset>& asset) {
    // The name comes from the asset, so what is saved is a name the asset really bears.
    mLanguage = asset->get_name();
    PlayerPrefs::SetString(ORVEX_FILE_ID::PreferenceKey(), mLanguage);
    PlayerPrefs::Save();
    // The new map must be in place before the broadcast, because receivers may look up their texts
    // while it runs.
    mDictionary = New<ByteReader>(asset)->ReadDictionary();
    UIRoot::Broadcast("OnLanguageChange"_s, this);
}

Str Localization::Get(const Str& key) {
    // No key has no text: the map refuses to look it up, which would stop a language change's broadcast.
    if (!key) return key;
    Str text;
    // The mobile variant wins when there is one: for "Play" the text under "Play Mobile" is tried
    // first, then the one under "Play".
    if (mDictionary->TryGetValue(System::String::Concat(key, " Mobile"_s), text)) return text;
    if (mDictionary->TryGetValue(key, text)) return text;
    return key;
}

// Goes through get_instance, so a lookup can create the singleton when the scene has none.
Str Localization::Localize(const Str& key) {
    ScriptRef<Localization> localization = get_instance();
    return localization ? localization->Get(key) : key;
}

void Localization::Awake() {
    // The instance may already be this one: a call made while the scene woke found it by search.
    if (Object::op_Implicit(mInstance) && mInstance.Get() != this) {
        // A second instance takes its whole object with it, and returns before it can touch the
        // language or the preferences.
        Object::Destroy(get_gameObject());
        return;
    }
    mInstance = this;
    Object::DontDestroyOnLoad(get_gameObject());
    // A saved choice wins over startingLanguage, which serves only as the default.
    set_currentLanguage(PlayerPrefs::GetString(ORVEX_FILE_ID::PreferenceKey(), startingLanguage));
    // If neither name led to an asset, the first listed language is used, provided that entry
    // exists.
    if (System::String::IsNullOrEmpty(mLanguage) && languages && languages->GetLength() > 0) {
        ScriptRef<TextAsset> first = languages->Get(0);
        if (Object::op_Implicit(first)) set_currentLanguage(first->get_name());
    }
}

void Localization::OnEnable() {
    // Claims the place only if it is free, so enabling a second instance cannot push out the
    // first.
    if (!Object::op_Implicit(mInstance)) mInstance = this;
}

void Localization::OnDestroy() {
    // Only the holder clears the reference; a duplicate destroyed in Awake must leave the real
    // instance in place.
    if (mInstance.Get() == this) mInstance = nullptr;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::Localization, UIToolkit::kUIToolkitImage, "", "Localization") {
    c.field(ORVEX_FIELD(Public, startingLanguage)).field(ORVEX_FIELD(Public, languages))
     .field(ORVEX_FIELD(Private, mInstance)).field(ORVEX_FIELD(Private, mDictionary)).field(ORVEX_FIELD(Private, mLanguage))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_STATIC_METHOD(Public, get_isActive)).method(ORVEX_STATIC_METHOD(Public, get_instance))
     .method(ORVEX_METHOD(Public, get_currentLanguage)).method(ORVEX_METHOD(Public, set_currentLanguage), {"value"})
     .method(ORVEX_METHOD(Public, Get), {"key"}).method(ORVEX_STATIC_METHOD(Public, Localize), {"key"})
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDestroy))
     .method(ORVEX_METHOD(Private, Load), {"asset"});
}
