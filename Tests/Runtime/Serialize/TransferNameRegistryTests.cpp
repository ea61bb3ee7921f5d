#include <gtest/gtest.h>

#include "Runtime/Serialize/TransferNameRegistry.h"

TEST(TransferNameRegistry, KeepsEveryOldNameOfAFieldAndEveryAliasOfAType) {
    CreateTransferNameRegistry();
    RegisterRenamedField("Animation", "m_PlayFixedFrameRate", "m_AnimatePhysics");
    RegisterRenamedField("Animation", "m_OlderName", "m_AnimatePhysics");
    EXPECT_EQ(GetRenamedFieldOldNames("Animation", "m_AnimatePhysics"),
              (std::vector<std::string>{"m_PlayFixedFrameRate", "m_OlderName"}));
    EXPECT_TRUE(GetRenamedFieldOldNames("Camera", "m_AnimatePhysics").empty());

    RegisterBuiltinTypeNameAliases();
    EXPECT_EQ(GetTypeNameAliases("Generic Mono"),
              (std::vector<std::string>{"GUIStyle", "RectOffset", "GUIStyleState"}));
    EXPECT_EQ(GetTypeNameAliases("PPtr<FileTexture>"), (std::vector<std::string>{"PPtr<Texture2D>", "PPtr<Texture>"}));

    ClearTransferNameRegistry();
    EXPECT_TRUE(GetTypeNameAliases("Generic Mono").empty());
    EXPECT_TRUE(GetRenamedFieldOldNames("Animation", "m_AnimatePhysics").empty());
    DestroyTransferNameRegistry();
}
