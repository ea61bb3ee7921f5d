// The names header's screen names against the game's built data: each layout resource is filed
// under every layout folder and each whole resource path as it is, each clip name is a clip of the
// data and each sprite name a sprite of its atlas; a name the data lacks is named.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Tests/Managed/Game/BuiltScreenContent.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexTest::BuiltScreens;

// Every name the data lacks.
std::vector<std::string> Missing(std::initializer_list<const char*> names, const std::function<bool(const std::string&)>& has) {
    std::vector<std::string> missing;
    for (const char* name : names)
        if (!has(name)) missing.push_back(name);
    return missing;
}

// The resource paths the data lacks: a layout resource's under each layout folder, a whole path as it is.
std::vector<std::string> MissingResources(const OrvexTest::BuiltScreenResources& resources, std::initializer_list<const char*> names) {
    std::vector<std::string> missing;
    for (const char* name : names) {
        if (!OrvexTest::IsLayoutResource(name)) {
            if (!resources.Has(name)) missing.push_back(name);
            continue;
        }
        for (const char* suffix : OrvexTest::kLayoutSuffixes)
            if (!resources.Has(OrvexTest::LayoutPath(suffix, name))) missing.push_back(OrvexTest::LayoutPath(suffix, name));
    }
    return missing;
}

bool HasClip(const std::string& name) { return BuiltScreens().clipNames.count(name) != 0; }
bool HasSprite(const std::string& name) { return BuiltScreens().spriteNames.count(name) != 0; }

class ScreenNamesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(BuiltScreens().built) << (BuiltScreens().buildLog.empty() ? "" : BuiltScreens().buildLog.front());
    }
    OrvexTest::BuiltScreenResources resources;
};

TEST_F(ScreenNamesTest, EveryScreenResourceClipAndSpriteNameIsInTheBuiltData) {
    for (const std::string& path : MissingResources(resources, Names::kScreenResources)) ADD_FAILURE() << "no resource at " << path;
    for (const std::string& clip : Missing(Names::kScreenClips, HasClip)) ADD_FAILURE() << "no clip named " << clip;
    for (const std::string& sprite : Missing(Names::kScreenSprites, HasSprite)) ADD_FAILURE() << "no sprite named " << sprite;
}

TEST_F(ScreenNamesTest, ANameTheDataLacksIsNamedUnderEachLayoutFolderOrAsItsWholePath) {
    std::vector<std::string> expected;
    for (const char* suffix : OrvexTest::kLayoutSuffixes) expected.push_back(OrvexTest::LayoutPath(suffix, "NoSuchScreen"));
    expected.push_back("Text/NoSuchList");
    EXPECT_EQ(MissingResources(resources, {Names::kHudPausePanelResource, "NoSuchScreen", Names::kNameListsResource, "Text/NoSuchList"}),
              expected);
    EXPECT_EQ(Missing({Names::kSectionClipA, "noSuchClip"}, HasClip), std::vector<std::string>{"noSuchClip"});
}

}}  // namespace ::ORVEX_FILE_ID
