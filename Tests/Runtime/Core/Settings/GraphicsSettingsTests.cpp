/*
 * Checks where the graphics settings sit in the manager table, how their shader list appears in
 * the type tree, and that the list survives a trip through the binary form. The tests build their
 * own settings objects and destroy them, without installing them as managers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Camera/GraphicsSettings.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"

namespace { namespace ORVEX_FILE_ID {

// The caller owns the result and has to pass it to Object::DestroySingleObject.
GraphicsSettings* ProduceGraphicsSettings() {
    return static_cast<GraphicsSettings*>(Object::Produce(kClassGraphicsSettings, 0, kMemManager, kCreateDefault));
}

// Collects the stored IDs only, so the made-up IDs in these tests need no real shaders behind
// them.
std::vector<int> ShaderIDs(const GraphicsSettings& settings) {
    std::vector<int> ids;
    for (const PPtr<Shader>& shader : settings.m_AlwaysIncludedShaders) ids.push_back(shader.GetInstanceID());
    return ids;
}

TEST(GraphicsSettings, SitsInGlobalManagerSlotSix) {
    InitializeManagerTable();
    EXPECT_STREQ(GetManagerClassName(kGraphicsSettingsIndex), "GraphicsSettings");
    EXPECT_EQ(GetManagerTable().classIDs[6], kClassGraphicsSettings);
    // The slot number is spelled out so that reordering the manager indices fails here.
    EXPECT_EQ(kGraphicsSettingsIndex, 6);
    EXPECT_TRUE(Object::IsDerivedFromClassID(kClassGraphicsSettings, kClassGlobalGameManager));
}

TEST(GraphicsSettings, TheShaderListKeepsItsFieldNames) {
    GraphicsSettings* settings = ProduceGraphicsSettings();
    EXPECT_TRUE(settings->m_AlwaysIncludedShaders.empty());
    TypeTree tree;
    BuildTypeTree(*settings, tree, 0);
    EXPECT_EQ(std::string(tree.m_Type.c_str()), "GraphicsSettings");
    // The list is the only field in the tree; a newly serialized field would change this count.
    ASSERT_EQ(tree.m_Children.size(), 1u);
    const TypeTree* list = FindByPath(tree, "m_AlwaysIncludedShaders");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::string(list->m_Type.c_str()), "vector");
    const TypeTree* size = FindByPath(tree, "m_AlwaysIncludedShaders.Array.size");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(std::string(size->m_Type.c_str()), "int");
    const TypeTree* data = FindByPath(tree, "m_AlwaysIncludedShaders.Array.data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(data->m_Type.c_str()), "PPtr<Shader>");
    Object::DestroySingleObject(settings);
}

TEST(GraphicsSettings, ReadingAShorterListLeavesExactlyItsEntries) {
    GraphicsSettings* written = ProduceGraphicsSettings();
    for (int id : {2, 4, 6}) written->m_AlwaysIncludedShaders.emplace_back(id);
    dynamic_array<uint8_t> bytes(kMemSerialization);
    WriteObjectToBuffer(*written, bytes, 0);

    GraphicsSettings* loaded = ProduceGraphicsSettings();
    // Starts longer than the stored list, so a read that appended, or that left 16 and 18 at the
    // end, would be noticed.
    for (int id : {10, 12, 14, 16, 18}) loaded->m_AlwaysIncludedShaders.emplace_back(id);
    ReadObjectFromBuffer(*loaded, bytes, 0);
    EXPECT_EQ(ShaderIDs(*loaded), (std::vector<int>{2, 4, 6}));
    dynamic_array<uint8_t> again(kMemSerialization);
    WriteObjectToBuffer(*loaded, again, 0);
    EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), std::vector<uint8_t>(bytes.begin(), bytes.end()));

    written->m_AlwaysIncludedShaders.clear();
    // Reuses the buffer that held three entries; the empty result shows that the write replaced
    // them.
    WriteObjectToBuffer(*written, bytes, 0);
    ReadObjectFromBuffer(*loaded, bytes, 0);
    EXPECT_TRUE(loaded->m_AlwaysIncludedShaders.empty());
    Object::DestroySingleObject(written);
    Object::DestroySingleObject(loaded);
}

}}  // namespace ::ORVEX_FILE_ID
