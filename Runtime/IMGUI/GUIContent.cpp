#include "Runtime/IMGUI/GUIContent.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace { namespace ORVEX_FILE_ID {

ScriptRef<ScriptObject> LoadField(ScriptObject* owner, const char* name) {
    const ScriptField* field = owner->GetClass()->FindField(name);
    return field != nullptr ? LoadReferenceField(owner, *field) : ScriptRef<ScriptObject>();
}

std::u16string LoadText(ScriptObject* owner, const char* name) {
    const ScriptRef<ScriptObject> value = LoadField(owner, name);
    const auto* text = static_cast<const ScriptString*>(value.Object());
    return text != nullptr ? std::u16string(text->GetChars(), size_t(text->GetLength())) : std::u16string();
}

}}  // namespace ::ORVEX_FILE_ID

GUIContent& GetTempGUIContent() {
    static GUIContent temp;
    return temp;
}

GUIContent& ConvertGUIContent(ScriptObject* managedContent) {
    using namespace ORVEX_FILE_ID;
    GUIContent& temp = GetTempGUIContent();
    if (managedContent == nullptr) {
        WarningString("GUIContent is null. Use GUIContent.none.");
        temp = GUIContent();
        return temp;
    }
    temp.text = LoadText(managedContent, "text");
    temp.tooltip = LoadText(managedContent, "tooltip");
    const ScriptRef<ScriptObject> image = LoadField(managedContent, "image");
    temp.image = image ? ScriptingWrapper::GetInstanceID(image.Object()) : 0;
    return temp;
}
