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

namespace { namespace ORVEX_FILE_ID {
ScriptString* Separator() { return "\n---\n"_s; }
ScriptString* Header() { return "[{0}]\n"_s; }
ScriptString* Entry() { return "{0}: {1}\n"_s; }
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
    using namespace ORVEX_FILE_ID;
    for (const System::DictionaryEntry& entry : *table) {
        if (ScriptRef<Hashtable> inner = as_cast<Hashtable>(entry.Value)) {
            text->AppendFormat(Header(), entry.Key);
            AppendTable(text, inner);
        } else if (ScriptRef<ArrayList> list = as_cast<ArrayList>(entry.Value)) {
            text->AppendFormat(Header(), entry.Key);
            AppendList(text, list);
        } else {
            text->AppendFormat(Entry(), entry.Key, entry.Value);
        }
    }
}

void CollectionLogPrinter::AppendList(const ScriptRef<StringBuilder>& text, const ScriptRef<ArrayList>& list) {
    using namespace ORVEX_FILE_ID;
    for (const ScriptRef<ScriptObject>& element : *list) {
        if (ScriptRef<Hashtable> table = as_cast<Hashtable>(element)) AppendTable(text, table);
        else if (ScriptRef<ArrayList> inner = as_cast<ArrayList>(element)) AppendList(text, inner);
        text->Append(ScriptRef<ScriptString>(Separator()));
    }
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::CollectionLogPrinter, Plugins::kPluginsImage, "", "CollectionLogPrinter") {
    c.method(ORVEX_STATIC_METHOD(Public, Print), {"value"})
     .method(ORVEX_STATIC_METHOD(Private, AppendTable), {"text", "table"})
     .method(ORVEX_STATIC_METHOD(Private, AppendList), {"text", "list"});
}
