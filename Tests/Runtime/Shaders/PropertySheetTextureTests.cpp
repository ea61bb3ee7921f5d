/*
 * Binds real Texture2D objects to property sheets and checks that both sides stay in step. A bound
 * slot registers as a user of its texture, and the texture tells its users about a new ID, UV
 * scale or mip bias. The slot passes such changes on to the sheet's companion vectors and to the
 * owner's changed flag. Unbinding, releasing a sheet or destroying a texture must each undo the
 * registration, which the tests follow through the user count and registration index.
 */
#include <gtest/gtest.h>

#include <string>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Shaders/PropertySheetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::ExpectFour;
using Quillet::PropertySheet;
using Quillet::TexEnv;

int32_t Id(const char* name) { return Quillet::FastPropertyName(name).index; }

// A texture whose device copy is recreated under a new ID, as render targets are.
class RecreatedTexture : public Texture2D {
public:
    using Texture2D::Texture2D;
    // The new ID is stored before the users are told, since they would otherwise pick up the old
    // one.
    void TakeNewID() {
        m_TexID = GfxDevice::IssueTextureId();
        NotifyUsersOfID();
    }
};

// Sheets are reference counted: each test's sheets go with a release.
struct SheetRef {
    PropertySheet* sheet = new PropertySheet;
    ~SheetRef() { sheet->Release(); }
    PropertySheet* operator->() const { return sheet; }
};

class PropertySheetTextureTest : public testing::Test {
protected:
    void SetUp() override {
        Quillet::InitQuillet();
        // If this fails, the test body is skipped. The sizes 64 and 32 differ so that swapped axes
        // show up in the texel size checks.
        ASSERT_TRUE(m_Texture.InitTexture(64, 32, kTexFormatRGBA32, 0));
    }
    // As a fixture member the texture outlives the sheets inside a test body, so those sheets
    // unregister from a texture that still exists.
    RecreatedTexture m_Texture{kMemTexture};
};

TEST_F(PropertySheetTextureTest, SlotFollowsItsTexturesNewID) {
    SheetRef sheet;
    bool changed = false;
    sheet->SetOwnerChangedFlag(&changed);
    const int32_t id = Id("_FollowTex");
    PropertySheet::TextureEntry& entry = sheet->SetTexture(id, &m_Texture);
    EXPECT_EQ(entry.texEnv->GetTextureId(), m_Texture.GetTextureID());
    EXPECT_EQ(entry.texEnv->GetTexture(), &m_Texture);
    EXPECT_EQ(m_Texture.GetUserCount(), 1u);
    // Cleared after binding, so the check below can only be met by the ID notification.
    changed = false;
    m_Texture.TakeNewID();
    EXPECT_EQ(entry.texEnv->GetTextureId(), m_Texture.GetTextureID());
    EXPECT_EQ(entry.texEnv->GetEffectiveTextureId(), m_Texture.GetTextureID());
    EXPECT_TRUE(changed);
}

TEST_F(PropertySheetTextureTest, TexelSizeAndScaleOffsetFollowTheTexture) {
    SheetRef sheet;
    const int32_t id = Id("_PlacedTex");
    PropertySheet::TextureEntry& entry = sheet->SetTextureWithPlacement(id, &m_Texture, 2.0f, 3.0f, 0.25f, 0.5f);
    // Texel size holds the reciprocal width and height, followed by the width and height
    // themselves.
    ExpectFour(entry.texelSize, 1.0f / 64, 1.0f / 32, 64.0f, 32.0f);
    ExpectFour(entry.scaleOffset, 2.0f, 3.0f, 0.25f, 0.5f);
    EXPECT_FALSE(entry.texEnv->IsIdentityMatrix());

    bool changed = false;
    sheet->SetOwnerChangedFlag(&changed);
    m_Texture.SetUVScale(0.5f, 0.25f);
    // Storing a UV scale and telling the users are separate steps here, whereas SetMipMapBias
    // below reaches the slots by itself.
    m_Texture.NotifyUsersOfUVScale();
    EXPECT_TRUE(changed);
    // The requested scale is multiplied by the new UV scale: 2 * 0.5 = 1 and 3 * 0.25 = 0.75. The
    // offset is unchanged.
    ExpectFour(entry.scaleOffset, 1.0f, 0.75f, 0.25f, 0.5f);

    changed = false;
    m_Texture.SetMipMapBias(-1.5f);
    EXPECT_TRUE(changed);
    EXPECT_FLOAT_EQ(entry.texEnv->GetMipBias(), -1.5f);

    // A texture bound later brings its own UV scale.
    SheetRef other;
    PropertySheet::TextureEntry& second = other->SetTexture(id, &m_Texture);
    ExpectFour(second.scaleOffset, 0.5f, 0.25f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(second.texEnv->GetMipBias(), -1.5f);
}

TEST_F(PropertySheetTextureTest, UndeclaredPropertiesTakeAnyDimension) {
    OrvexTest::LogCapture log;
    SheetRef sheet;
    sheet->SetTexture(Id("_NeverDeclared"), &m_Texture);
    // A slot created by the assignment accepts any dimension, so there is no mismatch to report.
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(sheet->GetTexEnv(Id("_NeverDeclared"))->GetBoundDimension(), 2);
}

TEST_F(PropertySheetTextureTest, DimensionMismatchIsReportedTwiceAndBoundAnyway) {
    OrvexTest::LogCapture log;
    SheetRef sheet;
    const int32_t id = Id("_CubeProperty");
    sheet->GetOrCreateTextureEntry(id).texEnv->SetDeclaredDimension(Quillet::kTexDimCube);
    PropertySheet::TextureEntry& entry = sheet->SetTexture(id, &m_Texture);
    // One mistake produces two messages: the first does not know the property, and the second adds
    // its name. Their order is checked too.
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "Error assigning 2D texture to cubemap texture property: Dimensions must match");
    EXPECT_EQ(log.Get()[1].message,
              "Error assigning 2D texture to cubemap texture property '_CubeProperty': Dimensions must match");
    // The mismatch is an error message and not a refusal: the slot takes the 2D texture's ID and
    // texel size.
    EXPECT_EQ(entry.texEnv->GetTextureId(), m_Texture.GetTextureID());
    ExpectFour(entry.texelSize, 1.0f / 64, 1.0f / 32, 64.0f, 32.0f);
}

TEST_F(PropertySheetTextureTest, UnbindingResetsTexelSizeAndLeavesTheTexture) {
    SheetRef sheet;
    const int32_t id = Id("_UnboundTex");
    sheet->SetTextureScale(id, 2.0f, 2.0f);
    m_Texture.SetUVScale(0.5f, 0.5f);
    sheet->SetTexture(id, &m_Texture);
    // While bound, the published scale was 2 * 0.5 = 1. Removing the texture also removes its UV
    // scale, so the requested 2 returns.
    PropertySheet::TextureEntry& entry = sheet->SetTexture(id, nullptr);
    ExpectFour(entry.texelSize, 1.0f, 1.0f, 1.0f, 1.0f);
    ExpectFour(entry.scaleOffset, 2.0f, 2.0f, 0.0f, 0.0f);
    EXPECT_EQ(entry.texEnv->GetTexture(), nullptr);
    EXPECT_EQ(m_Texture.GetUserCount(), 0u);
    // The old texture's later IDs no longer reach the slot.
    m_Texture.TakeNewID();
    EXPECT_EQ(entry.texEnv->GetTextureId(), 0);
}

TEST_F(PropertySheetTextureTest, UsersMoveIntoFreedSlotsAndLeaveWithTheirSheets) {
    SheetRef a, b;
    const int32_t id = Id("_SharedTex");
    a->SetTexture(id, &m_Texture);
    b->SetTexture(id, &m_Texture);
    // Copying a sheet registers the copy's own slot, which makes it the third user, at index 2.
    PropertySheet* copy = new PropertySheet(*a.sheet);
    EXPECT_EQ(m_Texture.GetUserCount(), 3u);
    TexEnv* last = copy->GetTexEnv(id);
    EXPECT_EQ(last->GetRegistrationIndex(), 2);
    EXPECT_EQ(last->GetTexture(), &m_Texture);
    // Dropping the first user moves the last one into its slot.
    a->SetTexture(id, nullptr);
    EXPECT_EQ(m_Texture.GetUserCount(), 2u);
    // The gap is filled by the last user, so its stored index must change from 2 to 0. With the
    // old index, its own removal would hit the wrong place.
    EXPECT_EQ(last->GetRegistrationIndex(), 0);
    // Deletes the copied sheet, so last must not be used after this line. The remaining user moves
    // from index 1 to 0.
    copy->Release();
    EXPECT_EQ(m_Texture.GetUserCount(), 1u);
    EXPECT_EQ(b->GetTexEnv(id)->GetRegistrationIndex(), 0);
    // A slot that has been moved must still receive notifications.
    m_Texture.TakeNewID();
    EXPECT_EQ(b->GetTexEnv(id)->GetTextureId(), m_Texture.GetTextureID());
}

TEST_F(PropertySheetTextureTest, ReleasedTexturesDetachTheirSlots) {
    SheetRef sheet;
    const int32_t id = Id("_ReleasedTex");
    {
        // Declared in an inner block so that the texture is destroyed while the sheet still refers
        // to it, the reverse of the usual order in these tests.
        Texture2D texture(kMemTexture);
        ASSERT_TRUE(texture.InitTexture(4, 4, kTexFormatRGBA32, 0));
        sheet->SetTexture(id, &texture);
        EXPECT_EQ(sheet->GetTexEnv(id)->GetTexture(), &texture);
    }
    // The texture clears the slot's pointer as it goes; otherwise the sheet would keep the address
    // of a destroyed object.
    EXPECT_EQ(sheet->GetTexEnv(id)->GetTexture(), nullptr);
}

TEST_F(PropertySheetTextureTest, BuiltinEnvironmentsGiveOutTheTexelSize) {
    TexEnv builtin;
    float texelSize[4] = {};
    // This TexEnv belongs to no sheet and has no companion vector, so the texel size is written to
    // the caller's array. It still registers as a user of the texture.
    builtin.AssignBuiltinTexture(&m_Texture, texelSize, -1);
    ExpectFour(texelSize, 1.0f / 64, 1.0f / 32, 64.0f, 32.0f);
    EXPECT_EQ(builtin.GetTextureId(), m_Texture.GetTextureID());
    EXPECT_EQ(m_Texture.GetUserCount(), 1u);
    // Assigning null clears the ID and removes the registration, so the texture is left without
    // users.
    builtin.AssignBuiltinTexture(nullptr, texelSize, -1);
    EXPECT_EQ(builtin.GetTextureId(), 0);
    EXPECT_EQ(m_Texture.GetUserCount(), 0u);
}

}}  // namespace ::ORVEX_FILE_ID
