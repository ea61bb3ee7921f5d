// A dictionary whose additions are serialised by a lock while reads take none; the first value
// added under a key stays, a repeated add is ignored.
#pragma once
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"

#include <mutex>

namespace Plugins {

template <class K, class V> class SafeDictionary final : public ScriptObject {
    ORVEX_GENERIC_CLASS(SafeDictionary);
public:
    using Entries = System::Dictionary<K, V>;

    void ctor() {
        padlock = New<ScriptObject>();
        dictionary = New<Entries>();
    }
    bool TryGetValue(const K& key, V& value) { return dictionary->TryGetValue(key, value); }
    void Add(const K& key, const V& value) {
        std::lock_guard<std::recursive_mutex> lock(padlock->GetMonitor());
        if (!dictionary->ContainsKey(key)) dictionary->Add(key, value);
    }
    int32_t get_Count() { return dictionary->get_Count(); }
    typename Entries::Iterator begin() { return dictionary->begin(); }
    typename Entries::Iterator end() { return dictionary->end(); }

    ScriptRef<ScriptObject> padlock;
    ScriptRef<Entries> dictionary;
};

}  // namespace Plugins

ORVEX_REGISTER_GENERIC(Plugins::SafeDictionary, Plugins::kPluginsImage, "", "SafeDictionary`2") {
    c.field(ORVEX_FIELD(Private, padlock)).field(ORVEX_FIELD(Private, dictionary)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, TryGetValue), {"key", "value"}).method(ORVEX_METHOD(Public, Add), {"key", "value"})
     .method(ORVEX_METHOD(Public, get_Count));
}
