// While a scope lives on a thread, names read there that equal the previous name read under the
// same label share its copy instead of making their own: the objects of one file mostly carry a
// handful of names, and a load otherwise allocates once per object for them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "Runtime/Core/Memory/ConstantString.h"
#include "Runtime/Core/Memory/MemoryLabels.h"

// The last name a scope kept: a scope that carries one continues from it and leaves its own last
// name there, so reads that come one at a time share as one scope's would. Declared outside the
// scope's class so that it is complete, initialisers included, where the class holds it in an
// optional (clang finds a nested one not default-constructible there).
// The memo counts its name up for a batch of holders at a time, so that a load's names are shared
// without an atomic operation per object.
struct NameSharingMemo {
    NameSharingMemo() = default;
    ~NameSharingMemo() { Forget(); }
    NameSharingMemo(const NameSharingMemo&) = delete;
    NameSharingMemo& operator=(const NameSharingMemo&) = delete;

    void Keep(const ConstantString& kept, size_t keptLength, MemoryLabel keptLabel);
    // Back to no name, its counts not taken given back.
    void Forget();
    // Gives `holder` the name.
    __attribute__((always_inline)) void ShareInto(ConstantString& holder) {
        if (reserved == 0) reserved = name.ReserveShares(kReservedShares);
        if (reserved == 0)
            holder.Assign(name);
        else if (holder.AssignReserved(name))
            --reserved;
    }

    static constexpr uint32_t kReservedShares = 256;
    ConstantString name;
    size_t length = 0;
    MemoryLabel label = kMemDefault;
    // Counts of the name reserved for holders and not taken yet.
    uint32_t reserved = 0;
};

class NameSharingScope {
public:
    using Memo = NameSharingMemo;

    NameSharingScope();
    explicit NameSharingScope(Memo& carried);
    ~NameSharingScope();
    NameSharingScope(const NameSharingScope&) = delete;
    NameSharingScope& operator=(const NameSharingScope&) = delete;

    // Gives `name` the text under `label`: through the innermost scope of this thread when there
    // is one, else as ConstantString::Assign does.
    static void AssignName(ConstantString& name, const char* text, MemoryLabel label);
    // The same for `length` characters that need not end in a zero byte (a zero byte among them
    // ends the text). Inline: a load asks once per named object, and mostly for the last name.
    __attribute__((always_inline)) static void AssignName(ConstantString& name, const char* characters, size_t length,
                                                          MemoryLabel label) {
        // The last name holds no zero byte, so characters equal to it hold none either: they are
        // compared before any search for one.
        NameSharingScope* scope = s_Innermost;
        if (scope != nullptr && scope->ShareLast(name, characters, length, label)) return;
        AssignNameUpToZero(name, characters, length, label);
    }

private:
    // The innermost scope of this thread. The engine library is loaded with the program, so its
    // thread-locals can take the static model.
    static constinit thread_local NameSharingScope* s_Innermost __attribute__((tls_model("initial-exec")));

    // AssignName of the characters before the first zero byte among them, without a shared copy.
    static void AssignNameUpToZero(ConstantString& name, const char* characters, size_t length, MemoryLabel label);
    // Gives `name` the scope's last name when it equals the text; false otherwise.
    __attribute__((always_inline)) bool ShareLast(ConstantString& name, const char* text, size_t length,
                                                  MemoryLabel label) {
        // Interned texts are shared anyway; only owned copies are worth keeping.
        const Memo& last = *m_Memo;
        if (last.length != length || last.label != label || !last.name.IsOwned() ||
            !SameBytes(last.name.c_str(), text, length))
            return false;
        m_Memo->ShareInto(name);
        return true;
    }
    template <class Word>
    static Word LoadWord(const char* bytes) {
        Word word;
        std::memcpy(&word, bytes, sizeof(word));
        return word;
    }
    // Whether the `length` bytes at `a` and `b` are equal. Names are short: up to 16 bytes, two
    // overlapping words from each end decide without a call.
    __attribute__((always_inline)) static bool SameBytes(const char* a, const char* b, size_t length) {
        if (length > 16) return std::memcmp(a, b, length) == 0;
        if (length >= 8)
            return LoadWord<uint64_t>(a) == LoadWord<uint64_t>(b) &&
                   LoadWord<uint64_t>(a + length - 8) == LoadWord<uint64_t>(b + length - 8);
        if (length >= 4)
            return LoadWord<uint32_t>(a) == LoadWord<uint32_t>(b) &&
                   LoadWord<uint32_t>(a + length - 4) == LoadWord<uint32_t>(b + length - 4);
        if (length == 0) return true;
        return a[0] == b[0] && a[length / 2] == b[length / 2] && a[length - 1] == b[length - 1];
    }

    // A scope that carries no memo keeps its own; one that does makes none.
    std::optional<Memo> m_Own;
    Memo* m_Memo;
    NameSharingScope* m_Previous;
};
