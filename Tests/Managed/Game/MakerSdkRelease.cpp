// Lets go of the maker SDK's object after every test that woke it, so that its pump and queue do
// not run on into later tests and nothing of it is left when the program ends.
#include <gtest/gtest.h>

#include "Tests/Managed/Game/MadeManagers.h"

namespace { namespace ORVEX_FILE_ID {

class MakerSdkRelease : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override { OrvexTest::ReleaseMakerSdk(); }
};

const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new MakerSdkRelease), true);

}}  // namespace ::ORVEX_FILE_ID
