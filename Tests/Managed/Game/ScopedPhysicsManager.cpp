#include "Tests/Managed/Game/ScopedPhysicsManager.h"

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tools/DataBuilder/GameProjectSettings.h"

namespace OrvexTest {

ScopedPhysicsManager::ScopedPhysicsManager() {
    InitializePhysics();
    m_Physics = static_cast<PhysicsManager*>(Object::Produce(kClassPhysicsManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kPhysicsManagerIndex, m_Physics);
    m_Physics->Reset();
    m_Physics->FinishLoad(kAwakeFromCode);
    SetGameCollisionMatrix(*m_Physics);
}

ScopedPhysicsManager::~ScopedPhysicsManager() {
    SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
    Object::DestroySingleObject(m_Physics);
    CleanupPhysics();
}

}  // namespace OrvexTest
