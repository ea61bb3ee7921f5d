#include "Runtime/Mono/ScriptingGameObjectTags.h"

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagSearch.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingStrings.h"

ScriptRef<ScriptString> GameObjectTagForScript(GameObject& gameObject) {
    const std::string& name = TagToString(gameObject.GetTag());
    if (name.empty()) RaiseOrvexException("GameObject has undefined tag!");
    return CreateScriptingStringFromStdString(name);
}

void SetGameObjectTagForScript(GameObject& gameObject, const ScriptString* tag) {
    const int index = ScriptStringToTag(tag);
    if (index != -1) gameObject.SetTag(index);
}
