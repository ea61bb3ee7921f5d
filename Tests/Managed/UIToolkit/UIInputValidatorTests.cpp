/*
 * Checks which characters a UIInputValidator lets into a text. Validate takes the text kept so far
 * and one new character, and answers with the character to append, or 0 to drop it. A table of
 * typed and kept strings runs the rules through that path. Two more tests use the Integer rule to
 * show that a disabled or destroyed validator passes a character the rule drops.
 */
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIInputValidator.h"
#include "Managed/UIToolkit/UITextInput.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using UIToolkit::UIInputValidator;
using Validation = UIInputValidator::Validation;

class UIInputValidatorTest : public UIToolkitTests::UIToolkitTest {
protected:
    // The text as typed character by character through the validator.
    std::string Type(Validation logic, const std::string& typed) {
        auto validator = MakeObject("input")->AddComponent<UIInputValidator>();
        validator->logic = logic;
        std::u16string text;
        for (char c : typed) {
            const char16_t accepted = validator->Validate(ScriptString::FromUtf16(text.data(), static_cast<int32_t>(text.size())), static_cast<char16_t>(c));
            // The answer is appended, not the typed character, because a rule may change it:
            // Username turns Q into q.
            if (accepted != 0) text.push_back(accepted);
        }
        return ScriptString::FromUtf16(text.data(), static_cast<int32_t>(text.size()))->ToUtf8();
    }
};

TEST_F(UIInputValidatorTest, EachLogicKeepsOnlyItsCharacters) {
    struct Case { Validation logic; const char* typed; const char* kept; };
    // In "-12-3x" the first minus meets an empty text and stays; the second meets "-12" and is
    // dropped, as is x.
    const Case cases[] = {
        {Validation::None, "a-1.?", "a-1.?"},
        {Validation::Integer, "-12-3x", "-123"},
        {Validation::Float, "-1.5.2-", "-1.52"},
        {Validation::Alphanumeric, "Ab1_ -z", "Ab1z"},
        {Validation::Username, "Quick_Fox9", "quickfox9"},
        {Validation::Name, "jOHN  o'neil o'x", "John O'neil Ox"},
    };
    for (const Case& c : cases) EXPECT_EQ(Type(c.logic, c.typed), c.kept) << c.typed;
}

TEST_F(UIInputValidatorTest, ADisabledValidatorPassesEverything) {
    auto validator = MakeObject("input")->AddComponent<UIInputValidator>();
    validator->logic = Validation::Integer;
    validator->set_enabled(false);
    EXPECT_EQ(validator->Validate(ScriptString::FromUtf8("12"), u'x'), u'x');
}

// Taken off an input that stays, the validator's callback is still installed: the input goes on
// taking what is typed, as with a disabled validator.
TEST_F(UIInputValidatorTest, AValidatorRemovedFromItsInputPassesEverything) {
    auto go = MakeObject("input");
    auto input = go->AddComponent<UIToolkit::UITextInput>();
    auto validator = go->AddComponent<UIInputValidator>();
    validator->logic = Validation::Integer;
    // The callback is looked for only after a frame has run with both components on the object.
    RunFrame();
    ASSERT_TRUE(input->validator);
    // Shows the rule at work first, so that the pass after the destruction means something.
    ASSERT_EQ(input->validator->Invoke(ScriptString::FromUtf8("12"), u'x'), 0);
    OrvexEngine::Object::DestroyImmediate(validator);
    EXPECT_EQ(input->validator->Invoke(ScriptString::FromUtf8("12"), u'x'), u'x');
}

}}  // namespace ::ORVEX_FILE_ID
