// The texts of the current language by key: a scene-independent singleton that remembers the
// chosen language in the preferences and tells every UI root after each load.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;
template <class E> class ScriptArrayOf;
namespace OrvexEngine { class TextAsset; }
namespace System { template <class K, class V> class Dictionary; }

namespace UIToolkit {

class Localization final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Localization);
public:
    using StringMap = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<ScriptString>>;

    ScriptRef<ScriptString> startingLanguage;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::TextAsset>>> languages;

    static bool get_isActive();
    // Found in the scene, else made on an object of its own that survives scene loads.
    static ScriptRef<Localization> get_instance();
    ScriptRef<ScriptString> get_currentLanguage();
    void set_currentLanguage(const ScriptRef<ScriptString>& value);
    // The key itself when the language has no text for it.
    ScriptRef<ScriptString> Get(const ScriptRef<ScriptString>& key);
    static ScriptRef<ScriptString> Localize(const ScriptRef<ScriptString>& key);

private:
    static inline ScriptRef<Localization> mInstance;
    ScriptRef<StringMap> mDictionary;
    ScriptRef<ScriptString> mLanguage;

    void ctor();
    void Awake();
    void OnEnable();
    void OnDestroy();
    void Load(const ScriptRef<OrvexEngine::TextAsset>& asset);
};

}  // namespace UIToolkit
