// Shared shape of the object model's transfer entry points (read by Runtime/Serialize).
//
// Every class derived from Object declares, in its class body,
//     ORVEX_DECLARE_OBJECT_SERIALIZE(ClassName)
// which declares `static const char* GetClassStringStatic()`, `template <class TransferFunction> void Transfer(TransferFunction& transfer);` and
// the four overrides of Object's virtual transfer slots, and in its .cpp, after the template's
// definition,
//     ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ClassName)
// which defines each slot as a call of the template with that transfer kind and instantiates
// the template for the four kinds, so that derived classes can call it. The transfer classes
// are BinaryWriteTransfer, BinaryReadTransfer, ReferenceRemapTransfer and TypeTreeTransfer; their
// headers are included by the .cpp that implements the slots, through ObjectTransfers.h.
// A class's Transfer first calls `Super::Transfer(transfer)`; Object's own Transfer does nothing.
#pragma once
#include <cstdint>

class BinaryWriteTransfer;
class BinaryReadTransfer;
class ReferenceRemapTransfer;
class TypeTreeTransfer;

// How Object::Produce and the class factories enter a new object in the instance-ID map.
enum ObjectCreationMode {
    kCreateDefault = 0,   // entered under the object mutex
    kCreateDeferred = 1,  // keeps its ID but is not entered; registered later
    kCreateLockHeld = 2,  // the caller holds the object mutex
};

// Awake modes passed to FinishLoad by the object model.
enum AwakeMode {
    kAwakeFromCode = 0,
    kAwakeFromRead = 1,
    kAwakeFromReadThreaded = 2,
    kAwakeFromInstantiate = 4,
    kAwakeFromActivation = 8,
    kAwakeFromAnimatedWrite = 16,  // an animation wrote one of the object's fields
};

#define ORVEX_DECLARE_OBJECT_SERIALIZE(ClassName)                          \
public:                                                                    \
    static const char* GetClassStringStatic() { return #ClassName; }       \
    template <class TransferFunction>                                      \
    void Transfer(TransferFunction& transfer);                             \
    void VirtualRedirectTransfer(BinaryWriteTransfer& transfer) override;  \
    void VirtualRedirectTransfer(BinaryReadTransfer& transfer) override;   \
    void VirtualRedirectTransfer(ReferenceRemapTransfer& transfer) override; \
    void VirtualRedirectTransfer(TypeTreeTransfer& transfer) override;

#define ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ClassName)                                                         \
    void ClassName::VirtualRedirectTransfer(BinaryWriteTransfer& transfer) { Transfer(transfer); }         \
    void ClassName::VirtualRedirectTransfer(BinaryReadTransfer& transfer) { Transfer(transfer); }          \
    void ClassName::VirtualRedirectTransfer(ReferenceRemapTransfer& transfer) { Transfer(transfer); }      \
    void ClassName::VirtualRedirectTransfer(TypeTreeTransfer& transfer) { Transfer(transfer); }           \
    template void ClassName::Transfer(BinaryWriteTransfer&);                                              \
    template void ClassName::Transfer(BinaryReadTransfer&);                                               \
    template void ClassName::Transfer(ReferenceRemapTransfer&);                                           \
    template void ClassName::Transfer(TypeTreeTransfer&);
