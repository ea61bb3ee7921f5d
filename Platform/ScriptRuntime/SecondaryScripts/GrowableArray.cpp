#include "Platform/ScriptRuntime/SecondaryScripts/GrowableArray.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/SecondaryScripts/ItemEnumerator.h"
#include "Platform/ScriptRuntime/SecondaryScripts/SecondaryScriptsImages.h"

namespace SecondaryScripts {

System::ArrayList& GrowableArray::Items() {
    if (!items) items = ScriptRef<System::ArrayList>::FromObject(CreateScriptObject(System::ArrayList::StaticClass()).Object());
    return *items;
}

ScriptRef<System::Collections::IEnumerator> GrowableArray::GetEnumerator() {
    return ItemEnumerator::Over(ScriptRef<ScriptObject>::FromObject(&Items()));
}

}  // namespace SecondaryScripts

ORVEX_REGISTER(SecondaryScripts::GrowableArray, SecondaryScripts::kRuntimeImage, "SecondaryScripts.Runtime", "GrowableArray") {
    c.implements<System::Collections::IEnumerable>()
     .field(ORVEX_FIELD(Private, items))
     .method(ORVEX_METHOD(Public, Add), {"value"})
     .property("Item", ORVEX_METHOD(Public, get_Item), ORVEX_METHOD(Public, set_Item))
     .property("length", ORVEX_METHOD(Public, get_length), kNoAccessor)
     .method(ORVEX_METHOD(Public, GetEnumerator));
}
