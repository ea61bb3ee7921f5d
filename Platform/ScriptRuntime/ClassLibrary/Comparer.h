// IComparable<T>, IComparer<T> and Comparer<T>.Default: the orders the sorts take. The default
// order is DefaultOrder<T>'s, which uses an element's own CompareTo where it has one.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/DefaultComparison.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace System {

template <class T> class IComparable {
    ORVEX_GENERIC_INTERFACE(IComparable);
public:
    virtual ~IComparable() {}
    virtual int32_t CompareTo(const T& other) = 0;
};

}  // namespace System

namespace System::Collections::Generic {

template <class T> class IComparer {
    ORVEX_GENERIC_INTERFACE(IComparer);
public:
    using ItemType = T;
    virtual ~IComparer() {}
    virtual int32_t Compare(const T& x, const T& y) = 0;
};

template <class T> class Comparer final : public ScriptObject, public IComparer<T> {
    ORVEX_GENERIC_CLASS(Comparer);
public:
    // A comparer holds no state, so a fresh one serves as the default each time.
    static ScriptRef<Comparer> get_Default() { return New<Comparer>(); }
    int32_t Compare(const T& x, const T& y) override { return DefaultOrder<T>::Compare(x, y); }
};

}  // namespace System::Collections::Generic

ORVEX_REGISTER_GENERIC(System::IComparable, kCoreLibraryImage, "System", "IComparable`1") {
    c.method(ORVEX_INTERFACE_METHOD(CompareTo), {"other"});
}
ORVEX_REGISTER_GENERIC(System::Collections::Generic::IComparer, kCoreLibraryImage, "System.Collections.Generic", "IComparer`1") {
    c.method(ORVEX_INTERFACE_METHOD(Compare), {"x", "y"});
}
ORVEX_REGISTER_GENERIC(System::Collections::Generic::Comparer, kCoreLibraryImage, "System.Collections.Generic", "Comparer`1") {
    c.template implements<System::Collections::Generic::IComparer<typename Self::ItemType>>()
     .property("Default", ORVEX_STATIC_METHOD(Public, get_Default), Orvex::Script::kNoAccessor)
     .method(ORVEX_METHOD(Public, Compare), {"x", "y"});
}
