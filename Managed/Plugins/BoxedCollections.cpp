/*
 * Classifies collection objects by their runtime class and walks them through a visitor. The tests
 * accept any instantiation of the generic interfaces, while the walks try the known concrete types
 * first and fall back to the script enumerator. A visitor that answers false stops the walk, and
 * that false is passed on to the caller.
 */
#include "Managed/Plugins/BoxedCollections.h"

#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using Text = ScriptRef<ScriptString>;
using Value = ScriptRef<ScriptObject>;

// Whether the class or a parent implements a closed form of this generic interface.
bool ImplementsGeneric(const ScriptClass* k, const ScriptClass* definition) {
    // Interfaces are compared by their generic definition, so a list of integers matches as well
    // as a list of strings. The recursion finds an interface that is inherited through another
    // interface.
    for (; k; k = k->parent)
        for (const ScriptClass* i : k->interfaces)
            if (i && (i->genericDefinition == definition || ImplementsGeneric(i, definition))) return true;
    return false;
}

// The type argument is arbitrary: every closed form leads to the same definition.
const ScriptClass* ListDefinition() {
    return Orvex::Script::ScriptClassOf<System::Collections::Generic::IList<Value>>::Get()->genericDefinition;
}
const ScriptClass* DictionaryDefinition() {
    return Orvex::Script::ScriptClassOf<System::Collections::Generic::IDictionary<Text, Value>>::Get()->genericDefinition;
}

bool EachEnumerated(const ScriptRef<System::Collections::IEnumerable>& enumerable, const Plugins::BoxedCollections::ItemVisitor& visit) {
    ScriptRef<System::Collections::IEnumerator> e = enumerable->GetEnumerator();
    bool whole = true;
    try {
        while (whole && e->MoveNext()) whole = visit(e->get_Current());
    } catch (...) {
        // The enumerator is disposed on the failing path too, before the exception goes on to the
        // caller.
        if (auto disposable = as_cast<System::IDisposable>(e)) disposable->Dispose();
        throw;
    }
    // Reached both at the end of the items and after a visitor's early stop.
    if (auto disposable = as_cast<System::IDisposable>(e)) disposable->Dispose();
    return whole;
}

// A boxed key-value pair of any instantiation, read through its two fields.
Value PairField(const Value& pair, const char* name) {
    return System::Reflection::FieldInfo::For(pair->GetClass()->FindField(name))->GetValue(pair);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins::BoxedCollections {

using namespace ORVEX_FILE_ID;

bool IsDictionary(ScriptObject* value) {
    if (!value) return false;
    // The hash table is not generic, so it needs its own class test beside the interface search.
    return IsClassAssignable(System::Hashtable::StaticClass(), value->GetClass()) || ImplementsGeneric(value->GetClass(), DictionaryDefinition());
}

bool IsIndexedList(ScriptObject* value) {
    if (!value) return false;
    const ScriptClass* k = value->GetClass();
    // Arrays are recognised by their kind, whatever their element type.
    return k->kind == ScriptKind::Array || IsClassAssignable(System::ArrayList::StaticClass(), k) || ImplementsGeneric(k, ListDefinition());
}

bool IsEnumerable(ScriptObject* value) {
    return IsIndexedList(value) || (value && IsClassAssignable(Orvex::Script::ScriptClassOf<System::Collections::IEnumerable>::Get(), value->GetClass()));
}

bool EachItem(ScriptObject* collection, const ItemVisitor& visit) {
    Value held(collection);
    // Elements are boxed one at a time as the visitor reaches them, so an early stop leaves the
    // rest unboxed.
    if (auto array = as_cast<ScriptArray>(held)) {
        for (int32_t i = 0; i < array->GetLength(); ++i) {
            if (!visit(array->GetBoxed(i))) return false;
        }
        return true;
    }
    if (auto list = as_cast<System::ArrayList>(held)) {
        for (const Value& item : *list)
            if (!visit(item)) return false;
        return true;
    }
    auto enumerable = script_cast<System::Collections::IEnumerable>(held);
    return EachEnumerated(enumerable, visit);
}

bool EachEntry(ScriptObject* dictionary, const EntryVisitor& visit) {
    Value held(dictionary);
    if (auto table = as_cast<System::Hashtable>(held)) {
        for (const System::DictionaryEntry& entry : *table)
            if (!visit(entry.Key, entry.Value)) return false;
        return true;
    }
    // This matches text keys with object values; other instantiations take the path below.
    if (auto typed = as_cast<System::Collections::Generic::IDictionary<Text, Value>>(held)) {
        for (const auto& pair : *typed)
            if (!visit(pair.key, pair.value)) return false;
        return true;
    }
    // A dictionary with, say, integer keys is enumerated as boxed pairs. PairField finds the
    // fields by the names "key" and "value", so the pair class must keep these names.
    auto enumerable = script_cast<System::Collections::IEnumerable>(held);
    return EachEnumerated(enumerable, [&](const Value& pair) { return visit(PairField(pair, "key"), PairField(pair, "value")); });
}

}  // namespace Plugins::BoxedCollections
