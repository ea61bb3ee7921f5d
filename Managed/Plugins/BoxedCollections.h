// What the plugin codecs need to know about a value of any collection type: whether it is a
// dictionary or an indexed list, and a walk over its items or entries as boxed values.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <functional>

namespace Plugins::BoxedCollections {

using ItemVisitor = std::function<bool(const ScriptRef<ScriptObject>& item)>;
using EntryVisitor = std::function<bool(const ScriptRef<ScriptObject>& key, const ScriptRef<ScriptObject>& value)>;

// A hash table or any generic dictionary.
bool IsDictionary(ScriptObject* value);
// An array, an array list or any generic list.
bool IsIndexedList(ScriptObject* value);
// An indexed list or anything that can be enumerated.
bool IsEnumerable(ScriptObject* value);

// Calls the visitor for each item in enumeration order until it answers false; false then.
// An enumerator that can be disposed is disposed at the end.
bool EachItem(ScriptObject* collection, const ItemVisitor& visit);
// The same over a dictionary's keys and values.
bool EachEntry(ScriptObject* dictionary, const EntryVisitor& visit);

}  // namespace Plugins::BoxedCollections
