// Run-time copies of objects: a game object with its whole subtree and all components, or a
// single asset. Each source is written to memory, read into its fresh clone, and then every
// reference that names a cloned source is pointed at its clone.
#pragma once
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"

class Object;
class TempRemapTable;

// The clone of `source`, named with "(Clone)" and awakened; null when it could not be made.
Object* CloneObject(Object& source);
// The same, with the clone's transform placed at a world position and rotation before awakening.
Object* InstantiateObject(Object& source, const Vector3f& position, const Quaternionf& rotation);
// Places without awakening; the caller then runs AwakeClonedObjects with the same table.
Object* InstantiateObjectNoAwake(Object& source, const Vector3f& position, const Quaternionf& rotation,
                                 TempRemapTable& table);
// Clears each clone's hide flags and awakens the clones in class order with mode 4.
void AwakeClonedObjects(TempRemapTable& table);
// Produces, copies and relinks the clones; the table receives every (source, clone) pair.
Object* CloneObjectImpl(Object& source, TempRemapTable& table);
