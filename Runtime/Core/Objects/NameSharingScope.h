// While a scope lives on a thread, names read there that equal the previous name read under the
// same label share its copy instead of making their own: the objects of one file mostly carry a
// handful of names, and a load otherwise allocates once per object for them.
#pragma once
#include <cstddef>
#include <optional>

#include "Runtime/Core/Memory/ConstantString.h"
#include "Runtime/Core/Memory/MemoryLabels.h"

class NameSharingScope {
public:
    // The last name a scope kept: a scope that carries one continues from it and leaves its own
    // last name there, so reads that come one at a time share as one scope's would.
    struct Memo {
        ConstantString name;
        size_t length = 0;
        MemoryLabel label = kMemDefault;
    };

    NameSharingScope();
    explicit NameSharingScope(Memo& carried);
    ~NameSharingScope();
    NameSharingScope(const NameSharingScope&) = delete;
    NameSharingScope& operator=(const NameSharingScope&) = delete;

    // Gives `name` the text under `label`: through the innermost scope of this thread when there
    // is one, else as ConstantString::Assign does.
    static void AssignName(ConstantString& name, const char* text, MemoryLabel label);
    // The same for `length` characters that need not end in a zero byte (a zero byte among them
    // ends the text).
    static void AssignName(ConstantString& name, const char* characters, size_t length, MemoryLabel label);

private:
    // AssignName of the characters before the first zero byte among them, without a shared copy.
    static void AssignNameUpToZero(ConstantString& name, const char* characters, size_t length, MemoryLabel label);
    // Gives `name` the scope's last name when it equals the text; false otherwise.
    bool ShareLast(ConstantString& name, const char* text, size_t length, MemoryLabel label) const;

    // A scope that carries no memo keeps its own; one that does makes none.
    std::optional<Memo> m_Own;
    Memo* m_Memo;
    NameSharingScope* m_Previous;
};
