#include "Platform/ScriptRuntime/SecondaryScripts/ItemEnumerator.h"

#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/SecondaryScripts/SecondaryScriptsImages.h"

namespace { namespace ORVEX_FILE_ID {

// The list's or table's change count; 0 for an array, which cannot change length.
int32_t VersionOf(ScriptObject* source) {
    ScriptClass* klass = source->GetClass();
    if (klass == System::ArrayList::StaticClass()) return static_cast<System::ArrayList*>(source)->_version;
    if (klass == System::Hashtable::StaticClass()) return static_cast<System::Hashtable*>(source)->_version;
    return 0;
}

// The element at `index` boxed, or false past the end.
bool ElementAt(ScriptObject* source, int32_t index, ScriptRef<ScriptObject>& element) {
    ScriptClass* klass = source->GetClass();
    if (klass == System::ArrayList::StaticClass()) {
        auto* list = static_cast<System::ArrayList*>(source);
        if (index >= list->get_Count()) return false;
        element = list->get_Item(index);
        return true;
    }
    if (klass == System::Hashtable::StaticClass()) {
        auto* table = static_cast<System::Hashtable*>(source);
        if (index >= table->get_Count()) return false;
        const System::DictionaryEntry entry = *System::Hashtable::Iterator(table, index);
        element = Orvex::Script::BoxValue(Orvex::Script::ScriptClassOf<System::DictionaryEntry>::Get(), &entry);
        return true;
    }
    auto* array = static_cast<ScriptArray*>(source);
    if (index >= array->GetLength()) return false;
    element = array->GetBoxed(index);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryScripts {

ScriptRef<System::Collections::IEnumerator> ItemEnumerator::Over(const ScriptRef<ScriptObject>& source) {
    ScriptObject* object = source.Object();
    if (object == nullptr) return nullptr;
    ScriptClass* klass = object->GetClass();
    if (klass != System::ArrayList::StaticClass() && klass != System::Hashtable::StaticClass() && klass->kind != ScriptKind::Array)
        return nullptr;
    auto walk = ScriptRef<ItemEnumerator>::FromObject(CreateScriptObject(StaticClass()).Object());
    walk->source = source;
    walk->index = -1;
    walk->version = ORVEX_FILE_ID::VersionOf(object);
    return ScriptRef<System::Collections::IEnumerator>::FromObject(walk.Object());
}

bool ItemEnumerator::MoveNext() {
    if (ORVEX_FILE_ID::VersionOf(source.Object()) != version)
        RaiseSystemException("InvalidOperationException", "Collection was modified; enumeration operation may not execute.");
    current = nullptr;
    if (!ORVEX_FILE_ID::ElementAt(source.Object(), index + 1, current)) return false;
    ++index;
    return true;
}

void ItemEnumerator::Reset() {
    index = -1;
    current = nullptr;
    version = ORVEX_FILE_ID::VersionOf(source.Object());
}

}  // namespace SecondaryScripts

ORVEX_REGISTER(SecondaryScripts::ItemEnumerator, SecondaryScripts::kRuntimeImage, "SecondaryScripts.Runtime", "ItemEnumerator") {
    c.implements<System::Collections::IEnumerator>()
     .field(ORVEX_FIELD(Private, source)).field(ORVEX_FIELD(Private, current))
     .field(ORVEX_FIELD(Private, index)).field(ORVEX_FIELD(Private, version))
     .method(ORVEX_METHOD(Public, MoveNext)).method(ORVEX_METHOD(Public, get_Current)).method(ORVEX_METHOD(Public, Reset));
}
