#include "Runtime/IMGUI/GUIContent.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

ScriptObject* ReferenceField(ScriptObject* object, const char* name) {
    ScriptField* field = object->GetClass()->FindField(name);
    return field ? static_cast<ScriptRef<ScriptObject>*>(FieldAddress(object, *field))->Object() : nullptr;
}

UTF16String TextOf(ScriptObject* object) {
    const auto* text = static_cast<const ScriptString*>(object);
    if (text == nullptr) return UTF16String();
    return UTF16String(reinterpret_cast<const uint16_t*>(text->GetChars()), text->GetLength());
}

}}  // namespace ::ORVEX_FILE_ID

const GUIContent& ConvertGUIContent(ScriptObject* content) {
    using namespace ORVEX_FILE_ID;
    static GUIContent s_Temp;
    if (content == nullptr) {
        WarningString("GUIContent is null. Use GUIContent.none.");
        s_Temp = GUIContent();
        return s_Temp;
    }
    s_Temp.m_Text = TextOf(ReferenceField(content, "m_Text"));
    s_Temp.m_Tooltip = TextOf(ReferenceField(content, "m_Tooltip"));
    s_Temp.m_Image = ScriptingObjectToObject<Texture>(ReferenceField(content, "m_Image"));
    return s_Temp;
}
