// The walk of the untyped collections that have no enumerator of their own: an array of any
// element type (every element in storage order, values boxed), an ArrayList, and a Hashtable
// (its entries as boxed DictionaryEntry values). A change to a list or a table during the walk
// raises InvalidOperationException.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace SecondaryScripts {

class ItemEnumerator final : public ScriptObject, public System::Collections::IEnumerator {
    ORVEX_SCRIPT_CLASS(ItemEnumerator);
public:
    // Null when the object is none of the three.
    static ScriptRef<System::Collections::IEnumerator> Over(const ScriptRef<ScriptObject>& source);

    bool MoveNext() override;
    ScriptRef<ScriptObject> get_Current() override { return current; }
    void Reset() override;

    ScriptRef<ScriptObject> source;
    ScriptRef<ScriptObject> current;
    int32_t index;
    int32_t version;
};

}  // namespace SecondaryScripts
