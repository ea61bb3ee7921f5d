// The gesture frames with a world to touch: the physics manager in its slot for the toolbox's
// ray casts and a main camera at z = -10 looking along +z over the 100 x 100 screen.
#pragma once
#include "Runtime/Core/Math/Vector3.h"
#include "Tests/Managed/Plugins/GestureFrames.h"

class GameObject;
class PhysicsManager;

namespace OrvexTest {

class GestureWorld : public GestureFrames {
protected:
    void SetUp() override;
    void TearDown() override;

    // An object with a unit box collider at the position.
    GameObject& MakeBox(const char* name, const Vector3f& position);

    GameObject* m_Camera = nullptr;

private:
    PhysicsManager* m_Physics = nullptr;
};

}  // namespace OrvexTest
