#include <gtest/gtest.h>

#include "Classes/GameCenterImages.h"
#include "Platform/Services/GameCenterService.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Classes/ShellObjectModel.h"

namespace { namespace ORVEX_FILE_ID {

class GameCenterImagesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(OrvexTest::StartShellObjectModel()); }
};

TEST_F(GameCenterImagesTest, TheBlankImageIs76SquareARGBWithoutMipmaps) {
    Texture2D* blank = CreateGameCenterBlankImage();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetDataWidth(), 76);
    EXPECT_EQ(blank->GetDataHeight(), 76);
    EXPECT_EQ(blank->GetTextureFormat(), kTexFormatARGB32);
    EXPECT_FALSE(blank->HasMipMap());
    EXPECT_NE(blank->GetInstanceID(), 0);
    Object::DestroySingleObject(blank);
}

TEST_F(GameCenterImagesTest, APhotoBecomesATextureOfItsSizeAndPixels) {
    GameCenterImage photo;
    photo.width = 3;
    photo.height = 2;
    photo.rgba.assign(3 * 2 * 4, 0);
    for (int i = 0; i < 3; ++i) photo.rgba[size_t(i) * 4] = 255, photo.rgba[size_t(i) * 4 + 3] = 255;  // top row red
    for (int i = 3; i < 6; ++i) photo.rgba[size_t(i) * 4 + 2] = 255, photo.rgba[size_t(i) * 4 + 3] = 255;  // bottom blue
    Texture2D* texture = CreateGameCenterImageTexture(photo);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetDataWidth(), 3);
    EXPECT_EQ(texture->GetDataHeight(), 2);
    EXPECT_EQ(texture->GetTextureFormat(), kTexFormatARGB32);
    const ColorRGBAf top = texture->GetPixel(0, 1, 1);  // texture rows run bottom-up
    const ColorRGBAf bottom = texture->GetPixel(0, 1, 0);
    EXPECT_NEAR(top.r, 1.0f, 0.01f);
    EXPECT_NEAR(top.b, 0.0f, 0.01f);
    EXPECT_NEAR(bottom.b, 1.0f, 0.01f);
    Object::DestroySingleObject(texture);
}

TEST_F(GameCenterImagesTest, APictureWithoutPixelsGivesTheBlankImage) {
    GameCenterImage truncated;
    truncated.width = 4;
    truncated.height = 4;
    truncated.rgba.resize(8);
    for (const GameCenterImage& picture : {GameCenterImage(), truncated}) {
        Texture2D* texture = CreateGameCenterImageTexture(picture);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetDataWidth(), 76);
        Object::DestroySingleObject(texture);
    }
}

}}  // namespace ::ORVEX_FILE_ID
