// The base of assets: objects that live on their own and carry their own name.
#pragma once
#include "Runtime/Core/Memory/ConstantString.h"
#include "Runtime/Core/Objects/EditorExtension.h"

class NamedObject : public EditorExtension {
public:
    explicit NamedObject(MemoryLabel label) : EditorExtension(label) {}
    ~NamedObject() override { m_Name.Release(); }

    const char* GetName() const override { return m_Name.c_str(); }
    void SetName(const char* name) override;
    int GetClassID() const override { return kClassNamedObject; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(NamedObject)

protected:
    ConstantString m_Name;
};
