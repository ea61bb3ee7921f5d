// The game configuration as the data builder writes it and the player reads it back.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameDataVO.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSettingsVO.h"
#include "Managed/Game/ProgressSettingsVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using Game::GameConfig;

constexpr const char* kFile = "sharedassets0.assets";

ScriptRef<GameConfig> ConfigOf(Object& object) {
    return ScriptRef<GameConfig>::FromObject(static_cast<MonoBehaviour&>(object).GetInstance());
}

TEST(GameConfigData, TheSectionsSurviveWriteReadWriteThroughTheDataBuilder) {
    OrvexTest::TemporaryFolder folder;
    CreatePersistentManager();
    GetPersistentManager().SetPathRedirect(kFile, folder.Join(kFile));
    MonoScript* script = CreateMonoScriptForClass(GameConfig::StaticClass());
    auto* asset = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    asset->SetName(Game::Names::kGameConfigResource);
    asset->SetScript(PPtr<MonoScript>(script));
    asset->FinishLoad(kAwakeFromRead);
    OrvexTest::FillConfig(ConfigOf(*asset));
    BuildObjectTable table;
    ASSERT_TRUE(table.Assign(*script, kFile, 1));
    ASSERT_TRUE(table.Assign(*asset, kFile, 2));
    dynamic_array<uint8_t> first(kMemTempAlloc);
    ASSERT_TRUE(WriteSerializedFile(table, kFile, first));
    ASSERT_TRUE(WriteSerializedFileToFolder(table, kFile, folder.Path()));
    Object::DestroySingleObject(asset);
    Object::DestroySingleObject(script);

    OrvexTest::LogCapture log;
    Object* loaded[2] = {LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kFile, 1)),
                         LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kFile, 2))};
    ASSERT_NE(loaded[0], nullptr);
    ASSERT_NE(loaded[1], nullptr);
    ScriptRef<GameConfig> config = ConfigOf(*loaded[1]);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->general->tuningValue, 2.5f);
    EXPECT_EQ(ToUtf8(config->planets->appName), "Test Orbit");
    ASSERT_EQ(config->data->weapons->get_Count(), 2);
    const ScriptRef<Game::WeaponDataVO> gun = config->data->weapons->get_Item(0);
    EXPECT_EQ(ToUtf8(gun->id), "gun");
    EXPECT_TRUE(gun->isDefault);
    ASSERT_EQ(gun->levels->get_Count(), 3);
    EXPECT_EQ(gun->levels->get_Item(2)->cost, 250);
    EXPECT_EQ(ToUtf8(gun->levels->get_Item(2)->resourcePath), "weapons/gun2");
    ASSERT_EQ(config->data->progress->slotPrices->get_Count(), 4);
    EXPECT_EQ(config->data->progress->slotPrices->get_Item(3), 400);
    EXPECT_EQ(config->data->progress->maxSlotCount, 3);
    ASSERT_EQ(config->hints->get_Count(), 2);
    EXPECT_EQ(ToUtf8(config->hints->get_Item(1)), "Coins fly to you.");
    for (const auto& message : log.Get()) ADD_FAILURE() << message.message;

    BuildObjectTable again;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(again.Assign(*loaded[i], kFile, i + 1));
    dynamic_array<uint8_t> second(kMemTempAlloc);
    ASSERT_TRUE(WriteSerializedFile(again, kFile, second));
    EXPECT_EQ(std::vector<uint8_t>(second.begin(), second.end()), std::vector<uint8_t>(first.begin(), first.end()));
    Object::DestroySingleObject(loaded[1]);
    Object::DestroySingleObject(loaded[0]);
    DestroyPersistentManager();
}

}}  // namespace ::ORVEX_FILE_ID
