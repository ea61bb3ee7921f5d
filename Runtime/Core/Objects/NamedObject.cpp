/*
 * Holds an object's name under the object's own memory label, whether it is set by a caller or
 * read by a transfer. The class itself registers with a factory that returns null.
 */
#include "Runtime/Core/Objects/NamedObject.h"

#include <cstring>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

namespace { namespace ORVEX_FILE_ID {
// Only subclasses are produced.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }
}}  // namespace ::ORVEX_FILE_ID

void NamedObject::SetName(const char* name) {
    if (name == nullptr) name = "";
    // SetName(GetName()) also ends here, before Assign touches the text being passed.
    if (std::strcmp(m_Name.c_str(), name) == 0) return;
    m_Name.Assign(name, GetMemoryLabel());
}

void NamedObject::RegisterClass() {
    // The base may not be registered yet, so this does not depend on callback order.
    if (Object::ClassIDToRTTI(kClassEditorExtension) == nullptr) EditorExtension::RegisterClass();
    Object::RegisterClass(kClassNamedObject, kClassEditorExtension, "NamedObject", sizeof(NamedObject),
                          &ORVEX_FILE_ID::ProduceNothing, true);
}

ORVEX_REGISTER_CLASS_CALLBACKS(NamedObject, kClassNamedObject, &NamedObject::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void NamedObject::Transfer(TransferFunction& transfer) {
    EditorExtension::Transfer(transfer);
    TransferConstantString(transfer, m_Name, "m_Name", 1, GetMemoryLabel());
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(NamedObject)
