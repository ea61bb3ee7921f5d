// Every object made for a build, destroyed when the build ends.
#pragma once
#include <vector>

#include "Runtime/Core/Objects/Object.h"

class BuildObjects {
public:
    BuildObjects() = default;
    BuildObjects(const BuildObjects&) = delete;
    BuildObjects& operator=(const BuildObjects&) = delete;
    ~BuildObjects() {
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
            if (Object* object = Object::IDToPointer(*it)) Object::DestroySingleObject(object);
    }

    // A reset object of the class; null when the class cannot be produced.
    template <class T>
    T* Make(int classID) {
        Object* object = Object::Produce(classID, 0, kMemBaseObject, kCreateDefault);
        if (object == nullptr) return nullptr;
        object->Reset();
        m_Objects.push_back(object->GetInstanceID());
        return static_cast<T*>(object);
    }

private:
    std::vector<int> m_Objects;
};
