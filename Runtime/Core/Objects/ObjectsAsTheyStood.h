// A walk over a list of objects as it stood when the walk began. A visit may log, and a script
// told of the line may destroy objects of the list or add some: each is looked up again by its
// instance ID, and visited only while it lives and `stillListed` says it is in the list.
#pragma once
#include <vector>

#include "Runtime/Core/Objects/Object.h"

template <class T, class StillListed, class Visit>
void ForEachObjectAsItStood(const std::vector<T*>& objects, StillListed stillListed, Visit visit) {
    std::vector<int> ids;
    ids.reserve(objects.size());
    for (const T* object : objects) ids.push_back(object->GetInstanceID());
    for (const int id : ids)
        if (auto* object = static_cast<T*>(Object::IDToPointer(id)); object != nullptr && stillListed(*object)) visit(*object);
}
