/*
 * Checks that input event records start with known defaults and deep-copy their command name, and
 * that script strings resolve to the same property index as native names. The record tests compare
 * fields and name pointers after construction, copying and assignment. The property test sends
 * each name through both lookups and compares the results.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/InputEvent.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/ScriptPropertyNames.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"

namespace { namespace ORVEX_FILE_ID {

TEST(InputEventRecord, ANewRecordIsIgnoredWithEveryFieldZero) {
    const InputEvent e;
    EXPECT_EQ(e.type, 11u);
    EXPECT_EQ(e.mousePosition[0], 0.0f);
    EXPECT_EQ(e.delta[1], 0.0f);
    EXPECT_EQ(e.button, 0);
    EXPECT_EQ(e.modifiers, 0);
    EXPECT_EQ(e.clickCount, 0);
    EXPECT_EQ(e.character, 0);
    EXPECT_EQ(e.keyCode, 0);
    EXPECT_EQ(e.commandName, nullptr);
}

TEST(InputEventRecord, CopiesOwnTheirCommandName) {
    InputEvent named;
    named.type = kInputEventMouseDown;
    // A negative key code and a character above 0xFF reveal a copy that loses the sign or narrows
    // a field.
    named.keyCode = -5;
    named.character = 0x20AC;
    named.SetCommandName("Copy");
    InputEvent copy(named);
    EXPECT_EQ(copy.type, uint32_t(kInputEventMouseDown));
    EXPECT_EQ(copy.keyCode, -5);
    EXPECT_EQ(copy.character, 0x20AC);
    ASSERT_NE(copy.commandName, nullptr);
    // Equal text at different addresses proves a deep copy; with a shared pointer, freeing one
    // record's name would leave the other dangling.
    EXPECT_NE(copy.commandName, named.commandName);
    EXPECT_STREQ(copy.commandName, "Copy");

    const InputEvent unnamed;
    const InputEvent unnamedCopy(unnamed);
    EXPECT_EQ(unnamedCopy.commandName, nullptr);
    // Assigning a record without a name frees the old one and leaves none.
    copy = unnamed;
    EXPECT_EQ(copy.commandName, nullptr);
    EXPECT_EQ(copy.type, 11u);
    copy = named;
    EXPECT_STREQ(copy.commandName, "Copy");
    // Self-assignment must not free the name before duplicating it, since source and target are
    // the same buffer.
    copy = copy;
    EXPECT_STREQ(copy.commandName, "Copy");
}

TEST(ScriptPropertyNames, EveryPathGivesTheNamesPropertyID) {
    EXPECT_EQ(ScriptingStringToPropertyID(nullptr), -1);
    // The last name is 7 characters but 8 UTF-8 bytes, so character and byte counts differ.
    const std::string names[] = {
        "_MainTex",
        std::string(255, 'a'),         // the longest name converted on the stack
        std::string(256, 'b'),         // converted by the runtime
        "_Farbe\xC3\xA4",              // a non-ASCII name
    };
    for (const std::string& name : names) {
        const ScriptRef<ScriptString> text = ScriptString::FromUtf8(name);
        ASSERT_TRUE(text);
        EXPECT_EQ(ScriptingStringToPropertyID(text.Get()), Quillet::FastPropertyName(name.c_str()).index)
            << name.size();
    }
    // These names differ only in length, 255 against 254, so a conversion that dropped the last
    // character would make their IDs equal.
    EXPECT_NE(ScriptingStringToPropertyID(ScriptString::FromUtf8(names[1]).Get()),
              ScriptingStringToPropertyID(ScriptString::FromUtf8(std::string(254, 'a')).Get()));
}

}}  // namespace ::ORVEX_FILE_ID
