/*
 * Checks the on-screen debug log through its list of lines. That list is reached by a static
 * getter and outlives a single test, so the fixture empties it during set-up. One test logs past
 * the limit and looks up the overlay; the other makes a file save fail and expects one line from
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIDebugLog.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Object;
using UIToolkit::UIDebugLog;

class UIDebugLogTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        UIDebugLog::get_lines()->Clear();
    }
};

TEST_F(UIDebugLogTest, KeepsTwentyOneLinesAndMakesOneOverlay) {
    for (int i = 0; i < 25; ++i) UIDebugLog::Log(ScriptString::FromUtf8("line " + std::to_string(i)));
    auto lines = UIDebugLog::get_lines();
    ASSERT_EQ(lines->get_Count(), 21);
    EXPECT_EQ(lines->get_Item(0)->ToUtf8(), "line 4");
    EXPECT_EQ(lines->get_Item(20)->ToUtf8(), "line 24");
    auto overlay = Object::FindObjectOfType<UIDebugLog>();
    ASSERT_TRUE(Object::op_Implicit(overlay));
    EXPECT_EQ(overlay->get_gameObject()->get_name()->ToUtf8(), "_Debug View");
}

TEST_F(UIDebugLogTest, AFileThatCannotBeMadeIsReportedOnScreen) {
    auto bytes = ScriptArrayOf<uint8_t>::Create(1);
    EXPECT_FALSE(UIToolkit::UITools::SaveFile(ScriptString::FromUtf8("no such folder/file.bin"), bytes));
    EXPECT_EQ(UIDebugLog::get_lines()->get_Count(), 1);
}

}}  // namespace ::ORVEX_FILE_ID
