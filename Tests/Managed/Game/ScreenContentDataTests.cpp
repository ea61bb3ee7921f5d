// The screens' records and sets as the game's data folder holds them, loaded back from the built
// folder: the name generator's word lists, the loading tips, the layout kind, every sold weapon's
// models, icons and previews by tier with the registry's path, and the atlas and font of each
// screen size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSettingsVO.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/GameUtils.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/Game/MaterialSet.h"
#include "Managed/Game/NameGenerator.h"
#include "Managed/Game/NameWordLists.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/Game/ResolutionAssetSelector.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Tests/Managed/Game/BuiltGameFolder.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using Str = ScriptRef<ScriptString>;
using OrvexEngine::Resources;

Str Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// The sold weapons, in the planet panel's button order, with their icons by tier.
struct SoldWeapon {
    const char* id;
    const char* const* tierIcons;
};
constexpr SoldWeapon kSoldWeapons[] = {{Names::kBlasterWeaponId, Names::kBlasterTierIcons},
                                       {Names::kSpreadWeaponId, Names::kSpreadTierIcons},
                                       {Names::kRemoteBombWeaponId, Names::kRemoteBombTierIcons},
                                       {Names::kCaptureWeaponId, Names::kCaptureTierIcons},
                                       {Names::kGatlingWeaponId, Names::kGatlingTierIcons}};

bool Contains(const ScriptRef<Game::NameWordLists::Words>& words, const std::string& word) {
    for (int32_t i = 0; words && i < words->get_Count(); ++i)
        if (ToUtf8(words->get_Item(i)) == word) return true;
    return false;
}

using ScreenContentTest = OrvexTest::BuiltGameFolderTest;

TEST_F(ScreenContentTest, TheNameGeneratorDrawsItsNamesFromTheBuiltWordLists) {
    const ScriptRef<Game::NameWordLists> lists = Game::GameUtils::LoadXmlResource<Game::NameWordLists>(Text(Names::kNameListsResource));
    ASSERT_TRUE(lists);
    ASSERT_TRUE(lists->firstWordsA && lists->firstWordsB && lists->secondWords);
    EXPECT_GT(lists->firstWordsA->get_Count(), 1);
    EXPECT_GT(lists->firstWordsB->get_Count(), 1);
    EXPECT_GT(lists->secondWords->get_Count(), 1);
    for (int32_t i = 0; i < lists->firstWordsA->get_Count(); ++i)   // a name tells which list it came from
        EXPECT_FALSE(Contains(lists->firstWordsB, ToUtf8(lists->firstWordsA->get_Item(i))));

    const ScriptRef<Game::NameGenerator> generator = Game::NameGenerator::Instance();
    scene.RunFrame();
    std::set<std::string> names;
    for (int draw = 0; draw < 20; ++draw) {
        const bool fromA = draw % 2 == 0;
        const std::string name = ToUtf8(fromA ? generator->NameFromListA() : generator->NameFromListB());
        const size_t separator = name.find(Names::kNameSeparator);
        ASSERT_NE(separator, std::string::npos) << name;
        EXPECT_TRUE(Contains(fromA ? lists->firstWordsA : lists->firstWordsB, name.substr(0, separator))) << name;
        EXPECT_TRUE(Contains(lists->secondWords, name.substr(separator + 1))) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    OrvexEngine::Object::DestroyImmediate(generator->get_gameObject());
    Game::NameGenerator::instance = nullptr;
    Game::NameGenerator::Reset();
}

TEST_F(ScreenContentTest, TheLoadingScreensTipIsOneOfTheBuiltTipsInLowerCaseAndTheLayoutKindIsTheConfigurations) {
    Game::AppManager::Instance();
    const ScriptRef<Game::GameConfig> config = Resources::Load<Game::GameConfig>(Text(Names::kGameConfigResource));
    ASSERT_TRUE(config && config->hints && config->general);
    ASSERT_GT(config->hints->get_Count(), 1);
    std::set<std::string> tips;
    for (int32_t i = 0; i < config->hints->get_Count(); ++i) {
        std::string tip = ToUtf8(config->hints->get_Item(i));
        std::transform(tip.begin(), tip.end(), tip.begin(), [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
        tips.insert(tip);
    }
    GameObject& object = scene.Make("loading", false);
    const auto screen = ScriptRef<Game::LoadingScreen>::FromObject(scene.Add(object, Game::LoadingScreen::StaticClass()).GetInstance());
    screen->tipLabel =
        ScriptRef<UIToolkit::UILabel>::FromObject(scene.Add(scene.MakeChild("tip", object), UIToolkit::UILabel::StaticClass()).GetInstance());
    ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object))->SetActive(true);
    scene.RunFrame();
    EXPECT_EQ(tips.count(ToUtf8(screen->tipLabel->get_text())), 1u) << ToUtf8(screen->tipLabel->get_text());

    EXPECT_EQ(static_cast<int32_t>(Game::AppManager::get_Variant()), config->general->layoutKind);
}

TEST_F(ScreenContentTest, EachSoldWeaponsTiersHaveAModelWithItsLooksAnIconAndAPreviewAndTheRegistryNamesTheOwnedTiersModel) {
    Game::AppManager::Instance();
    const ScriptRef<Game::GameDataRegistry> registry = Game::GameDataRegistry::Instance();
    std::set<std::string> listed, marks;
    for (const auto& entry : *registry->get_Items())
        if (entry.Value->listedInStore) listed.insert(ToUtf8(entry.Key));
    EXPECT_EQ(listed.size(), std::size(kSoldWeapons));
    for (const SoldWeapon& sold : kSoldWeapons) {
        SCOPED_TRACE(sold.id);
        EXPECT_EQ(listed.count(sold.id), 1u);
        ScriptRef<Game::WeaponDataVO> weapon;
        ASSERT_TRUE(registry->get_Items()->TryGetValue(Text(sold.id), weapon));
        EXPECT_GT(weapon->displayName->GetLength(), 0);
        ASSERT_EQ(weapon->levels->get_Count(), 3);
        const int32_t owned = weapon->level;
        for (int32_t tier = 0; tier < 3; ++tier) {
            SCOPED_TRACE(tier);
            const ScriptRef<Game::WeaponLevelVO> level = weapon->levels->get_Item(tier);
            const ScriptRef<OrvexEngine::GameObject> model = LoadPrefab(level->resourcePath);
            ASSERT_TRUE(Game::IsLive(model)) << ToUtf8(level->resourcePath);
            const ScriptRef<Game::MaterialSet> looks = model->GetComponent<Game::MaterialSet>();
            ASSERT_TRUE(Game::IsLive(looks));
            ASSERT_TRUE(Game::IsLive(looks->targetRenderer) && Game::IsLive(looks->ownedMaterial) && Game::IsLive(looks->lockedMaterial));
            EXPECT_EQ(looks->targetRenderer->get_sharedMaterial(), looks->ownedMaterial);
            EXPECT_NE(looks->ownedMaterial, looks->lockedMaterial);

            EXPECT_EQ(ToUtf8(level->iconPath), sold.tierIcons[tier]);
            const ScriptRef<OrvexEngine::GameObject> icon = LoadPrefab(level->iconPath);
            ASSERT_TRUE(Game::IsLive(icon)) << ToUtf8(level->iconPath);
            const ScriptRef<UIToolkit::UISprite> mark = icon->GetComponent<UIToolkit::UISprite>();
            ASSERT_TRUE(Game::IsLive(mark) && Game::IsLive(mark->get_atlas()));
            EXPECT_TRUE(mark->get_atlas()->GetSprite(mark->get_spriteName())) << ToUtf8(mark->get_spriteName());
            marks.insert(ToUtf8(mark->get_spriteName()));
            EXPECT_EQ(icon->get_transform()->get_childCount(), tier + 1);   // a pip a tier
            ASSERT_EQ(level->stats->get_Count(), 2);

            weapon->level = tier;
            EXPECT_EQ(ToUtf8(weapon->PreviewPath()), ToUtf8(level->resourcePath));
            EXPECT_EQ(ToUtf8(registry->GetResourcePath(weapon->id)), ToUtf8(level->resourcePath));
        }
        weapon->level = -1;   // not owned: the first tier's preview
        EXPECT_TRUE(Game::IsLive(LoadPrefab(weapon->PreviewPath())));
        weapon->level = owned;
    }
    EXPECT_EQ(marks.size(), std::size(kSoldWeapons));   // each weapon its own mark
}

// A width at a limit belongs to the larger size.
TEST_F(ScreenContentTest, AResolutionSelectorLoadsEachSizesSetAndMakesItTheReferencesReplacement) {
    if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
    const float width = float(GetScreenManager().GetWidth());
    const float height = float(GetScreenManager().GetHeight());
    const struct { int32_t width; const char* prefix; } cases[] = {
        {959, Names::kSmallScreenResourcePrefix}, {960, Names::kMediumScreenResourcePrefix}, {2048, Names::kLargeScreenResourcePrefix}};
    std::set<ScriptObject*> sets;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        GetScreenManager().SetScreenSize(float(c.width), 640.0f);
        GameObject& object = scene.Make("selector", false);
        const auto selector =
            ScriptRef<Game::ResolutionAssetSelector>::FromObject(scene.Add(object, Game::ResolutionAssetSelector::StaticClass()).GetInstance());
        selector->skipInEditor = false;
        selector->smallAtlasName = selector->mediumAtlasName = selector->largeAtlasName = Text(Names::kScreenAtlasName);
        selector->smallFontName = selector->mediumFontName = selector->largeFontName = Text(Names::kScreenFontName);
        selector->referenceAtlas = ScriptRef<UIToolkit::UIAtlas>::FromObject(
            scene.Add(scene.MakeChild("atlas", object), UIToolkit::UIAtlas::StaticClass()).GetInstance());
        selector->referenceFont = ScriptRef<UIToolkit::UIFont>::FromObject(
            scene.Add(scene.MakeChild("font", object), UIToolkit::UIFont::StaticClass()).GetInstance());
        const auto handle = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
        handle->SetActive(true);
        scene.RunFrame();

        const ScriptRef<OrvexEngine::GameObject> atlasSet = LoadPrefab((std::string(c.prefix) + Names::kScreenAtlasName).c_str());
        const ScriptRef<OrvexEngine::GameObject> fontSet = LoadPrefab((std::string(c.prefix) + Names::kScreenFontName).c_str());
        ASSERT_TRUE(Game::IsLive(atlasSet) && Game::IsLive(fontSet));
        EXPECT_EQ(selector->loadedAtlas, atlasSet->GetComponent<UIToolkit::UIAtlas>());
        EXPECT_EQ(selector->loadedFont, fontSet->GetComponent<UIToolkit::UIFont>());
        EXPECT_EQ(selector->referenceAtlas->get_replacement(), selector->loadedAtlas);
        EXPECT_EQ(selector->referenceFont->get_replacement(), selector->loadedFont);
        ASSERT_TRUE(Game::IsLive(selector->loadedAtlas->get_replacement()));
        ASSERT_TRUE(Game::IsLive(selector->loadedFont->get_replacement()));
        // The set draws the kit's sprites and glyphs.
        EXPECT_TRUE(selector->referenceAtlas->GetSprite(Text(Names::kSpritePanelFrame)));
        EXPECT_TRUE(Game::IsLive(selector->referenceFont->get_atlas()));
        sets.insert(selector->loadedAtlas.Object());
        OrvexEngine::Object::DestroyImmediate(handle);
    }
    EXPECT_EQ(sets.size(), 3u);
    GetScreenManager().SetScreenSize(width, height);
}

}}  // namespace ::ORVEX_FILE_ID
