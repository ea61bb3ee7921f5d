#include "Tests/Runtime/Particles/ParticleTestSupport.h"

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace OrvexTest {

void ParticleTest::SetUp() { StartShaderAssets(); }

void ParticleTest::TearDown() {
    ParticleSystem::SyncJobs();
    for (int id : m_Objects)
        if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object, true);
    m_Objects.clear();
}

ParticleSystem& ParticleTest::MakeSystem(const char* name) {
    // The system brings its renderer.
    GameObject* gameObject = CreateGameObject(name, "Transform", "ParticleSystem", nullptr);
    m_Objects.push_back(gameObject->GetInstanceID());
    return *static_cast<ParticleSystem*>(gameObject->QueryComponentExactClassID(kClassParticleSystem));
}

void ParticleTest::Frame(float deltaTime) {
    ParticleSystem::BeginUpdateAll(deltaTime);
    ParticleSystem::EndUpdateAll();
}

void ParticleTest::RoundTrip(ParticleSystem& system) {
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(system);
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(system, bytes);
    EXPECT_FALSE(result.corrupt);
    EXPECT_EQ(result.end, bytes.size());
}

}  // namespace OrvexTest
