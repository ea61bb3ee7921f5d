// A game object's component list as a corrupt file gives it: its first two entries keep their
// stored class IDs but name each other's components, and the list is read back as a load reads
// it, so it stays unchecked until the game object's own check.
#pragma once
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Serialize/TransferUtility.h"

namespace OrvexTest {

inline void ReadBackWithFirstTwoComponentsSwapped(GameObject& gameObject) {
    GameObject::Container& list = gameObject.GetComponentContainerInternal();
    const int first = list[0].component.GetInstanceID();
    list[0].component.SetInstanceID(list[1].component.GetInstanceID());
    list[1].component.SetInstanceID(first);
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToBuffer(gameObject, bytes, 0);
    ReadObjectFromBuffer(gameObject, bytes, 0);
}

}  // namespace OrvexTest
