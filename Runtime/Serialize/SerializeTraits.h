// How each field type goes through the four transfers. A class or struct field provides
//     static const char* GetTypeString();                       // its type-tree type name
//     template <class TransferFunction> void Transfer(TransferFunction& transfer);
// and is described under a node of that type name. An object reference type (PPtr, CachedRef)
// does the same, its Transfer being `transfer.TransferPPtr(*this)`, and offers
// `int32_t GetInstanceID() const` and `void SetInstanceID(int32_t)`.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Core/Platform/DynamicArray.h"

template <class T>
struct SerializeTraits {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = true;
    // The least an element can occupy in binary form; a stored element count is checked
    // against the bytes left with it before anything is allocated.
    static constexpr size_t kMinimumByteSize = 1;
    static const char* GetTypeString() { return T::GetTypeString(); }
    template <class TransferFunction>
    static void Transfer(T& data, TransferFunction& transfer) {
        data.Transfer(transfer);
    }
};

// A type whose binary form is its own bytes (say, a few floats without padding) declares
// `static constexpr bool kStoredAsItsBytes = true;` in its traits: a read then copies it in one
// piece rather than field by field.
template <class T>
concept StoredAsItsBytes = requires { requires SerializeTraits<T>::kStoredAsItsBytes; };

template <class T>
struct BasicSerializeTraits {
    static constexpr bool kIsBasicType = true;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = sizeof(T);
    template <class TransferFunction>
    static void Transfer(T& data, TransferFunction& transfer) {
        transfer.TransferBasicData(data);
    }
};

#define ORVEX_BASIC_SERIALIZE_TRAITS(Type, Name)                    \
    template <>                                                     \
    struct SerializeTraits<Type> : BasicSerializeTraits<Type> {     \
        static const char* GetTypeString() { return Name; }         \
    };

ORVEX_BASIC_SERIALIZE_TRAITS(int32_t, "int")
ORVEX_BASIC_SERIALIZE_TRAITS(uint32_t, "unsigned int")
ORVEX_BASIC_SERIALIZE_TRAITS(float, "float")
ORVEX_BASIC_SERIALIZE_TRAITS(bool, "bool")
ORVEX_BASIC_SERIALIZE_TRAITS(uint8_t, "UInt8")
ORVEX_BASIC_SERIALIZE_TRAITS(int8_t, "SInt8")
ORVEX_BASIC_SERIALIZE_TRAITS(char, "char")
ORVEX_BASIC_SERIALIZE_TRAITS(int16_t, "SInt16")
ORVEX_BASIC_SERIALIZE_TRAITS(uint16_t, "UInt16")
ORVEX_BASIC_SERIALIZE_TRAITS(int64_t, "SInt64")
ORVEX_BASIC_SERIALIZE_TRAITS(uint64_t, "UInt64")
ORVEX_BASIC_SERIALIZE_TRAITS(double, "double")

#undef ORVEX_BASIC_SERIALIZE_TRAITS

// Containers: a 32-bit count, then the elements. Strings are followed by an alignment point.
template <class Container>
struct ArraySerializeTraits {
    using value_type = typename Container::value_type;
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = SerializeTraits<value_type>::kMightContainPPtr;
    static constexpr size_t kMinimumByteSize = 4;
    template <class TransferFunction>
    static void Transfer(Container& data, TransferFunction& transfer) {
        transfer.TransferSTLStyleArray(data);
    }
};

template <class T, class Allocator>
struct SerializeTraits<std::vector<T, Allocator>> : ArraySerializeTraits<std::vector<T, Allocator>> {
    static const char* GetTypeString() { return "vector"; }
};

template <class T>
struct SerializeTraits<dynamic_array<T>> : ArraySerializeTraits<dynamic_array<T>> {
    static const char* GetTypeString() { return "vector"; }
};

template <class CharTraits, class Allocator>
struct SerializeTraits<std::basic_string<char, CharTraits, Allocator>>
    : ArraySerializeTraits<std::basic_string<char, CharTraits, Allocator>> {
    static const char* GetTypeString() { return "string"; }
    template <class TransferFunction>
    static void Transfer(std::basic_string<char, CharTraits, Allocator>& data, TransferFunction& transfer) {
        transfer.TransferSTLStyleArray(data);
        transfer.Align();
    }
};

template <class First, class Second>
struct SerializeTraits<std::pair<First, Second>> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr =
        SerializeTraits<First>::kMightContainPPtr || SerializeTraits<Second>::kMightContainPPtr;
    static constexpr size_t kMinimumByteSize =
        SerializeTraits<First>::kMinimumByteSize + SerializeTraits<Second>::kMinimumByteSize;
    static const char* GetTypeString() { return "pair"; }
    template <class TransferFunction>
    static void Transfer(std::pair<First, Second>& data, TransferFunction& transfer) {
        transfer.Transfer(data.first, "first");
        transfer.Transfer(data.second, "second");
    }
};
