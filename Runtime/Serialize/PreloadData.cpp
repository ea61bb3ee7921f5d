#include "Runtime/Serialize/PreloadData.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

void PreloadData::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassPreloadData, kClassNamedObject, "PreloadData", sizeof(PreloadData),
                          &ProduceObject<PreloadData>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(PreloadData, kClassPreloadData, &PreloadData::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void PreloadData::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    TRANSFER(m_Assets);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(PreloadData)
