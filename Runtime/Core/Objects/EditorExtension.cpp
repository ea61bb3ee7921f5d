#include "Runtime/Core/Objects/EditorExtension.h"

#include "Runtime/Core/Objects/ClassRegistry.h"

void EditorExtension::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassObject) == nullptr) RegisterObjectClass();
    Object::RegisterClass(kClassEditorExtension, kClassObject, "EditorExtension", sizeof(EditorExtension),
                          &ProduceObject<EditorExtension>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(EditorExtension, kClassEditorExtension, &EditorExtension::RegisterClass, nullptr,
                               nullptr, nullptr)
