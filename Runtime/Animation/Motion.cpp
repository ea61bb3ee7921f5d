/*
 * Registers the motion base class and tells the users in its list about a change. A subclass calls
 * NotifyUsers after it has been modified.
 */
#include "Runtime/Animation/Motion.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

namespace { namespace ORVEX_FILE_ID {
// The base cannot be created by class ID; the factory yields null.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }
}}  // namespace ::ORVEX_FILE_ID

void Motion::NotifyUsers() { m_Users.SendMessage(kMsgOnDidModifyMotion); }

void Motion::RegisterClass() {
    // The base class must be registered before this one, and another subclass may already have
    // done so.
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassMotion, kClassNamedObject, "Motion", sizeof(Motion), &ORVEX_FILE_ID::ProduceNothing, true);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Motion, kClassMotion, &Motion::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void Motion::Transfer(TransferFunction& transfer) {
    // The user list is not serialized; users link themselves again at run time.
    NamedObject::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Motion)
