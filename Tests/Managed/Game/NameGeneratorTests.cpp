// Two-word names, unique until the generator is reset, and a draw that ends once every name of
// its list was issued.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/NameGenerator.h"
#include "Managed/Game/NameWordLists.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Random.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Logged;

using Game::NameGenerator;
using Game::NameWordLists;

ScriptRef<NameWordLists::Words> WordsOf(std::initializer_list<const char*> words) {
    auto list = New<NameWordLists::Words>();
    for (const char* word : words) list->Add(ScriptString::FromUtf8(word));
    return list;
}

class NameGeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        // The capture has to exist before Instance is called, because creating the generator is
        // what logs the missing word lists.
        OrvexTest::LogCapture log;
        generator = NameGenerator::Instance();
        missingListsLogged = Logged(log, Game::Names::kNameListsResource);
    }
    // The instance pointer and the issued names are static and outlast the scene, so all of it is
    // undone here; otherwise the next test would get a destroyed generator or find names already
    // used.
    void TearDown() override {
        OrvexEngine::Object::DestroyImmediate(generator->get_gameObject());
        NameGenerator::instance = nullptr;
        NameGenerator::Reset();
    }
    void UseLists(std::initializer_list<const char*> a, std::initializer_list<const char*> b, std::initializer_list<const char*> second) {
        generator->lists = New<NameWordLists>();
        generator->lists->firstWordsA = WordsOf(a);
        generator->lists->firstWordsB = WordsOf(b);
        generator->lists->secondWords = WordsOf(second);
    }

    OrvexTest::BehaviourScene scene;
    ScriptRef<NameGenerator> generator;
    bool missingListsLogged = false;
};

TEST_F(NameGeneratorTest, WithoutItsWordListsTheGeneratorLogsThePathAndADrawFailsLogged) {
    EXPECT_TRUE(missingListsLogged);
    EXPECT_EQ(ToUtf8(generator->get_gameObject()->get_name()), Game::Names::kNameGeneratorObject);
    EXPECT_EQ(NameGenerator::Instance(), generator);
    OrvexTest::LogCapture log;
    EXPECT_FALSE(generator->NameFromListA());
    EXPECT_TRUE(Logged(log, "no words"));
    // Only list A is empty: a second word alone does not make a name, and the failed draw is not
    // counted as issued.
    UseLists({}, {"Bo"}, {"Smith"});
    EXPECT_FALSE(generator->NameFromListA());   // an empty list yields no word
    EXPECT_EQ(NameGenerator::IssuedCount(), 0);
}

TEST_F(NameGeneratorTest, OneWordInEveryListGivesThatPairOnceThenTheDrawFailsUntilReset) {
    UseLists({"Ann"}, {"Bo"}, {"Smith"});
    EXPECT_EQ(ToUtf8(generator->NameFromListA()), "Ann Smith");
    OrvexTest::LogCapture log;
    // The only pair of list A is used up, so the draw gives null instead of a repeat. List B has
    // its own pair and still succeeds, which makes two issued names.
    EXPECT_FALSE(generator->NameFromListA());
    EXPECT_TRUE(Logged(log, "every name of the list was issued"));
    EXPECT_EQ(ToUtf8(generator->NameFromListB()), "Bo Smith");
    EXPECT_EQ(NameGenerator::IssuedCount(), 2);
    NameGenerator::Reset();
    EXPECT_EQ(NameGenerator::IssuedCount(), 0);
    EXPECT_EQ(ToUtf8(generator->NameFromListA()), "Ann Smith");
}

TEST_F(NameGeneratorTest, EveryCombinationIsIssuedOnceFromBothListsAndThenTheDrawsEnd) {
    UseLists({"A1", "A2", "A3"}, {"B1", "B2"}, {"S1", "S2", "S3", "S4"});
    // The draws between the lists are random: a fixed seed makes them the same in every run.
    OrvexEngine::Random::set_seed(7);
    std::set<std::string> names;
    std::set<char> firstLists;
    for (int i = 0; i < 20; ++i) {
        // The first 12 draws let the generator choose the list and the last 8 take list A, so a
        // name starting with B can only come from the generator's own choice.
        const ScriptRef<ScriptString> name = i < 12 ? generator->NameFromEither() : generator->NameFromListA();
        if (!name) continue;   // Either chose a list that was used up
        // The insert reports false for a name already in the set, so a repeated name fails here.
        EXPECT_TRUE(names.insert(ToUtf8(name)).second) << ToUtf8(name);
        firstLists.insert(ToUtf8(name)[0]);
    }
    // List A holds 3 x 4 = 12 names and list B 2 x 4 = 8, so 12 more draws from each use up
    // whatever is left. Surplus draws fail and do not raise the count.
    for (int i = 0; i < 12; ++i) generator->NameFromListA(), generator->NameFromListB();
    EXPECT_EQ(NameGenerator::IssuedCount(), 20);   // all (3 + 2) x 4
    EXPECT_EQ(firstLists, (std::set<char>{'A', 'B'}));
    EXPECT_FALSE(generator->NameFromEither());
    auto copy = NameGenerator::CopyList(generator->lists->secondWords);
    ASSERT_EQ(copy->get_Count(), 4);
    // This compares references: the copy must be a list of its own that holds the same words in
    // the same order.
    EXPECT_NE(copy, generator->lists->secondWords);
    EXPECT_EQ(ToUtf8(copy->get_Item(3)), "S4");
}

}}  // namespace ::ORVEX_FILE_ID
