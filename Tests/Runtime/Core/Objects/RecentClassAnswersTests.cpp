#include "Runtime/Core/Objects/RecentClassAnswers.h"

#include <gtest/gtest.h>

namespace { namespace ORVEX_FILE_ID {

// Classes below 256 keep their answers for good, whatever is kept after them; others keep theirs
// until four classes past that range were kept after them. A class never kept finds nothing.
TEST(RecentClassAnswers, KeepsEngineClassesForGoodAndTheLastFourOthers) {
    RecentClassAnswers<int> answers;
    EXPECT_EQ(answers.Find(0), nullptr);
    EXPECT_EQ(answers.Find(1000), nullptr);
    EXPECT_EQ(answers.Find(-1), nullptr);
    answers.Keep(0, 10);
    answers.Keep(255, 20);
    answers.Keep(256, 30);
    for (int classID = 1000; classID < 1004; ++classID) {
        answers.Keep(classID, classID);
        answers.Keep(classID - 999, classID);
    }
    const struct {
        int classID;
        bool kept;
        int answer;
    } cases[] = {
        {0, true, 10},     {255, true, 20},  {256, false, 0}, {1000, true, 1000}, {1003, true, 1003},
        {1, true, 1000},   {4, true, 1003},  {5, false, 0},   {1004, false, 0},   {-1, false, 0},
    };
    for (const auto& c : cases) {
        const int* found = answers.Find(c.classID);
        ASSERT_EQ(found != nullptr, c.kept) << c.classID;
        if (found != nullptr) {
            EXPECT_EQ(*found, c.answer) << c.classID;
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
