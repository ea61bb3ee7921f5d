// While a scope lives on a thread, names read there that equal the previous name read under the
// same label share its copy instead of making their own: the objects of one file mostly carry a
// handful of names, and a load otherwise allocates once per object for them.
#pragma once
#include "Runtime/Core/Memory/ConstantString.h"
#include "Runtime/Core/Memory/MemoryLabels.h"

class NameSharingScope {
public:
    NameSharingScope();
    ~NameSharingScope();
    NameSharingScope(const NameSharingScope&) = delete;
    NameSharingScope& operator=(const NameSharingScope&) = delete;

    // Gives `name` the text under `label`: through the innermost scope of this thread when there
    // is one, else as ConstantString::Assign does.
    static void AssignName(ConstantString& name, const char* text, MemoryLabel label);

private:
    ConstantString m_Last;
    MemoryLabel m_LastLabel = kMemDefault;
    NameSharingScope* m_Previous;
};
