// The managed GUI event over its native record, key descriptions and event identity.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/InputEventQueue.h"
#include "Managed/OrvexEngine/Event.h"
#include "Tests/Managed/OrvexEngine/GUIPassTest.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Event;
using OrvexEngine::Vector2;

// Builds managed events from key descriptions or from scratch and reads back what they hold:
// parsed fields, text, hash, equality and the native record behind them. Event types, modifiers
// and key codes are plain numbers here, and the text tests tie some of them to names. The native
// input queue and the current event outlive a single test, so the tests that use them first put
// them into a known state.
ScriptRef<Event> Describe(const char* description) { return Event::KeyboardEvent(ScriptString::FromUtf8(description)); }

TEST(GUIEvents, KeyDescriptionsSetModifiersKeyCodeAndCharacter) {
    struct Case {
        const char* description;
        int32_t modifiers;
        int32_t keyCode;
        char16_t character;
    };
    // Each leading sign adds one modifier bit: # is 1, ^ is 2, & is 4 and % is 8, so "#^&%x" gives
    // 15. HOME and f3 carry 64 without any sign. A sign clears the character of a letter, as in
    // "#a", while enter, return and space keep theirs.
    const Case cases[] = {
        {"", 0, 0, 0},         {"a", 0, 97, 97},          {"#a", 1, 97, 0},       {"#^&%x", 15, 120, 0},
        {"HOME", 64, 278, 0},  {"^[enter]", 2, 271, 10}, {"&return", 4, 13, 10}, {"#space", 1, 32, 32},
        {"tab", 0, 9, 0},      {"f3", 64, 284, 0},        {"[5]", 0, 261, u'5'},  {"uparrow", 0, 273, 0},
    };
    for (const Case& c : cases) {
        const ScriptRef<Event> e = Describe(c.description);
        EXPECT_EQ(e->get_rawType(), 4) << c.description;
        EXPECT_EQ(e->get_modifiers(), c.modifiers) << c.description;
        EXPECT_EQ(e->get_keyCode(), c.keyCode) << c.description;
        EXPECT_EQ(e->get_character(), c.character) << c.description;
    }
    // A null description is an empty one.
    EXPECT_EQ(Event::KeyboardEvent(nullptr)->get_keyCode(), 0);
}

// Modifiers and key code read by their names, as the type does; only the character is a number.
TEST(GUIEvents, AKeyEventsTextNamesItsModifiersAndKeyCode) {
    EXPECT_EQ(ToUtf8(Describe("#a")->ToString()), "Event:KeyDown   Modifiers:Modifier1   KeyCode:A");
    // A character of 0 is left out of the text, as for "#a" and "tab"; here it is 10. Modifiers 2
    // + 4 are listed with the lower bit first.
    EXPECT_EQ(ToUtf8(Describe("^&[enter]")->ToString()), "Event:KeyDown   Character:10   Modifiers:Modifier2, Modifier4   KeyCode:KeypadEnter");
    EXPECT_EQ(ToUtf8(Describe("tab")->ToString()), "Event:KeyDown   Modifiers:0   KeyCode:Tab");
}

using GUIEventText = OrvexTest::GUIPassTest;

TEST_F(GUIEventText, AMouseEventsTextNamesItsModifiers) {
    const std::string text = Pass(0, 20, 20, [] {
        ScriptRef<Event> current = Event::get_current();
        current->set_modifiers(65);
        return ToUtf8(current->ToString());
    });
    ASSERT_EQ(text.rfind("Event:MouseDown", 0), 0u) << text;
    // 65 is 64 + 1, hence two names. Searching from the end makes the check independent of the
    // text between the type and the modifiers.
    EXPECT_EQ(text.substr(text.rfind(" Modifiers: ")), " Modifiers: Modifier1, FunctionKey") << text;
}

TEST(GUIEvents, AnUnknownKeyNameIsLoggedAndKeepsKeyCodeZero) {
    struct Case {
        const char* description;
        const char* name;
    };
    // "$" is no modifier sign, so the whole "$a" is looked up as a name. "#^" leaves an empty name
    // once its signs are taken off, and "NoKey" is reported in lower case.
    for (const Case& c : {Case{"$a", "$a"}, Case{"#^", ""}, Case{"&NoKey", "nokey"}}) {
        const char* description = c.description;
        OrvexTest::LogCapture log;
        const ScriptRef<Event> e = Describe(description);
        EXPECT_EQ(e->get_keyCode(), 0) << description;
        ASSERT_EQ(log.Get().size(), 1u) << description;
        EXPECT_NE(log.Get()[0].message.find("'" + std::string(c.name) + "'"), std::string::npos) << log.Get()[0].message;
    }
}

TEST(GUIEvents, KeyEventsHashAndCompareByKeyCodeAndModifiers) {
    const ScriptRef<Event> a = Describe("^a"), b = Describe("^a"), other = Describe("#a");
    // Key code 97 * 37 = 3589, combined with modifier bit 2, gives 3591.
    EXPECT_EQ(a->GetHashCode(), 3591);
    EXPECT_TRUE(a->Equals(b));
    EXPECT_FALSE(a->Equals(other));
    EXPECT_FALSE(a->Equals(nullptr));
    auto mouse = New<Event>();
    mouse->set_type(3);
    mouse->set_modifiers(2);
    // Both events have modifiers 2, so it is the type that makes them differ.
    EXPECT_FALSE(mouse->Equals(a));
    EXPECT_EQ(mouse->GetHashCode(), (mouse->get_mousePosition().GetHashCode() * 37) | 2);
    auto plain = New<Event>();
    plain->set_type(7);
    // An event that is neither key nor mouse hashes from 1: 1 * 37, with no modifier bits to add.
    EXPECT_EQ(plain->GetHashCode(), 37);
}

TEST(GUIEvents, AFreshEventAndItsCopiesOwnTheirRecords) {
    auto fresh = New<Event>();
    EXPECT_EQ(fresh->get_rawType(), 11);
    EXPECT_EQ(fresh->get_type(), 11);
    EXPECT_EQ(ToUtf8(fresh->get_commandName()), "");
    fresh->set_commandName(ScriptString::FromUtf8("Copy"));
    fresh->set_mousePosition(Vector2(3, 4));
    auto copy = New<Event>(fresh);
    fresh->set_commandName(ScriptString::FromUtf8("Paste"));
    // Finalizing the source before the copy is read shows that the copy keeps nothing of the
    // source's record, neither the command name nor the position.
    fresh->Finalize();
    EXPECT_EQ(ToUtf8(copy->get_commandName()), "Copy");
    EXPECT_EQ(copy->get_mousePosition().x, 3.0f);
    copy->set_commandName(ScriptString::FromUtf8(""));
    EXPECT_EQ(ToUtf8(copy->get_commandName()), "");
    // Used sticks until the type is set again.
    copy->set_type(0);
    copy->Use();
    EXPECT_EQ(copy->get_rawType(), 12);
    EXPECT_EQ(copy->GetTypeForControl(5), 12);
    copy->set_type(4);
    EXPECT_EQ(copy->get_rawType(), 4);
    // Copying from a null reference is an ArgumentException, unlike copying from an event that
    // exists but has no record, which raises GetRef.
    EXPECT_EQ(OrvexTest::RaisedMessage([] { New<Event>(ScriptRef<Event>()); }).find("ArgumentException"), 0u);
}

TEST(GUIEvents, AnEventWithoutARecordRaisesGetRef) {
    // The cast selects the constructor that takes a record pointer, giving a live managed object
    // with a null record.
    auto empty = New<Event>(static_cast<void*>(nullptr));
    const std::function<void()> calls[] = {
        [&] { empty->get_type(); },        [&] { empty->set_button(1); },          [&] { empty->get_mousePosition(); },
        [&] { empty->Use(); },             [&] { empty->get_commandName(); },      [&] { Event::PopEvent(empty); },
        [&] { New<Event>(empty); },
    };
    for (const auto& call : calls) EXPECT_EQ(OrvexTest::RaisedMessage(call), "NullReferenceException: GetRef");
}

TEST(GUIEvents, ModifierFlagsChangeOnlyTheirOwnBit) {
    auto e = New<Event>();
    e->set_modifiers(1);
    // 16 is set next to the 1 already there, giving 17; clearing it must leave the 1.
    e->set_modifier16(true);
    EXPECT_EQ(e->get_modifiers(), 17);
    e->set_modifier16(false);
    EXPECT_EQ(e->get_modifiers(), 1);
    EXPECT_TRUE(e->get_modifier1());
    EXPECT_FALSE(e->get_functionKey());
}

TEST(GUIEvents, PopEventMovesTheOldestQueuedEvent) {
    ClearEvents();
    auto e = New<Event>();
    e->set_button(7);
    // Popping from an empty queue answers false and leaves the target as it was, so the button
    // stays 7.
    EXPECT_FALSE(Event::PopEvent(e));
    EXPECT_EQ(e->get_button(), 7);
    InputEvent first, second;
    first.type = 0;
    first.button = 1;
    second.type = 1;
    PushEvent(first);
    PushEvent(second);
    EXPECT_TRUE(Event::PopEvent(e));
    EXPECT_EQ(e->get_rawType(), 0);
    EXPECT_EQ(e->get_button(), 1);
    // Only the first event was taken; the second is still queued, and the clearing below keeps it
    // from reaching a later test.
    EXPECT_EQ(GetEventCount(), 1u);
    ClearEvents();
}

TEST(GUIEvents, TheCurrentEventFallsBackToTheMasterEvent) {
    Event::Internal_MakeMasterEventCurrent();
    const ScriptRef<Event> master = Event::get_current();
    ASSERT_TRUE(master);
    auto mine = New<Event>();
    Event::set_current(mine);
    // Identity is compared, not equality: the very same managed object must come back.
    EXPECT_EQ(Event::get_current().Object(), mine.Object());
    Event::set_current(nullptr);
    EXPECT_EQ(Event::get_current().Object(), master.Object());
}

}}  // namespace ::ORVEX_FILE_ID
