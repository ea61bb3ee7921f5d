// In-memory uses of the transfers on engine objects: writing an object into a byte buffer,
// reading it back, copying serialized state between objects, and describing an object's class.
#pragma once
#include <cstdint>

#include "Runtime/Core/Platform/DynamicArray.h"

class Object;
class TypeTree;

void WriteObjectToBuffer(Object& object, dynamic_array<uint8_t>& buffer, uint32_t flags);
void ReadObjectFromBuffer(Object& object, const dynamic_array<uint8_t>& buffer, uint32_t flags);

// Copies through a temporary buffer with TransferSkipOwnerReference, then finishes the
// destination's load; refuses objects of different classes or script layouts.
void CopySerializedState(Object& source, Object& destination);

// Replaces `tree` with the description of the object's class, rooted at "Base".
void BuildTypeTree(Object& object, TypeTree& tree, uint32_t flags);
