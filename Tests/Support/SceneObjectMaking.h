// A game object for a test scene: a transform at `position` and the components named in
// `components` (a null-terminated list after `first`), each added by name; its instance ID goes on
// `made` so that the scene destroys it.
#pragma once
#include <cstdarg>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"

namespace OrvexTest {

inline GameObject& MakeSceneObject(const char* name, const Vector3f& position, const char* first, va_list components,
                                   std::vector<int>& made) {
    GameObject* gameObject = CreateGameObjectWithHideFlags(name, true, 0, "Transform", nullptr);
    gameObject->GetTransformPtr()->SetPosition(position);
    for (const char* next = first; next != nullptr; next = va_arg(components, const char*)) {
        std::string error;
        EXPECT_NE(AddComponentByName(*gameObject, next, &error), nullptr) << error;
    }
    made.push_back(gameObject->GetInstanceID());
    return *gameObject;
}

}  // namespace OrvexTest
