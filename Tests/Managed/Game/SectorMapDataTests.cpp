// The sector map as the data builder writes it, in the game's whole folder built in the test's
// engine: the planets' records the map reads (the first opening the battle, the second opened by
// the first's win, the third special), and the map scene holding every reference its manager and
// planets look up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Managed/Game/SectorMap_PathBar.h"
#include "Managed/Game/SectorMap_Planet.h"
#include "Managed/Game/UIManager.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BattleDataFolder.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using Str = ScriptRef<ScriptString>;

std::string PathOf(const char* planet) { return std::string(Names::kScoredSector) + Names::kPlanetKeySeparator + planet; }

bool Links(const ScriptRef<Game::PlanetDataVO>& planet, const char* other) {
    for (int32_t i = 0; i < planet->neighbourIds->get_Count(); ++i)
        if (ToUtf8(planet->neighbourIds->get_Item(i)) == PathOf(other)) return true;
    return false;
}

// The whole folder built in this program's engine, its objects kept for the tests to read.
class SectorMapSceneDataTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<OrvexTest::TemporaryFolder>();
        objects = std::make_unique<BuildObjects>();
        ResetTagsAndLayers();
        built = BuildBattleDataFolder(folder->Join("Data"), *objects);
        ResetTagsAndLayers();
    }
    static void TearDownTestSuite() {
        objects.reset();
        folder.reset();
    }
    void SetUp() override { ASSERT_TRUE(built); }

    // The built behaviours of the class.
    template <class T> static std::vector<ScriptRef<T>> Built() {
        dynamic_array<int> ids;
        Object::FindAllDerivedObjects(kClassMonoBehaviour, &ids, true);
        std::vector<ScriptRef<T>> found;
        for (int id : ids) {
            auto* behaviour = static_cast<MonoBehaviour*>(Object::IDToPointer(id));
            const ScriptRef<T> script = as_cast<T>(ScriptRef<ScriptObject>(behaviour->GetInstance()));
            if (script) found.push_back(script);
        }
        return found;
    }
    static ScriptRef<Game::GameConfig> Config() { return Built<Game::GameConfig>().at(0); }
    // The built game object of that name on that layer.
    static GameObject* FindObject(const char* name, int layer) {
        dynamic_array<int> ids;
        Object::FindAllDerivedObjects(kClassGameObject, &ids, true);
        for (int id : ids) {
            auto* object = static_cast<GameObject*>(Object::IDToPointer(id));
            if (object->GetName() == std::string(name) && int(object->GetLayer()) == layer) return object;
        }
        return nullptr;
    }

    static inline std::unique_ptr<OrvexTest::TemporaryFolder> folder;
    static inline std::unique_ptr<BuildObjects> objects;
    static inline bool built = false;
};

TEST_F(SectorMapSceneDataTest, TheFirstPlanetPlaysTheBattleTheSecondIsItsNeighbourAndTheThirdIsSpecial) {
    const ScriptRef<Game::GameConfig> config = Config();
    const ScriptRef<Game::SectorDataVO> sector = config->planets->sectors->get_Item(0);
    ASSERT_EQ(sector->planetList->get_Count(), 3);
    const ScriptRef<Game::PlanetDataVO> first = sector->planetList->get_Item(0);
    const ScriptRef<Game::PlanetDataVO> second = sector->planetList->get_Item(1);
    const ScriptRef<Game::PlanetDataVO> special = sector->planetList->get_Item(2);
    // The table opens and selects its first planet; the map plays it in the battle's scene, to
    // the battle's music on the loading screen.
    EXPECT_EQ(ToUtf8(config->planets->defaultSelection), PathOf(Names::kFirstPlanetId));
    const Str scene = Game::SectorMap_Planet::SceneNameOf(first);
    EXPECT_EQ(ToUtf8(scene), Names::kDefaultLevelScene);
    EXPECT_NE(Game::LoadingScreen::MusicTrackFor(scene), Game::LoadingScreen::MusicTrackFor(ScriptString::FromUtf8(Names::kSectorMapScene)));
    // A win unlocks the planet's neighbours: the first's opens the second only.
    EXPECT_EQ(ToUtf8(second->id), Names::kSecondPlanetId);
    EXPECT_TRUE(Links(first, Names::kSecondPlanetId));
    EXPECT_FALSE(Links(first, Names::kSpecialPlanetId));
    EXPECT_TRUE(Links(second, Names::kSpecialPlanetId));
    // The special planet adds nothing to the star totals; the others are plain.
    EXPECT_EQ(ToUtf8(special->id), Names::kSpecialPlanetId);
    EXPECT_TRUE(System::String::Contains(special->id, ScriptString::FromUtf8(Names::kSpecialPlanetMarker)));
    // Its map label is its first three characters, its briefing's title the number that is its fourth.
    EXPECT_EQ(ToUtf8(special->ShortId()), "P03");
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(Names::kSpecialPlanetId[3])));
    for (const auto& plain : {first, second})
        EXPECT_FALSE(System::String::Contains(plain->id, ScriptString::FromUtf8(Names::kSpecialPlanetMarker))) << ToUtf8(plain->id);
}

TEST_F(SectorMapSceneDataTest, TheManagerLeavesThroughItsChangerAndHasItsCamerasRootsCurrencyAndPausePanel) {
    const auto managers = Built<Game::UIManager>();
    ASSERT_EQ(managers.size(), 1u);
    const ScriptRef<Game::UIManager> map = managers[0];
    EXPECT_TRUE(map->get_gameObject()->GetComponent<Game::SceneChanger>());
    ASSERT_TRUE(map->mapCamera && map->interfaceCamera && map->storeViewAnchor && map->planetRoot && map->interfaceRoot);
    ASSERT_TRUE(map->currencyGroup && map->currencyBackground && map->currencyLabel && map->pausePanel);
    // The interface camera draws and picks the interface layer under a UI root; the map camera
    // draws the rest.
    EXPECT_EQ(map->interfaceCamera->get_gameObject()->get_layer(), Names::kHudLayer);
    EXPECT_TRUE(map->interfaceCamera->get_transform()->get_parent()->get_gameObject()->GetComponent<UIToolkit::UIRoot>());
    EXPECT_EQ(map->interfaceCamera->get_cullingMask(), 1 << Names::kHudLayer);
    EXPECT_EQ(map->mapCamera->get_cullingMask() & (1 << Names::kHudLayer), 0);
    EXPECT_EQ(map->interfaceRoot->get_layer(), Names::kHudLayer);
    // The pause panel waits hidden; a tap that misses the interface's widgets passes through.
    EXPECT_FALSE(map->pausePanel->get_activeSelf());
    GameObject* through = FindObject(Names::kMapPickIgnoreName, Names::kHudLayer);
    ASSERT_NE(through, nullptr);
    EXPECT_NE(through->QueryComponentDerived(kClassCollider), nullptr);
}

TEST_F(SectorMapSceneDataTest, TheLargestBalanceReadsBesideTheCoinWithinTheBackingItsDigitsGrow) {
    const ScriptRef<Game::UIManager> map = Built<Game::UIManager>().at(0);
    ASSERT_TRUE(map->currencyGroup && map->currencyBackground && map->currencyLabel);
    const ScriptRef<OrvexEngine::Transform> coin = map->currencyGroup->get_transform()->Find(ScriptString::FromUtf8("Coin"));
    ASSERT_TRUE(coin);
    const float coinRight = coin->get_localPosition().x + coin->get_localScale().x / 2;
    const float backingLeft = map->currencyBackground->get_transform()->get_localPosition().x;
    for (const std::string& count : {std::string("0"), std::to_string(std::numeric_limits<int32_t>::max())}) {
        SCOPED_TRACE(count);
        map->currencyLabel->set_text(ScriptString::FromUtf8(count));
        const ScriptRef<OrvexEngine::Transform> label = map->currencyLabel->get_transform();
        const float left = label->get_localPosition().x;
        const float right = left + map->currencyLabel->get_relativeSize().x * label->get_localScale().x;
        // The width the manager gives the backing for this many digits.
        const float backingRight = backingLeft + map->digitWidth * float(count.size()) + 2.0f * float(map->currencyPadding);
        EXPECT_GT(backingLeft, coinRight);
        EXPECT_GT(left, backingLeft);
        EXPECT_LT(right, backingRight);
    }
}

TEST_F(SectorMapSceneDataTest, EachPlanetOfTheRootIsARecordsPlanetWithItsColliderRevealMarkerAndPathBarsTowardItsLinks) {
    const ScriptRef<Game::UIManager> map = Built<Game::UIManager>().at(0);
    const ScriptRef<Game::SectorDataVO> sector = Config()->planets->sectors->get_Item(0);
    const auto planets = map->planetRoot->GetComponentsInChildren<Game::SectorMap_Planet>(true);
    ASSERT_EQ(planets->GetLength(), sector->planetList->get_Count());
    std::set<std::string> keys;
    for (int32_t i = 0; i < planets->GetLength(); ++i) {
        const ScriptRef<Game::SectorMap_Planet> planet = planets->Get(i);
        const ScriptRef<Game::PlanetDataVO> record = sector->planetList->get_Item(i);
        SCOPED_TRACE(ToUtf8(planet->planetKey));
        EXPECT_EQ(ToUtf8(planet->tableKey), ToUtf8(sector->id));
        EXPECT_EQ(ToUtf8(planet->planetKey), ToUtf8(record->id));
        EXPECT_EQ(ToUtf8(planet->sourceScene), ToUtf8(record->name));
        keys.insert(ToUtf8(planet->planetKey));
        EXPECT_EQ(planet->get_gameObject()->get_layer(), 0);
        EXPECT_TRUE(planet->GetComponent<OrvexEngine::Collider>());
        const ScriptRef<OrvexEngine::Animation> reveal = planet->GetComponent<OrvexEngine::Animation>();
        ASSERT_TRUE(reveal);
        EXPECT_TRUE(reveal->get_clip());
        EXPECT_TRUE(planet->markerWidget);
        // One bar toward each linked planet, each with its slider.
        const auto bars = planet->GetComponentsInChildren<Game::SectorMap_PathBar>(true);
        ASSERT_EQ(bars->GetLength(), record->neighbourIds->get_Count());
        for (int32_t b = 0; b < bars->GetLength(); ++b) {
            const ScriptRef<Game::SectorMap_PathBar> bar = bars->Get(b);
            ASSERT_TRUE(bar->slider && bar->targetPlanet);
            EXPECT_TRUE(Links(record, ToUtf8(bar->targetPlanet->planetKey).c_str())) << ToUtf8(bar->targetPlanet->planetKey);
        }
    }
    EXPECT_EQ(keys.size(), size_t(planets->GetLength()));
}

}}  // namespace ::ORVEX_FILE_ID
