// A sprite and a sprite renderer written by the data builder, read back through the persistent
// manager and written again: the same bytes, every field read.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Sprite.h"
#include "Runtime/Graphics/SpriteRenderer.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

// One name serves as the redirect key, the file the build table assigns to, and the file name in
// the temporary folder. The three must agree, or a path ID would not lead back to the bytes on
// disk.
const char* const kFile = "sharedassets1.assets";
constexpr int kObjects = 3;

// Holds a persistent manager and a folder for one test. Write turns live objects into bytes, and
// Load brings them back through the manager once the test has stored those bytes.
class SpriteSerializeTest : public OrvexTest::TextureObjectTest {
protected:
    void SetUp() override {
        CreatePersistentManager();
        GetPersistentManager().SetPathRedirect(kFile, m_Folder.Join(kFile));
    }
    void TearDown() override {
        // Loaded objects go while the manager still exists, and the base class cleans up last.
        for (Object* object : m_Loaded) Object::DestroySingleObject(object);
        DestroyPersistentManager();
        OrvexTest::TextureObjectTest::TearDown();
    }

    // The texture, the sprite and the renderer at path IDs 1, 2 and 3, as bytes and in the folder.
    std::vector<uint8_t> Write(Object* const (&objects)[kObjects]) {
        BuildObjectTable table;
        // Position in the array decides the path ID, so index 0 becomes 1. The Load calls rely on
        // the order texture, sprite, renderer.
        for (int i = 0; i < kObjects; ++i) EXPECT_TRUE(table.Assign(*objects[i], kFile, i + 1));
        dynamic_array<uint8_t> bytes(kMemSerialization);
        EXPECT_TRUE(WriteSerializedFile(table, kFile, bytes));
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    // A non-null result is recorded for TearDown to destroy, so a test must not destroy it itself.
    // A failed load returns null and leaves no record.
    Object* Load(int pathID) {
        Object* object = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kFile, pathID));
        if (object != nullptr) m_Loaded.push_back(object);
        return object;
    }

    OrvexTest::TemporaryFolder m_Folder;
    std::vector<Object*> m_Loaded;
};

TEST_F(SpriteSerializeTest, TheSpriteAndItsRendererRewriteTheBytesTheyWereReadFrom) {
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatRGBA32, 0));
    Sprite* sprite = New<Sprite>(kClassSprite, kMemSprites);
    sprite->SetName("Ring");
    sprite->SetRect(Rectf(1, 2, 3, 2));
    sprite->SetOffset(Vector2f(0.5f, -0.5f));
    sprite->SetPixelsToUnits(32);
    sprite->SetExtrude(3);
    SpriteRenderData& data = sprite->GetRenderData();
    data.texture = texture;
    for (const SpriteVertex& vertex : {SpriteVertex{Vector3f(0, 0, 0), Vector2f(0.25f, 0.5f)}, SpriteVertex{Vector3f(1, 0, 0), Vector2f(0.75f, 0.5f)},
                                       SpriteVertex{Vector3f(0, 1, 0), Vector2f(0.25f, 1)}})
        data.vertices.push_back(vertex);
    // An odd count of 16-bit indices: the fields after them start aligned.
    for (uint16_t index : {0, 1, 2}) data.indices.push_back(index);
    SpriteRenderer* renderer = New<SpriteRenderer>(kClassSpriteRenderer, kMemRenderer);
    renderer->SetSprite(sprite);
    renderer->SetColor(ColorRGBAf(0.25f, 0.5f, 0.75f, 1));
    const std::vector<uint8_t> written = Write({texture, sprite, renderer});
    ASSERT_FALSE(written.empty());
    // The manager reads from disk through the redirect, so the bytes must be stored before the
    // first Load.
    ASSERT_TRUE(WriteBytesToFile(written.data(), written.size(), m_Folder.Join(kFile)));

    // Capturing starts after the first write, so the messages reported below come from the
    // reading.
    OrvexTest::LogCapture log;
    // These casts are unchecked: a changed order in Write would give wrong types that the null
    // test below cannot notice.
    auto* readTexture = static_cast<Texture2D*>(Load(1));
    auto* readSprite = static_cast<Sprite*>(Load(2));
    auto* readRenderer = static_cast<SpriteRenderer*>(Load(3));
    ASSERT_TRUE(readTexture && readSprite && readRenderer);
    EXPECT_STREQ(readSprite->GetName(), "Ring");
    EXPECT_EQ(readSprite->GetRect(), Rectf(1, 2, 3, 2));
    EXPECT_EQ(readSprite->GetOffset(), Vector2f(0.5f, -0.5f));
    EXPECT_EQ(readSprite->GetPixelsToUnits(), 32);
    EXPECT_EQ(readSprite->GetExtrude(), 3u);
    const SpriteRenderData& read = readSprite->GetRenderData();
    // The reference must resolve to the texture just loaded, not to the original, which is still
    // alive.
    EXPECT_EQ(read.texture, PPtr<Texture2D>(readTexture));
    ASSERT_EQ(read.vertices.size(), 3u);
    EXPECT_EQ(read.vertices[1].position, Vector3f(1, 0, 0));
    EXPECT_EQ(read.vertices[2].uv, Vector2f(0.25f, 1));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(std::vector<uint16_t>(read.indices.begin(), read.indices.end()), (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(readRenderer->GetSprite(), PPtr<Sprite>(readSprite));
    EXPECT_EQ(readRenderer->GetColor(), ColorRGBAf(0.25f, 0.5f, 0.75f, 1));
    for (const auto& message : log.Get()) ADD_FAILURE() << message.message;

    // Writing the loaded objects at the same path IDs also covers serialized fields that have no
    // check of their own above.
    EXPECT_EQ(Write({readTexture, readSprite, readRenderer}), written);
}

}}  // namespace ::ORVEX_FILE_ID
