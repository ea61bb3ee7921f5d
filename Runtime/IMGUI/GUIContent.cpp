/*
 * Copies a managed content's fields, found by name, into one static native record. The image is
 * kept as an instance ID, with 0 for none.
 */
#include "Runtime/IMGUI/GUIContent.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace { namespace ORVEX_FILE_ID {

ScriptRef<ScriptObject> LoadField(ScriptObject* owner, const char* name) {
    const ScriptField* field = owner->GetClass()->FindField(name);
    // A field that is missing and one that holds null both give an empty reference.
    return field != nullptr ? LoadReferenceField(owner, *field) : ScriptRef<ScriptObject>();
}

UTF16String LoadText(ScriptObject* owner, const char* name) {
    // The reference is held while the characters are read. The cast is unchecked, so the named
    // field must hold a string.
    const ScriptRef<ScriptObject> value = LoadField(owner, name);
    const auto* text = static_cast<const ScriptString*>(value.Object());
    return text != nullptr ? UTF16String(reinterpret_cast<const uint16_t*>(text->GetChars()), text->GetLength()) : UTF16String();
}

}}  // namespace ::ORVEX_FILE_ID

const GUIContent& ConvertGUIContent(ScriptObject* managedContent) {
    using namespace ORVEX_FILE_ID;
    static GUIContent temp;
    if (managedContent == nullptr) {
        WarningString("GUIContent is null. Use GUIContent.none.");
        temp = GUIContent();
        return temp;
    }
    // All three members are assigned on each conversion, so nothing of the previous content
    // remains.
    temp.m_Text = LoadText(managedContent, "text");
    temp.m_Tooltip = LoadText(managedContent, "tooltip");
    const ScriptRef<ScriptObject> image = LoadField(managedContent, "image");
    temp.m_Image = PPtr<Texture>(image ? ScriptingWrapper::GetInstanceID(image.Object()) : 0);
    return temp;
}
