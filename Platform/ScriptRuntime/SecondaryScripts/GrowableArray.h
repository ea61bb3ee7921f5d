// The second language's dynamic array: untyped elements that it adds, indexes, counts and walks.
// It starts empty and grows as elements are added.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequence.h"

namespace SecondaryScripts {

class GrowableArray final : public ScriptObject, public System::Collections::IEnumerable {
    ORVEX_SCRIPT_CLASS(GrowableArray);
public:
    // The index of the new element.
    int32_t Add(const ScriptRef<ScriptObject>& value) { return Items().Add(value); }
    // ArgumentOutOfRangeException outside 0 .. length - 1.
    ScriptRef<ScriptObject> get_Item(int32_t index) { return Items().get_Item(index); }
    void set_Item(int32_t index, const ScriptRef<ScriptObject>& value) { Items().set_Item(index, value); }
    int32_t get_length() { return Items().get_Count(); }
    // The elements in order; adding during the walk raises InvalidOperationException.
    ScriptRef<System::Collections::IEnumerator> GetEnumerator() override;

    System::ArrayList& Items();

    ScriptRef<System::ArrayList> items;   // the elements, held through the list's own field
};

}  // namespace SecondaryScripts
