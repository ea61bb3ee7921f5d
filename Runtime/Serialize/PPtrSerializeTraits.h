// Object references in the four transfers: a node "PPtr<Class>" with "m_FileID" and "m_PathID".
// The referenced class names itself through `static const char* GetClassStringStatic()`.
#pragma once
#include <string>

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Serialize/SerializeTraits.h"

template <class T>
const char* PPtrTypeString() {
    static const std::string name = [] {
        std::string text("PPtr<");
        text += T::GetClassStringStatic();
        text += '>';
        return text;
    }();
    return name.c_str();
}

template <class Reference, class T>
struct ReferenceSerializeTraits {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = true;
    static constexpr size_t kMinimumByteSize = 8;
    static const char* GetTypeString() { return PPtrTypeString<T>(); }
    template <class TransferFunction>
    static void Transfer(Reference& data, TransferFunction& transfer) {
        transfer.TransferPPtr(data);
    }
};

template <class T>
struct SerializeTraits<PPtr<T>> : ReferenceSerializeTraits<PPtr<T>, T> {};

template <class T>
struct SerializeTraits<CachedRef<T>> : ReferenceSerializeTraits<CachedRef<T>, T> {};
