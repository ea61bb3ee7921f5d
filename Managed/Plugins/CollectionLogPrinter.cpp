/*
 * Turns nested hash tables and array lists into one text and logs it in a single call. Print
 * chooses the route by the value's type; the file-local AppendTable and AppendList then call each
 * other and add to one shared StringBuilder, so the text follows the nesting depth first, without
 * indentation. The path of open collections travels with the recursion and stops it at a cycle.
 * The class's own methods of the same names only start that path empty.
 */
#include "Managed/Plugins/CollectionLogPrinter.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <algorithm>
#include <vector>

namespace { namespace ORVEX_FILE_ID {
ScriptString* Separator() { return "\n---\n"_s; }
ScriptString* Header() { return "[{0}]\n"_s; }
ScriptString* Entry() { return "{0}: {1}\n"_s; }

using System::ArrayList;
using System::Hashtable;
using System::Text::StringBuilder;

// The collections being appended, outermost first: one met again inside itself is not entered,
// as the walk into it would never end.
using OpenCollections = std::vector<const ScriptObject*>;

// Compares addresses, not contents, so a table nested in an equal but separate one is still
// printed. When the answer is false nothing was pushed, and the caller must return without
// popping.
bool Enter(OpenCollections& open, const ScriptObject* collection) {
    if (std::find(open.begin(), open.end(), collection) != open.end()) return false;
    open.push_back(collection);
    return true;
}

void AppendList(const ScriptRef<StringBuilder>& text, const ScriptRef<ArrayList>& list, OpenCollections& open);

void AppendTable(const ScriptRef<StringBuilder>& text, const ScriptRef<Hashtable>& table, OpenCollections& open) {
    if (!Enter(open, table.Get())) return;
    for (const System::DictionaryEntry& entry : *table) {
        // A nested collection gets its key as a header line and its contents below; other values
        // take one line. A key "ship" holding a table with "name" set to "Lark" gives "[ship]",
        // then "name: Lark". A collection that is already open leaves only its header.
        if (ScriptRef<Hashtable> inner = as_cast<Hashtable>(entry.Value)) {
            text->AppendFormat(Header(), entry.Key);
            AppendTable(text, inner, open);
        } else if (ScriptRef<ArrayList> list = as_cast<ArrayList>(entry.Value)) {
            text->AppendFormat(Header(), entry.Key);
            AppendList(text, list, open);
        } else {
            text->AppendFormat(Entry(), entry.Key, entry.Value);
        }
    }
    // Popping keeps the path down to ancestors, so a table shared by two siblings is printed under
    // both; without it the second would show only a header.
    open.pop_back();
}

void AppendList(const ScriptRef<StringBuilder>& text, const ScriptRef<ArrayList>& list, OpenCollections& open) {
    if (!Enter(open, list.Get())) return;
    for (const ScriptRef<ScriptObject>& element : *list) {
        if (ScriptRef<Hashtable> table = as_cast<Hashtable>(element)) AppendTable(text, table, open);
        else if (ScriptRef<ArrayList> inner = as_cast<ArrayList>(element)) AppendList(text, inner, open);
        // The separator follows skipped elements too: a nested list of three numbers adds three
        // separators and no values.
        text->Append(ScriptRef<ScriptString>(Separator()));
    }
    open.pop_back();
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using System::ArrayList;
using System::Hashtable;
using System::Text::StringBuilder;

void CollectionLogPrinter::Print(const ScriptRef<ScriptObject>& value) {
    using namespace ORVEX_FILE_ID;
    if (!value) {
        OrvexEngine::Debug::Log("CollectionLogPrinter: nothing to print"_s);
        return;
    }
    ScriptRef<StringBuilder> text = New<StringBuilder>();
    if (ScriptRef<ArrayList> list = as_cast<ArrayList>(value)) {
        for (const ScriptRef<ScriptObject>& element : *list) {
            // A failed cast leaves Print before anything is logged, as the text goes out only at
            // the end. The outer list is not on the path, so a table that refers back to it prints
            // it once more before the cycle is stopped.
            AppendTable(text, script_cast<Hashtable>(element));
            text->Append(ScriptRef<ScriptString>(Separator()));
        }
    } else if (ScriptRef<Hashtable> table = as_cast<Hashtable>(value)) {
        AppendTable(text, table);
    } else {
        OrvexEngine::Debug::Log("CollectionLogPrinter: this type is not supported"_s);
        return;
    }
    OrvexEngine::Debug::Log(text->ToString());
}

void CollectionLogPrinter::AppendTable(const ScriptRef<StringBuilder>& text, const ScriptRef<Hashtable>& table) {
    ORVEX_FILE_ID::OpenCollections open;
    ORVEX_FILE_ID::AppendTable(text, table, open);
}

void CollectionLogPrinter::AppendList(const ScriptRef<StringBuilder>& text, const ScriptRef<ArrayList>& list) {
    ORVEX_FILE_ID::OpenCollections open;
    ORVEX_FILE_ID::AppendList(text, list, open);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::CollectionLogPrinter, Plugins::kPluginsImage, "", "CollectionLogPrinter") {
    c.method(ORVEX_STATIC_METHOD(Public, Print), {"value"})
     .method(ORVEX_STATIC_METHOD(Private, AppendTable), {"text", "table"})
     .method(ORVEX_STATIC_METHOD(Private, AppendList), {"text", "list"});
}
