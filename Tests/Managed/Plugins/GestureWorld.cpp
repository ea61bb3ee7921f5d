#include "Tests/Managed/Plugins/GestureWorld.h"

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/PhysicsManager.h"

namespace OrvexTest {

void GestureWorld::SetUp() {
    GestureFrames::SetUp();
    m_Physics = static_cast<PhysicsManager*>(Object::Produce(kClassPhysicsManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kPhysicsManagerIndex, m_Physics);
    m_Physics->Reset();
    m_Physics->FinishLoad(kAwakeFromCode);
    GetRenderManager().SetWindowRect(Rectf(0, 0, 100, 100));
    m_Camera = &m_Scene->Make("Main Camera");
    AddComponentByName(*m_Camera, "Camera", nullptr);
    m_Camera->SetTag(kMainCameraTag);
    m_Camera->GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -10));
}

void GestureWorld::TearDown() {
    GestureFrames::TearDown();
    SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
    Object::DestroySingleObject(m_Physics);
}

GameObject& GestureWorld::MakeBox(const char* name, const Vector3f& position) {
    GameObject& box = m_Scene->Make(name);
    box.GetTransformPtr()->SetPosition(position);
    std::string error;
    EXPECT_NE(AddComponentByName(box, "BoxCollider", &error), nullptr) << error;
    return box;
}

}  // namespace OrvexTest
