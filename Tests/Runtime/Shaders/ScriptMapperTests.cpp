// The shader name map: lookups by name with the legacy names, the winner among shaders of one
// name, lookups while building, and the stored form.
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderTestTexts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Copies into a standard vector, whose == compares the sizes and then the contents, so one
// EXPECT_EQ covers a whole written form.
std::vector<uint8_t> Bytes(const dynamic_array<uint8_t>& bytes) { return std::vector<uint8_t>(bytes.begin(), bytes.end()); }

// Gives each test an empty mapper of its own, apart from the shared one in the manager context, so
// a lookup through m_Mapper can find only what the test added.
class ScriptMapperTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes first because Produce needs the object model that this starts.
        StartShaderAssets();
        m_Mapper = static_cast<ScriptMapper*>(Object::Produce(kClassScriptMapper, 0, kMemManager, kCreateDefault));
    }
    void TearDown() override {
        // A shader the test destroyed itself must be out of m_Shaders by now, or it would be
        // destroyed twice.
        for (Shader* shader : m_Shaders) DestroyTestObject(shader);
        DestroyTestObject(m_Mapper);
    }
    // Makes a new asset on each call, even for a name already used, and keeps it for TearDown. It
    // does not add the shader to the mapper; the test does that.
    Shader* Make(const std::string& name) {
        m_Shaders.push_back(MakeShader(ColorShader(name, "SubShader { " + ColorPass() + " }")));
        return m_Shaders.back();
    }

    ScriptMapper* m_Mapper = nullptr;
    std::vector<Shader*> m_Shaders;
};

TEST_F(ScriptMapperTest, LegacyNamesFindTheShaderUnderItsCurrentName) {
    Shader* specular = Make("Specular");
    m_Mapper->AddShader(specular, "Specular");
    EXPECT_EQ(m_Mapper->FindShader("Specular"), specular);
    // Only "Specular" was added, so this hit goes through the legacy names. The leading space
    // belongs to the old name: without it the lookup finds nothing.
    EXPECT_EQ(m_Mapper->FindShader(" Glossy"), specular);
    EXPECT_EQ(m_Mapper->FindShader("Glossy"), nullptr);
    // The table is read without a mapper, so it answers a current name even though no shader of
    // that name was added here.
    EXPECT_STREQ(FindLegacyShaderName(" Diffuse (fast)"), "Legacy Shaders/Diffuse Fast");
    EXPECT_STREQ(FindLegacyShaderName("Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass"), "Nature/Terrain/Diffuse");
    EXPECT_EQ(FindLegacyShaderName("Diffuse"), nullptr);
}

TEST_F(ScriptMapperTest, TheLastOrdinaryShaderOfANameWins) {
    // The name index keeps the map's order: by instance ID.
    std::vector<Shader*> same = {Make("Same"), Make("Same"), Make("Same")};
    // Puts the lowest ID in same[0] and the highest in same[2]; the expectations below rely on
    // these positions, whatever order the shaders were made in.
    std::sort(same.begin(), same.end(),
              [](const Shader* a, const Shader* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    for (Shader* shader : same) m_Mapper->AddShader(shader, "Same");
    // Takes the last one out of the ordinary shaders, so the winner moves from same[2] to same[1].
    same[2]->SetHideFlags(13);
    EXPECT_EQ(m_Mapper->FindShader("Same"), same[1]);
    same[0]->SetHideFlags(13);
    EXPECT_EQ(m_Mapper->FindShader("Same"), same[1]);
    same[1]->SetHideFlags(0);
    // The mapper still has its entry for this shader, and the lookup has to pass over it. Of the
    // two left, both hidden, it answers the first, same[0], and not same[2].
    DestroyTestObject(same[1]);
    // Keeps TearDown from destroying the shader a second time; the search compares pointer values
    // and does not touch the dead object.
    m_Shaders.erase(std::find(m_Shaders.begin(), m_Shaders.end(), same[1]));
    EXPECT_EQ(m_Mapper->FindShader("Same"), same[0]);  // hidden, but first
}

TEST_F(ScriptMapperTest, BuildLookupsSearchTheStoredListOrRecordWhatTheMapperFound) {
    Shader* target = Make("Test/Target");
    // FindShaderForDependency takes no mapper, so the test's own one stands in the context slot.
    // The last line puts the shared mapper back before TearDown destroys this one.
    SetManagerPtrInContext(kScriptMapperIndex, m_Mapper);
    m_Mapper->AddShader(target, "Test/Target");
    std::vector<PPtr<Shader>> dependencies;
    // With true only the stored list is searched. It is still empty, so the answer is null
    // although the mapper knows the name.
    EXPECT_EQ(FindShaderForDependency("Test/Target", dependencies, true), nullptr);
    Quillet::CurrentShaderName = "Building";
    EXPECT_EQ(FindShaderForDependency("Test/Target", dependencies, false), target);
    // The second lookup finds the same shader but must not record it again: the list stays at one
    // entry.
    EXPECT_EQ(FindShaderForDependency("Test/Target", dependencies, false), target);
    ASSERT_EQ(dependencies.size(), 1u);
    EXPECT_EQ(dependencies[0].GetInstanceID(), target->GetInstanceID());

    // A stored dependency that was dropped is parsed again by the lookup; the name being built stays.
    dynamic_array<int> shaders(kMemShader);
    Shader::UnloadAllShaders(shaders);
    ASSERT_TRUE(target->IsUnparsed());
    EXPECT_EQ(FindShaderForDependency("Test/Target", dependencies, true), target);
    EXPECT_TRUE(target->IsSupported());
    EXPECT_EQ(Quillet::CurrentShaderName, "Building");
    // The unload dropped the other loaded shaders too, so they are parsed again here for the tests
    // that follow.
    Shader::ReparseAllShaders(shaders);
    SetManagerPtrInContext(kScriptMapperIndex, &TestScriptMapper());
}

TEST_F(ScriptMapperTest, TheStoredMapRebuildsTheNameIndex) {
    Shader* a = Make("Test/A");
    Shader* b = Make("Test/B");
    m_Mapper->AddShader(a, "Test/A");
    m_Mapper->AddShader(b, "Test/B");
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(*m_Mapper);
    // Starts empty, so the names it finds below can have come only from the bytes.
    ScriptMapper* read = static_cast<ScriptMapper*>(Object::Produce(kClassScriptMapper, 0, kMemManager, kCreateDefault));
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(*read, bytes);
    EXPECT_FALSE(result.corrupt);
    // The reader must stop exactly at the end, with no byte left over.
    EXPECT_EQ(result.end, bytes.size());
    EXPECT_EQ(read->FindShader("Test/B"), b);
    EXPECT_EQ(read->FindShader("Test/A"), a);
    // Writing the map that was read must give the same bytes, so rebuilding the name index leaves
    // the stored form as it was.
    EXPECT_EQ(Bytes(SerializeTest::WriteToBytes(*read)), Bytes(bytes));
    DestroyTestObject(read);
}

}}  // namespace ::ORVEX_FILE_ID
