// The managed text editor over a multi-line text measured in DejaVu Sans 16: its operations as one
// table, word searches, mouse drags that snap by words and lines, moving a selection to a drop
// point, the key table and the scroll offset.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Classes/InputManager.h"
#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Managed/OrvexEngine/TextEditor.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::Event;
using OrvexEngine::GUIUtility;
using OrvexEngine::Rect;
using OrvexEngine::TextEditor;
using OrvexEngine::Vector2;
using Op = TextEditor::TextEditOp;

// Lines "one two", "three four" and "five": the breaks sit at 7 and 18, the length is 23.
constexpr const char* kText = "one two\nthree four\nfive";

class TextEditorTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        StartTextWorld();
        ASSERT_TRUE(StartEngineAssembly());
    }
    static void TearDownTestSuite() { StopEngineAssembly(); }
    void SetUp() override {
        Event::Internal_MakeMasterEventCurrent();
        editor = New<TextEditor>();
        editor->style = New<OrvexEngine::GUIStyle>();
        editor->fieldRect = Rect(0, 0, 300, 100);
        editor->isMultiLine = true;
        editor->fieldControlID = 42;
        GUIUtility::set_systemCopyBuffer(""_s);
        SetText(kText);
    }
    void TearDown() override { GetGUIState().SetKeyboardControl(0); }

    void SetText(const std::string& text) { editor->content->set_text(ScriptString::FromUtf8(text)); }
    std::string Text() { return ToUtf8(editor->content->get_text()); }
    void Select(int cursor, int anchor) {
        editor->cursorIndex = cursor;
        editor->anchorIndex = anchor;
    }
    // A point inside the character at the index.
    Vector2 PointAt(int index) {
        return editor->style->GetCursorPixelPosition(editor->fieldRect, editor->content, index) + Vector2(0.5f, 4.0f);
    }

    ScriptRef<TextEditor> editor;
};

struct OperationCase {
    Op operation;
    int cursor, anchor;
    int expectedCursor, expectedAnchor;
    bool changed;
    const char* text;   // the text after the operation; null for unchanged
    const char* buffer; // the copy buffer before the operation
};

TEST_F(TextEditorTest, OperationsMoveSelectEraseAndUseTheCopyBuffer) {
    const OperationCase cases[] = {
        {Op::MoveLeft, 5, 5, 4, 4, false, nullptr, ""},
        {Op::MoveLeft, 10, 4, 4, 4, false, nullptr, ""},
        {Op::MoveLeft, 0, 0, 0, 0, false, nullptr, ""},
        {Op::MoveRight, 5, 5, 6, 6, false, nullptr, ""},
        {Op::MoveRight, 23, 23, 23, 23, false, nullptr, ""},
        {Op::MoveRight, 4, 10, 10, 10, false, nullptr, ""},
        {Op::MoveLineStart, 10, 10, 8, 8, false, nullptr, ""},
        {Op::MoveLineStart, 12, 2, 0, 0, false, nullptr, ""},
        {Op::MoveLineEnd, 10, 10, 18, 18, false, nullptr, ""},
        {Op::MoveLineEnd, 20, 20, 23, 23, false, nullptr, ""},
        {Op::MoveTextStart, 10, 12, 0, 0, false, nullptr, ""},
        {Op::MoveTextEnd, 10, 12, 23, 23, false, nullptr, ""},
        {Op::MoveWordLeft, 10, 10, 8, 8, false, nullptr, ""},
        {Op::MoveWordLeft, 8, 8, 4, 4, false, nullptr, ""},
        {Op::MoveWordRight, 10, 10, 13, 13, false, nullptr, ""},
        {Op::MoveWordRight, 13, 13, 18, 18, false, nullptr, ""},
        {Op::MoveParagraphForward, 2, 2, 7, 7, false, nullptr, ""},
        {Op::MoveParagraphForward, 20, 20, 23, 23, false, nullptr, ""},
        {Op::MoveParagraphBackward, 10, 10, 8, 8, false, nullptr, ""},
        {Op::MoveParagraphBackward, 1, 1, 0, 0, false, nullptr, ""},
        {Op::MoveToStartOfNextWord, 0, 0, 4, 4, false, nullptr, ""},
        {Op::MoveToStartOfNextWord, 6, 6, 7, 7, false, nullptr, ""},
        {Op::MoveToStartOfNextWord, 7, 7, 8, 8, false, nullptr, ""},
        {Op::MoveToEndOfPreviousWord, 13, 13, 8, 8, false, nullptr, ""},
        {Op::MoveToEndOfPreviousWord, 8, 8, 7, 7, false, nullptr, ""},
        {Op::SelectLeft, 5, 5, 4, 5, false, nullptr, ""},
        {Op::SelectRight, 5, 5, 6, 5, false, nullptr, ""},
        {Op::SelectRight, 23, 20, 23, 20, false, nullptr, ""},
        {Op::SelectTextStart, 10, 12, 0, 12, false, nullptr, ""},
        {Op::SelectTextEnd, 10, 12, 23, 12, false, nullptr, ""},
        // A cursor after the anchor stops at it on the way back, and the other way round.
        {Op::SelectWordLeft, 10, 4, 8, 4, false, nullptr, ""},
        {Op::SelectWordLeft, 10, 9, 9, 9, false, nullptr, ""},
        {Op::SelectWordLeft, 10, 12, 8, 12, false, nullptr, ""},
        {Op::SelectWordRight, 10, 4, 13, 4, false, nullptr, ""},
        {Op::SelectWordRight, 10, 12, 12, 12, false, nullptr, ""},
        {Op::SelectToEndOfPreviousWord, 13, 13, 8, 13, false, nullptr, ""},
        {Op::SelectToStartOfNextWord, 0, 0, 4, 0, false, nullptr, ""},
        {Op::SelectParagraphBackward, 20, 10, 19, 10, false, nullptr, ""},
        {Op::SelectParagraphBackward, 12, 10, 10, 10, false, nullptr, ""},
        {Op::SelectParagraphBackward, 1, 5, 0, 0, false, nullptr, ""},
        {Op::SelectParagraphForward, 2, 0, 7, 0, false, nullptr, ""},
        {Op::SelectParagraphForward, 2, 5, 5, 5, false, nullptr, ""},
        {Op::Delete, 3, 3, 3, 3, true, "onetwo\nthree four\nfive", ""},
        {Op::Delete, 23, 23, 23, 23, false, nullptr, ""},
        {Op::Delete, 4, 8, 4, 4, true, "one three four\nfive", ""},
        {Op::Backspace, 0, 0, 0, 0, false, nullptr, ""},
        {Op::Backspace, 4, 4, 3, 3, true, "onetwo\nthree four\nfive", ""},
        {Op::DeleteWordBack, 7, 7, 4, 4, true, "one \nthree four\nfive", ""},
        {Op::DeleteWordForward, 4, 4, 4, 4, true, "one \nthree four\nfive", ""},
        {Op::DeleteWordForward, 23, 23, 23, 23, false, nullptr, ""},
        {Op::DeleteLineBack, 10, 10, 8, 8, true, "one two\nree four\nfive", ""},
        // At the start of a line there is nothing before it on the line.
        {Op::DeleteLineBack, 8, 8, 8, 8, false, nullptr, ""},
        {Op::Cut, 4, 7, 4, 4, true, "one \nthree four\nfive", ""},
        {Op::Copy, 8, 13, 8, 13, false, nullptr, ""},
        {Op::Paste, 4, 7, 5, 5, true, "one X\nthree four\nfive", "X"},
        {Op::Paste, 4, 7, 4, 7, false, nullptr, ""},
        {Op::SelectAll, 10, 10, 0, 23, false, nullptr, ""},
        {Op::SelectNone, 10, 4, 10, 10, false, nullptr, ""},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "operation " << int(c.operation) << " at " << c.cursor << "/" << c.anchor);
        SetText(kText);
        GUIUtility::set_systemCopyBuffer(ScriptString::FromUtf8(c.buffer));
        Select(c.cursor, c.anchor);
        EXPECT_EQ(editor->RunOperation(c.operation), c.changed);
        EXPECT_EQ(editor->cursorIndex, c.expectedCursor);
        EXPECT_EQ(editor->anchorIndex, c.expectedAnchor);
        EXPECT_EQ(Text(), c.text != nullptr ? c.text : kText);
    }
}

TEST_F(TextEditorTest, CutAndCopyFillTheCopyBufferUnlessTheTextIsMasked) {
    Select(8, 13);
    editor->RunOperation(Op::Copy);
    EXPECT_EQ(ToUtf8(GUIUtility::get_systemCopyBuffer()), "three");
    EXPECT_TRUE(editor->BufferHasText());
    Select(4, 7);
    EXPECT_TRUE(editor->RunOperation(Op::Cut));
    EXPECT_EQ(ToUtf8(GUIUtility::get_systemCopyBuffer()), "two");
    // Pasting it back before the last line.
    Select(16, 16);
    EXPECT_TRUE(editor->RunOperation(Op::Paste));
    EXPECT_EQ(Text(), "one \nthree four\ntwofive");

    GUIUtility::set_systemCopyBuffer("kept"_s);
    editor->isMasked = true;
    Select(0, 3);
    EXPECT_FALSE(editor->RunOperation(Op::Cut));
    editor->RunOperation(Op::Copy);
    EXPECT_EQ(ToUtf8(GUIUtility::get_systemCopyBuffer()), "kept");
    EXPECT_EQ(Text(), "one \nthree four\ntwofive");
}

TEST_F(TextEditorTest, UndoBringsBackTheStoredTextAndSelection) {
    Select(4, 7);
    editor->StoreUndo();
    editor->RunOperation(Op::Backspace);
    editor->TypeChar(u'Z');
    EXPECT_EQ(Text(), "one Z\nthree four\nfive");
    editor->RestoreUndo();
    EXPECT_EQ(Text(), kText);
    EXPECT_EQ(editor->cursorIndex, 4);
    EXPECT_EQ(editor->anchorIndex, 7);
}

TEST_F(TextEditorTest, WordSearchesTreatTheApostropheAsPartOfAWord) {
    SetText("ab cd");
    EXPECT_EQ(editor->NextWordBoundary(0), 2);
    EXPECT_EQ(editor->PrevWordBoundary(5), 3);
    EXPECT_EQ(editor->NextWordStart(0), 3);
    EXPECT_EQ(editor->PrevWordEnd(5), 3);
    SetText("don't stop");
    Select(0, 0);
    editor->RunOperation(Op::MoveWordRight);
    EXPECT_EQ(editor->cursorIndex, 5);
    // A tab ends the white space it starts.
    SetText("a\t b");
    EXPECT_EQ(editor->NextWordStart(1), 2);
    EXPECT_EQ(editor->NextWordStart(2), 3);
}

// Before a white-space character other than a space, tab or line break the next word starts where the
// cursor is: deleting the word after it removes nothing and says so.
TEST_F(TextEditorTest, DeletingTheWordAfterACarriageReturnReportsNoChange) {
    SetText("a\r\nb");
    Select(1, 1);
    EXPECT_FALSE(editor->RunOperation(Op::DeleteWordForward));
    EXPECT_EQ(Text(), "a\r\nb");
    EXPECT_EQ(editor->cursorIndex, 1);
}

// Backspace and delete take a character outside the basic plane whole, never leaving half of it.
TEST_F(TextEditorTest, ErasingNextToASurrogatePairRemovesBothHalves) {
    const std::u16string text = u"a\U0001F600b";
    editor->content->set_text(ScriptString::FromUtf16(text.data(), int32_t(text.size())));
    Select(3, 3);
    EXPECT_TRUE(editor->RunOperation(Op::Backspace));
    EXPECT_EQ(Text(), "ab");
    EXPECT_EQ(editor->cursorIndex, 1);
    editor->content->set_text(ScriptString::FromUtf16(text.data(), int32_t(text.size())));
    Select(1, 1);
    EXPECT_TRUE(editor->RunOperation(Op::Delete));
    EXPECT_EQ(Text(), "ab");
    EXPECT_EQ(editor->cursorIndex, 1);
}

// An input-method composition replaces the selection in the drawn text whichever way it was made, and
// a selection a script left past the end of the drawn text ends there.
TEST_F(TextEditorTest, DrawingACompositionReplacesTheSelection) {
    InputManager input(kMemManager);
    input.Reset();
    InputManager* const previous = GetInputManagerPtr();
    SetManagerPtrInContext(kInputManagerIndex, &input);
    input.compositionString = "X";
    // Drawing runs inside one behaviour's GUI call.
    ObjectGUIState behaviour;
    GUIState& state = GetGUIState();
    state.BeginOnGUI(behaviour);
    state.GetClipState().BeginOnScreen(state.GetCurrentEvent());
    GUIUtility::BeginGUI(0, 0, 0);
    const ScriptRef<OrvexEngine::GUISkin> skin = OrvexEngine::ScriptableObject::CreateInstance<OrvexEngine::GUISkin>();
    OrvexEngine::GUI::set_skin(skin);
    const struct { int cursor, anchor; const char* shown; int shownCursor; } cases[] = {
        {1, 4, "aXef", 2}, {4, 1, "aXef", 2}, {9, 2, "abX", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor << "/" << c.anchor);
        SetText("kept");
        Select(c.cursor, c.anchor);
        editor->DrawField("abcdef"_s);
        EXPECT_EQ(Text(), "kept");
        SetText(c.shown);
        const Rect local(0, 0, 300, 100);
        EXPECT_EQ(editor->cursorPixel, editor->style->GetCursorPixelPosition(local, editor->content, c.shownCursor));
    }
    state.GetClipState().EndOnScreen(state.GetCurrentEvent());
    state.EndOnGUI(nullptr);
    SetManagerPtrInContext(kInputManagerIndex, previous);
}

struct WordLeftCase {
    const char* text;
    int from, to;
};

// Moving a word left from anywhere reaches the text's start, also past a leading run of spaces or
// punctuation and in a text of spaces only.
TEST_F(TextEditorTest, MovingAWordLeftReachesTheStartPastLeadingSpacesAndPunctuation) {
    const WordLeftCase cases[] = {
        {"   ", 3, 0}, {"   ", 1, 0}, {" ab", 1, 0}, {" ab", 3, 1}, {"(ab)", 4, 1}, {"(ab)", 1, 0}, {"", 0, 0},
    };
    for (const WordLeftCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "' from " << c.from);
        SetText(c.text);
        Select(c.from, c.from);
        editor->RunOperation(Op::MoveWordLeft);
        EXPECT_EQ(editor->cursorIndex, c.to);
        EXPECT_EQ(editor->anchorIndex, c.to);
    }
}

TEST_F(TextEditorTest, PickingAWordSelectsItsRunAndSelectingLeftFirstSwapsTheEnds) {
    SetText("hello world");
    Select(7, 7);
    editor->PickWord();
    EXPECT_EQ(editor->anchorIndex, 6);
    EXPECT_EQ(editor->cursorIndex, 11);
    editor->RunOperation(Op::SelectLeft);
    EXPECT_EQ(editor->cursorIndex, 5);
    EXPECT_EQ(editor->anchorIndex, 11);
    // Only the first selection after the pick swaps.
    editor->RunOperation(Op::SelectRight);
    EXPECT_EQ(editor->cursorIndex, 6);

    SetText(kText);
    Select(10, 10);
    editor->PickLine();
    EXPECT_EQ(editor->cursorIndex, 19);
    EXPECT_EQ(editor->anchorIndex, 8);
}

TEST_F(TextEditorTest, DraggingSnapsToWordsAndToLines) {
    Select(9, 9);
    editor->SetDragSnaps(true);
    editor->SetDragUnit(TextEditor::kSnapToWords);
    EXPECT_EQ(editor->dragOrigin, 9);
    editor->DragRangeTo(PointAt(15));
    EXPECT_EQ(editor->cursorIndex, 18);
    EXPECT_EQ(editor->anchorIndex, 8);
    editor->DragRangeTo(PointAt(1));
    EXPECT_EQ(editor->cursorIndex, 0);
    EXPECT_EQ(editor->anchorIndex, 13);

    editor->SetDragUnit(TextEditor::kSnapToLines);
    editor->DragRangeTo(PointAt(20));
    EXPECT_EQ(editor->cursorIndex, 23);
    EXPECT_EQ(editor->anchorIndex, 8);
    editor->DragRangeTo(PointAt(2));
    EXPECT_EQ(editor->cursorIndex, 0);
    EXPECT_EQ(editor->anchorIndex, 7);

    // Without snapping only the cursor follows the pointer.
    editor->SetDragSnaps(false);
    Select(9, 9);
    editor->DragRangeTo(PointAt(15));
    EXPECT_EQ(editor->cursorIndex, 15);
    EXPECT_EQ(editor->anchorIndex, 9);
    EXPECT_TRUE(editor->IsOverRange(PointAt(12)));
    EXPECT_FALSE(editor->IsOverRange(PointAt(2)));
}

// A script may set the cursor anywhere, as far as the lowest or highest index: searches start at the
// text's beginning, and a step stays at the end it was beyond.
TEST_F(TextEditorTest, ACursorOutsideTheTextPicksSelectsAndMovesFromItsNearerEnd) {
    constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    Select(-3, 0);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { editor->PickLine(); }), "");
    EXPECT_EQ(editor->cursorIndex, 8);
    EXPECT_EQ(editor->anchorIndex, 0);
    const struct { Op operation; int cursor, anchor, expectedCursor, expectedAnchor; } cases[] = {
        {Op::SelectParagraphForward, kLowest, 10, 7, 10},
        {Op::MoveWordLeft, kLowest, kLowest, 0, 0},
        {Op::SelectWordLeft, kLowest, 4, 0, 4},
        {Op::MoveLeft, kLowest, kLowest, 0, 0},
        {Op::SelectLeft, kLowest, 4, 0, 4},
        {Op::MoveRight, kHighest, kHighest, 23, 23},
        {Op::SelectRight, kHighest, 4, 23, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "operation " << int(c.operation));
        Select(c.cursor, c.anchor);
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { editor->RunOperation(c.operation); }), "");
        EXPECT_EQ(editor->cursorIndex, c.expectedCursor);
        EXPECT_EQ(editor->anchorIndex, c.expectedAnchor);
    }
}

// A triple click picks a line; dragging up from it keeps that line selected, the last line too.
TEST_F(TextEditorTest, DraggingUpFromAPickedLineKeepsItSelected) {
    const struct { int clicked, lineStart, lineEnd; } cases[] = {{10, 8, 18}, {20, 19, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "clicked at " << c.clicked);
        Select(c.clicked, c.clicked);
        editor->PickLine();
        EXPECT_EQ(editor->anchorIndex, c.lineStart);
        editor->SetDragSnaps(true);
        editor->SetDragUnit(TextEditor::kSnapToLines);
        editor->DragRangeTo(PointAt(2));
        EXPECT_EQ(editor->cursorIndex, 0);
        EXPECT_EQ(editor->anchorIndex, c.lineEnd);
    }
}

TEST_F(TextEditorTest, PlacingTheCursorByPointFollowsTheLaidOutText) {
    editor->PlaceCursorAt(PointAt(12));
    EXPECT_EQ(editor->cursorIndex, 12);
    EXPECT_EQ(editor->anchorIndex, 12);
    // Visual lines of the laid-out text.
    EXPECT_EQ(editor->VisualLineStart(12), 8);
    EXPECT_EQ(editor->VisualLineEnd(12), 18);
    editor->RunOperation(Op::MoveDown);
    EXPECT_GT(editor->cursorIndex, 18);
    editor->RunOperation(Op::MoveUp);
    EXPECT_GE(editor->cursorIndex, 8);
    EXPECT_LE(editor->cursorIndex, 18);
    editor->PlaceDropCursorAt(PointAt(2));
    EXPECT_EQ(editor->dropCursor, 2);
}

// A script shortened the text below the cursor and the anchor: every erase and move works from the
// end of what is left.
TEST_F(TextEditorTest, EditingAfterAScriptShortenedTheTextStartsFromItsEnd) {
    const OperationCase cases[] = {
        {Op::Backspace, 20, 20, 8, 8, true, "one two ", ""},
        {Op::DeleteWordBack, 20, 20, 8, 8, true, "one two ", ""},
        {Op::DeleteLineBack, 20, 20, 0, 0, true, "", ""},
        {Op::Delete, 20, 20, 20, 20, false, nullptr, ""},
        {Op::DeleteWordForward, 20, 20, 20, 20, false, nullptr, ""},
        {Op::Cut, 20, 15, 8, 8, false, nullptr, ""},
        {Op::Paste, 20, 20, 10, 10, true, "one two tX", "X"},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "operation " << int(c.operation) << " at " << c.cursor << "/" << c.anchor);
        SetText("one two t");
        GUIUtility::set_systemCopyBuffer(ScriptString::FromUtf8(c.buffer));
        Select(c.cursor, c.anchor);
        EXPECT_EQ(editor->RunOperation(c.operation), c.changed);
        if (c.text != nullptr) {
            EXPECT_EQ(editor->cursorIndex, c.expectedCursor);
            EXPECT_EQ(editor->anchorIndex, c.expectedAnchor);
        }
        EXPECT_EQ(Text(), c.text != nullptr ? c.text : "one two t");
    }
    // A drop cursor left past the end puts the selection at the end.
    SetText("abcdef");
    Select(1, 3);
    editor->dropCursor = 12;
    editor->MoveRangeToDropCursor();
    EXPECT_EQ(Text(), "adefbc");
}

struct DropCase {
    int cursor, anchor, drop;
    const char* text;
    int expectedCursor, expectedAnchor;
};

TEST_F(TextEditorTest, MovingTheSelectionToTheDropCursorKeepsEveryOtherCharacter) {
    const DropCase cases[] = {
        {1, 3, 5, "adebcf", 5, 5},
        {3, 1, 5, "adebcf", 5, 5},
        {5, 3, 0, "deabcf", 0, 0},
        {3, 5, 1, "adebcf", 1, 1},
        // A drop inside the selection changes nothing.
        {4, 1, 2, "abcdef", 4, 1},
        {1, 4, 3, "abcdef", 1, 4},
        // No drop cursor, or one a script left below the text, is no place to drop at: the one
        // below raised out of the insertion.
        {1, 3, -1, "abcdef", 1, 3},
        {1, 3, -2, "abcdef", 1, 3},
        {1, 3, std::numeric_limits<int>::min(), "abcdef", 1, 3},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor << "/" << c.anchor << " to " << c.drop);
        SetText("abcdef");
        Select(c.cursor, c.anchor);
        editor->dropCursor = c.drop;
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { editor->MoveRangeToDropCursor(); }), "");
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(editor->cursorIndex, c.expectedCursor);
        EXPECT_EQ(editor->anchorIndex, c.expectedAnchor);
    }
}

TEST_F(TextEditorTest, TheKeyTableIgnoresCapsLockAndLeavesUnboundKeysAlone) {
    Select(5, 5);
    const ScriptRef<Event> left = Event::KeyboardEvent("left"_s);
    left->set_modifiers(left->get_modifiers() | 32);
    EXPECT_TRUE(editor->ProcessKeyEvent(left));
    EXPECT_EQ(editor->cursorIndex, 4);
    EXPECT_EQ(left->get_modifiers() & 32, 32);
    EXPECT_TRUE(editor->ProcessKeyEvent(Event::KeyboardEvent("#right"_s)));
    EXPECT_EQ(editor->cursorIndex, 5);
    EXPECT_EQ(editor->anchorIndex, 4);
    EXPECT_FALSE(editor->ProcessKeyEvent(Event::KeyboardEvent("f5"_s)));
    EXPECT_EQ(editor->cursorIndex, 5);

    LogCapture log;
    EXPECT_FALSE(editor->RunOperation(Op::NotImplemented8));
    EXPECT_FALSE(editor->RunOperation(Op(99)));
    EXPECT_EQ(CountLogged(log, "not implemented"), 2);
}

TEST_F(TextEditorTest, FocusSelectsAWholeLineAndTheViewFollowsTheCursor) {
    editor->isMultiLine = false;
    SetText("a single line far too long for the narrow field it sits in");
    editor->fieldRect = Rect(0, 0, 60, 24);
    GetGUIState().SetKeyboardControl(42);
    editor->SyncFocusAndClamp();
    EXPECT_EQ(editor->cursorIndex, 0);
    EXPECT_EQ(editor->anchorIndex, 58);
    editor->RunOperation(Op::MoveTextEnd);
    EXPECT_GT(editor->viewOffset.x, 0.0f);
    editor->RunOperation(Op::MoveTextStart);
    EXPECT_EQ(editor->viewOffset.x, 0.0f);
    editor->RunOperation(Op::MoveTextEnd);
    // Losing the focus scrolls back.
    GetGUIState().SetKeyboardControl(0);
    editor->SyncFocusAndClamp();
    EXPECT_EQ(editor->viewOffset, Vector2(0, 0));

    // A text narrower than the field never scrolls sideways.
    SetText("short");
    editor->fieldRect = Rect(0, 0, 300, 24);
    editor->RunOperation(Op::MoveTextEnd);
    EXPECT_EQ(editor->viewOffset.x, 0.0f);
    // Indices beyond the text are clamped.
    Select(50, -3);
    editor->dropCursor = 40;
    editor->SyncFocusAndClamp();
    EXPECT_EQ(editor->cursorIndex, 5);
    EXPECT_EQ(editor->anchorIndex, 0);
    EXPECT_EQ(editor->dropCursor, 5);
}

}}  // namespace ::ORVEX_FILE_ID
