// The common base of GameObject, Component and NamedObject; adds nothing at run time.
#pragma once
#include "Runtime/Core/Objects/Object.h"

class EditorExtension : public Object {
public:
    explicit EditorExtension(MemoryLabel label) : Object(label) {}
    int GetClassID() const override { return kClassEditorExtension; }
    static void RegisterClass();
    static const char* GetClassStringStatic() { return "EditorExtension"; }
};
