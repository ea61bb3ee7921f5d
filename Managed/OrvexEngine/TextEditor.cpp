/*
 * Edits the text of one GUI field and keeps its cursor, anchor, drop cursor and scroll offset in
 * step. A key press enters ProcessKeyEvent, is looked up in a key table shared by all editors, and
 * RunOperation sends it to a move, select or erase method. The range lies between cursorIndex and
 * anchorIndex in either order, so methods take their min and max, and equal indices mean an empty
 * range. Scripts may set the indices to anything, so the erase and replace methods clamp them
 * first. Pixel positions come from the style, and UpdateView scrolls the cursor into sight.
 */
#include "Managed/OrvexEngine/TextEditor.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/TouchScreenKeyboard.h"
#include "Platform/ScriptRuntime/ClassLibrary/Char.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;
using Op = TextEditor::TextEditOp;
namespace String = System::String;

// Character classes are compared for equality and nothing else, so their numbers carry no order.
constexpr int32_t kWordClass = 0, kOtherClass = 1, kWhiteSpaceClass = 3;
// Bits of an event's modifier mask: shift is tested in ShiftHeld, and caps lock is masked out
// before a key lookup.
constexpr int32_t kShift = 1, kCapsLock = 32;
constexpr char16_t kLineBreak = u'\n';

// The apostrophe counts as a word character, so "don't" is one run, while "foo-bar" splits into
// three: word, other, word.
int32_t CharClassOf(char16_t c) {
    if (System::Char::IsWhiteSpace(c)) return kWhiteSpaceClass;
    if (System::Char::IsLetterOrDigit(c) || c == u'\'') return kWordClass;
    return kOtherClass;
}

bool IsWordChar(char16_t c) { return CharClassOf(c) == kWordClass; }

// One step from an index a script may have set anywhere: no wrap at the ends of the integers.
int32_t Stepped(int32_t index, int32_t by) {
    // The sum is formed in 64 bits, so 2147483647 + 1 exists before the clamp brings it back to
    // 2147483647.
    return int32_t(std::clamp<int64_t>(int64_t(index) + by, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A key in the notation Event::KeyboardEvent parses, where # stands for shift, ^ for control and %
// for command, with the operation it starts.
struct KeyBinding {
    const char* key;
    Op operation;
};

// Arrows, shifted arrows, delete and backspace.
constexpr KeyBinding kEveryPlatformKeys[] = {
    {"left", Op::MoveLeft}, {"right", Op::MoveRight}, {"up", Op::MoveUp}, {"down", Op::MoveDown},
    {"#left", Op::SelectLeft}, {"#right", Op::SelectRight}, {"#up", Op::SelectUp}, {"#down", Op::SelectDown},
    {"delete", Op::Delete}, {"backspace", Op::Backspace}, {"#backspace", Op::Backspace},
};

// Desktop players with the command key.
constexpr KeyBinding kCommandKeyPlatformKeys[] = {
    {"%left", Op::MoveGraphicalLineStart}, {"%right", Op::MoveGraphicalLineEnd}, {"&left", Op::MoveWordLeft},
    {"&right", Op::MoveWordRight}, {"&up", Op::MoveParagraphBackward}, {"&down", Op::MoveParagraphForward},
    {"^left", Op::MoveGraphicalLineStart}, {"^right", Op::MoveGraphicalLineEnd}, {"%up", Op::MoveTextStart},
    {"%down", Op::MoveTextEnd}, {"#home", Op::SelectTextStart}, {"#end", Op::SelectTextEnd},
    {"#%left", Op::ExpandSelectGraphicalLineStart}, {"#%right", Op::ExpandSelectGraphicalLineEnd},
    {"#&up", Op::SelectParagraphBackward}, {"#&down", Op::SelectParagraphForward}, {"#&left", Op::SelectWordLeft},
    {"#&right", Op::SelectWordRight}, {"#^up", Op::SelectParagraphBackward}, {"#^down", Op::SelectParagraphForward},
    {"#^left", Op::ExpandSelectGraphicalLineStart}, {"#^right", Op::ExpandSelectGraphicalLineEnd},
    {"#%up", Op::SelectTextStart}, {"#%down", Op::SelectTextEnd}, {"%a", Op::SelectAll}, {"%x", Op::Cut},
    {"%c", Op::Copy}, {"%v", Op::Paste}, {"^d", Op::Delete}, {"^h", Op::Backspace}, {"^b", Op::MoveLeft},
    {"^f", Op::MoveRight}, {"^a", Op::MoveLineStart}, {"^e", Op::MoveLineEnd}, {"&delete", Op::DeleteWordForward},
    {"&backspace", Op::DeleteWordBack}, {"%backspace", Op::DeleteLineBack},
};

// Every other platform, with the control key.
constexpr KeyBinding kControlKeyPlatformKeys[] = {
    {"home", Op::MoveGraphicalLineStart}, {"end", Op::MoveGraphicalLineEnd}, {"^left", Op::MoveWordLeft},
    {"^right", Op::MoveWordRight}, {"^up", Op::MoveParagraphBackward}, {"^down", Op::MoveParagraphForward},
    {"&left", Op::MoveToEndOfPreviousWord}, {"&right", Op::MoveToStartOfNextWord}, {"&up", Op::MoveParagraphBackward},
    {"&down", Op::MoveParagraphForward}, {"#^left", Op::SelectToEndOfPreviousWord},
    {"#^right", Op::SelectToStartOfNextWord}, {"#^up", Op::SelectParagraphBackward},
    {"#^down", Op::SelectParagraphForward}, {"#home", Op::SelectGraphicalLineStart}, {"#end", Op::SelectGraphicalLineEnd},
    {"^delete", Op::DeleteWordForward}, {"^backspace", Op::DeleteWordBack}, {"%backspace", Op::DeleteLineBack},
    {"^a", Op::SelectAll}, {"^x", Op::Cut}, {"^c", Op::Copy}, {"^v", Op::Paste}, {"#delete", Op::Cut},
    {"^insert", Op::Copy}, {"#insert", Op::Paste},
};

// Decides which of the two platform tables BuildKeyTable adds to the common one. Codes not listed
// here get the control key bindings.
bool UsesCommandKey(PlatformCode platform) {
    const int32_t code = int32_t(platform);
    return code == 0 || code == 1 || code == 3 || code == 4;
}

// Logs the number and not a name, as the codes that arrive here are those without a case in
// RunOperation.
void LogNotImplemented(Op operation) {
    Debug::Log(ScriptString::FromUtf8("Text editing operation not implemented: " + std::to_string(int32_t(operation))));
}

// Outside event handling there may be no current event; that counts as shift not held.
bool ShiftHeld() {
    const ScriptRef<Event> current = Event::get_current();
    return current && (current->get_modifiers() & kShift) != 0;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

// An editor starts with content of its own, so Text() can read it at once. A dropCursor of -1
// means there is none, the value DrawField tests before drawing it.
void TextEditor::ctor() {
    content = New<GUIContent>();
    style = GUIStyle::get_none();
    viewOffset = Vector2(0.0f, 0.0f);
    dropCursor = -1;
}

// Null content text is read as the empty string, so Length and the searches need no null check of
// their own.
TextEditor::Str TextEditor::Text() {
    const Str text = content->get_text();
    return text ? text : Str(""_s);
}
void TextEditor::SetText(const Str& text) { content->set_text(text); }
int32_t TextEditor::Length() { return Text()->GetLength(); }
// No bounds check: callers test the index against Length() first.
char16_t TextEditor::CharAt(int32_t index) { return Text()->GetChars()[index]; }

// Removes the half-open span from start up to but not including end; 2 and 5 remove three
// characters.
void TextEditor::RemoveText(int32_t start, int32_t end) { SetText(System::String::Remove(Text(), start, end - start)); }

// Returns -1 both when no break is found and when start lies outside the text. Callers add 1, so
// either case becomes index 0, the start of the first line.
int32_t TextEditor::LastBreakAtOrBefore(int32_t start) {
    if (start < 0 || start >= Length()) return -1;
    return System::String::LastIndexOf(Text(), ORVEX_FILE_ID::kLineBreak, start);
}
// A script may leave the cursor before the text: the search then starts at its beginning.
int32_t TextEditor::NextBreakFrom(int32_t start) {
    return System::String::IndexOf(Text(), ORVEX_FILE_ID::kLineBreak, std::max(start, 0));
}

// Measures against fieldRect, the same rectangle IndexAtField uses, so a point taken from here can
// be shifted and turned back into an index. UpdateView leaves cursorPixel relative to a rectangle
// at the origin, which is why the vertical moves call this first.
void TextEditor::RefreshPixels() {
    cursorPixel = style->GetCursorPixelPosition(fieldRect, content, cursorIndex);
    anchorPixel = style->GetCursorPixelPosition(fieldRect, content, anchorIndex);
}
int32_t TextEditor::IndexAtField(Vector2 point) { return style->GetCursorStringIndex(fieldRect, content, point); }
// The style knows nothing of scrolling at this point, so the offset is added to turn a point on
// screen into one in the whole text.
int32_t TextEditor::IndexAtScrolledPoint(Vector2 point) { return IndexAtField(point + viewOffset); }

// A multi-line field starts with the cursor at the beginning; a single-line one has its whole text
// selected, so typing replaces it.
void TextEditor::FocusGained() {
    if (isMultiLine) SetBoth(0);
    else SelectWhole();
    focusHeld = true;
}
void TextEditor::FocusLost() {
    focusHeld = false;
    viewOffset = Vector2(0.0f, 0.0f);
}

// Loss is handled before gain, and focusHeld makes each run once per change of focus. Clamping
// comes last, because the text may have become shorter since the indices were set.
void TextEditor::SyncFocusAndClamp() {
    const int32_t focused = GUIUtility::get_keyboardControl();
    if (focusHeld && focused != fieldControlID) FocusLost();
    if (!focusHeld && focused == fieldControlID) FocusGained();
    ClampToText();
}

// Brings both indices into 0 to Length(), both ends allowed, since the cursor may stand after the
// last character. The drop cursor is limited at the top only, which leaves -1 as the sign for
// none.
void TextEditor::ClampToText() {
    const int32_t length = Length();
    cursorIndex = std::clamp(cursorIndex, 0, length);
    anchorIndex = std::clamp(anchorIndex, 0, length);
    if (dropCursor > length) dropCursor = length;
}

// Keeps one state: a second call replaces the first. Holding the reference is enough, because
// script strings do not change in place.
void TextEditor::StoreUndo() {
    undoText = content->get_text();
    undoCursor = cursorIndex;
    undoAnchor = anchorIndex;
}
// The text goes back before the view is updated, as the stored indices belong to that text and are
// measured against it.
void TextEditor::RestoreUndo() {
    SetText(undoText);
    cursorIndex = undoCursor;
    anchorIndex = undoAnchor;
    UpdateView();
}

// The flag is set by ReplaceRange, which updates the view itself and asks for one more update
// here.
void TextEditor::UpdateViewIfStale() {
    if (!viewStale) return;
    UpdateView();
    viewStale = false;
}

// Changes the offset just enough to show the cursor, and resets an axis to 0 when the content fits
// in it. The cursor is measured in a rectangle at the origin, so that it can be compared with the
// offset without the field's own position.
void TextEditor::UpdateView() {
    const Rect local(0.0f, 0.0f, fieldRect.width, fieldRect.height);
    cursorPixel = style->GetCursorPixelPosition(local, content, cursorIndex);
    const ScriptRef<RectOffset> padding = style->get_padding();
    const Rect view = padding->Remove(fieldRect);
    const Vector2 contentSize(style->CalcSize(content).x, style->CalcHeight(content, fieldRect.width));
    const float left = float(padding->get_left()), top = float(padding->get_top()), bottom = float(padding->get_bottom());
    if (contentSize.x < fieldRect.width) {
        viewOffset.x = 0.0f;
    } else {
        // The extra pixel leaves room for the cursor itself. With a view 100 wide, offset 0 and
        // the cursor at 150, 100 < 151 holds and the offset becomes 50.
        if (viewOffset.x + view.width < cursorPixel.x + 1.0f) viewOffset.x = cursorPixel.x - view.width;
        if (cursorPixel.x < viewOffset.x + left) viewOffset.x = cursorPixel.x - left;
    }
    if (contentSize.y < view.height) {
        viewOffset.y = 0.0f;
    } else {
        const float lineHeight = style->get_lineHeight();
        // Vertically the whole line has to fit, so the line height is added to the cursor's top
        // before the comparison.
        if (viewOffset.y + view.height + top < cursorPixel.y + lineHeight) viewOffset.y = cursorPixel.y - view.height - top + lineHeight;
        if (cursorPixel.y < viewOffset.y + top) viewOffset.y = cursorPixel.y - top;
    }
    // After text was removed the offset may point past the end; this pulls it back so the last
    // lines fill the view.
    if (viewOffset.y > 0.0f && contentSize.y - viewOffset.y < view.height) viewOffset.y = contentSize.y - view.height - top - bottom;
    // Needed after the line above, which can go below zero: content 100, view 95 and padding 5 + 5
    // give -5.
    if (viewOffset.y < 0.0f) viewOffset.y = 0.0f;
}

// Draws the given text by putting it into content for the duration of the call, then restores the
// content text, the style's content offset and its clip offset. The style may be shared with other
// controls, so an early return between the changes and the restoring lines would leak this field's
// scrolling into them.
void TextEditor::DrawField(const Str& text) {
    const Str saved = content->get_text();
    const Str composition = Input::get_compositionString();
    const int32_t compositionLength = composition ? composition->GetLength() : 0;
    int32_t drawIndex = cursorIndex;
    if (compositionLength > 0) {
        // The composition stands in for the selection, whichever end the cursor is at, inside the drawn text.
        const int32_t length = text->GetLength();
        const int32_t start = std::clamp(std::min(cursorIndex, anchorIndex), 0, length);
        const int32_t end = std::clamp(std::max(cursorIndex, anchorIndex), 0, length);
        // With text "abcd", a range from 1 to 3 and the composition "xy", the drawn text is "axyd"
        // and drawIndex is 1 + 2 = 3.
        SetText(System::String::Concat(System::String::Substring(text, 0, start), composition,
                                       System::String::Substring(text, end)));
        drawIndex = start + compositionLength;
    } else {
        SetText(text);
    }
    cursorPixel = style->GetCursorPixelPosition(Rect(0.0f, 0.0f, fieldRect.width, fieldRect.height), content, drawIndex);
    const Vector2 contentOffset = style->get_contentOffset();
    style->set_contentOffset(contentOffset - viewOffset);
    style->set_Internal_clipOffset(viewOffset);
    // Tells the input system where to show its composition window: one line below the cursor, in
    // the field's position and corrected for scrolling.
    Input::set_compositionCursorPos(cursorPixel + Vector2(fieldRect.x, fieldRect.y + style->get_lineHeight()) - viewOffset);
    if (compositionLength > 0)
        style->DrawWithTextSelection(fieldRect, content, fieldControlID, drawIndex - compositionLength, drawIndex,
                                     true);
    else
        style->DrawWithTextSelection(fieldRect, content, fieldControlID, cursorIndex, anchorIndex);
    // Drawn while the shifted offsets are still in force, so the drop cursor scrolls with the
    // text.
    if (dropCursor != -1) style->DrawCursor(fieldRect, content, fieldControlID, dropCursor);
    style->set_contentOffset(contentOffset);
    style->set_Internal_clipOffset(Vector2(0.0f, 0.0f));
    SetText(saved);
}

// Returns whether the key is bound, not whether the text changed; the result of RunOperation is
// dropped. A caller that gets false can treat the event as typed text.
bool TextEditor::ProcessKeyEvent(const ScriptRef<Event>& event) {
    if (!s_KeyTable) BuildKeyTable();
    const int32_t modifiers = event->get_modifiers();
    // The event itself is the lookup key, so a caps lock bit would keep it from matching a
    // binding. The full modifiers are put back after the operation, as others still read the
    // event.
    event->set_modifiers(modifiers & ~ORVEX_FILE_ID::kCapsLock);
    TextEditOp operation{};
    const bool bound = s_KeyTable->TryGetValue(event, operation);
    if (bound) RunOperation(operation);
    event->set_modifiers(modifiers);
    if (bound) UpdateView();
    return bound;
}

// Static, so a binding applies to all editors. Binding a key again replaces its operation.
void TextEditor::BindKey(const Str& keyDescription, TextEditOp operation) {
    if (!s_KeyTable) s_KeyTable = New<KeyTable>();
    s_KeyTable->set_Item(Event::KeyboardEvent(keyDescription), operation);
}

void TextEditor::BuildKeyTable() {
    using namespace ORVEX_FILE_ID;
    // The table is created before the first BindKey, which then adds to it.
    s_KeyTable = New<KeyTable>();
    auto bind = [](const auto& bindings) {
        for (const KeyBinding& binding : bindings) BindKey(ScriptString::FromUtf8(binding.key), binding.operation);
    };
    bind(kEveryPlatformKeys);
    if (UsesCommandKey(Application::get_platform())) bind(kCommandKeyPlatformKeys);
    else bind(kControlKeyPlatformKeys);
}

// True means an erase, cut or paste reported a change to the text. Moves, selections, copying and
// unknown codes return false, so a caller can use the result to mark the field as edited.
bool TextEditor::RunOperation(TextEditOp operation) {
    switch (operation) {
        case TextEditOp::MoveLeft: MoveLeft(); break;
        case TextEditOp::MoveRight: MoveRight(); break;
        case TextEditOp::MoveUp: MoveUp(); break;
        case TextEditOp::MoveDown: MoveDown(); break;
        case TextEditOp::MoveLineStart: MoveLineStart(); break;
        case TextEditOp::MoveLineEnd: MoveLineEnd(); break;
        case TextEditOp::MoveTextStart: MoveTextStart(); break;
        case TextEditOp::MoveTextEnd: MoveTextEnd(); break;
        case TextEditOp::MoveGraphicalLineStart: MoveGraphicalLineStart(); break;
        case TextEditOp::MoveGraphicalLineEnd: MoveGraphicalLineEnd(); break;
        case TextEditOp::MoveWordLeft: MoveWordLeft(); break;
        case TextEditOp::MoveWordRight: MoveWordRight(); break;
        case TextEditOp::MoveParagraphForward: MoveParagraphForward(); break;
        case TextEditOp::MoveParagraphBackward: MoveParagraphBackward(); break;
        case TextEditOp::MoveToStartOfNextWord: MoveToStartOfNextWord(); break;
        case TextEditOp::MoveToEndOfPreviousWord: MoveToEndOfPreviousWord(); break;
        case TextEditOp::SelectLeft: SelectLeft(); break;
        case TextEditOp::SelectRight: SelectRight(); break;
        case TextEditOp::SelectUp: SelectUp(); break;
        case TextEditOp::SelectDown: SelectDown(); break;
        case TextEditOp::SelectTextStart: SelectTextStart(); break;
        case TextEditOp::SelectTextEnd: SelectTextEnd(); break;
        case TextEditOp::ExpandSelectGraphicalLineStart: ExpandSelectGraphicalLineStart(); break;
        case TextEditOp::ExpandSelectGraphicalLineEnd: ExpandSelectGraphicalLineEnd(); break;
        case TextEditOp::SelectGraphicalLineStart: SelectGraphicalLineStart(); break;
        case TextEditOp::SelectGraphicalLineEnd: SelectGraphicalLineEnd(); break;
        case TextEditOp::SelectWordLeft: SelectWordLeft(); break;
        case TextEditOp::SelectWordRight: SelectWordRight(); break;
        case TextEditOp::SelectToEndOfPreviousWord: SelectToEndOfPreviousWord(); break;
        case TextEditOp::SelectToStartOfNextWord: SelectToStartOfNextWord(); break;
        case TextEditOp::SelectParagraphBackward: SelectParagraphBackward(); break;
        case TextEditOp::SelectParagraphForward: SelectParagraphForward(); break;
        case TextEditOp::Delete: return EraseNext();
        case TextEditOp::Backspace: return ErasePrevious();
        case TextEditOp::DeleteWordBack: return EraseWordBefore();
        case TextEditOp::DeleteWordForward: return EraseWordAfter();
        case TextEditOp::DeleteLineBack: return EraseLineBefore();
        case TextEditOp::Cut: return CutRange();
        case TextEditOp::Copy: CopyRange(); break;
        case TextEditOp::Paste: return PasteBuffer();
        case TextEditOp::SelectAll: SelectWhole(); break;
        case TextEditOp::SelectNone: SelectNone(); break;
        default: ORVEX_FILE_ID::LogNotImplemented(operation); break;
    }
    return false;
}

// Clamps first, as Substring needs both ends inside the text. It works whichever end the cursor is
// at.
TextEditor::Str TextEditor::RangeText() {
    ClampToText();
    if (cursorIndex == anchorIndex) return ""_s;
    const int32_t start = std::min(cursorIndex, anchorIndex);
    return System::String::Substring(Text(), start, std::max(cursorIndex, anchorIndex) - start);
}

bool TextEditor::BufferHasText() { return !System::String::IsNullOrEmpty(GUIUtility::get_systemCopyBuffer()); }

// Both ends are excluded: for a range from 2 to 5 the indices 3 and 4 count. An empty range
// contains nothing.
bool TextEditor::IsOverRange(Vector2 point) {
    const int32_t i = IndexAtScrolledPoint(point);
    return std::min(cursorIndex, anchorIndex) < i && i < std::max(cursorIndex, anchorIndex);
}

// Returns false and leaves the text alone when the range is empty. Otherwise both indices end at
// the start of the gap. The view is not updated here; that is left to the caller.
bool TextEditor::EraseRange() {
    ClampToText();
    if (cursorIndex == anchorIndex) return false;
    const int32_t start = std::min(cursorIndex, anchorIndex);
    RemoveText(start, std::max(cursorIndex, anchorIndex));
    SetBoth(start);
    ClearDropCursor();
    return true;
}

// Also serves as plain insertion, since an empty range erases nothing. EraseRange has clamped
// cursorIndex by the time it is used for Insert. Replacing 1 to 3 of "abcd" with "X" gives "ad",
// then "aXd", with the cursor at 2.
void TextEditor::ReplaceRange(const Str& replacement) {
    EraseRange();
    SetText(System::String::Insert(Text(), cursorIndex, replacement));
    SetBoth(cursorIndex + replacement->GetLength());
    ClearDropCursor();
    UpdateView();
    viewStale = true;
}

// Inserts one UTF-16 unit, so a character outside the basic plane takes two calls.
void TextEditor::TypeChar(char16_t c) { ReplaceRange(ScriptString::FromUtf16(&c, 1)); }

// A range is erased in place of the next character. The cursor stays where it is, because the text
// after it moves up.
bool TextEditor::EraseNext() {
    ClampToText();
    if (HasRange()) return EraseRange();
    if (cursorIndex >= Length()) return false;
    // Both halves of a surrogate pair go together; removing one would leave half a character. The
    // length test comes first to keep the second CharAt inside the text.
    const bool pair = cursorIndex + 1 < Length() && System::Char::IsSurrogatePair(CharAt(cursorIndex), CharAt(cursorIndex + 1));
    RemoveText(cursorIndex, cursorIndex + (pair ? 2 : 1));
    return true;
}

bool TextEditor::ErasePrevious() {
    ClampToText();
    if (HasRange()) return EraseRange();
    if (cursorIndex <= 0) return false;
    // Looks at the two units before the cursor, which needs an index of at least 2.
    const bool pair = cursorIndex >= 2 && System::Char::IsSurrogatePair(CharAt(cursorIndex - 2), CharAt(cursorIndex - 1));
    const int32_t start = cursorIndex - (pair ? 2 : 1);
    RemoveText(start, cursorIndex);
    SetBoth(start);
    ClearDropCursor();
    return true;
}

// Despite its name PrevWordEnd gives the start of the run before the cursor, so in "foo bar" with
// the cursor at 7 the span from 4 to 7 is removed.
bool TextEditor::EraseWordBefore() {
    ClampToText();
    if (HasRange()) return EraseRange();
    const int32_t end = PrevWordEnd(cursorIndex);
    if (end == cursorIndex) return false;
    RemoveText(end, cursorIndex);
    SetBoth(end);
    return true;
}

// Removes up to the start of the next word, spaces included: from 0 in "foo bar" the span 0 to 4
// goes and "bar" is left.
bool TextEditor::EraseWordAfter() {
    ClampToText();
    if (HasRange()) return EraseRange();
    const int32_t start = NextWordStart(cursorIndex);
    if (start <= cursorIndex) return false;
    RemoveText(cursorIndex, start);
    return true;
}

bool TextEditor::EraseLineBefore() {
    ClampToText();
    if (HasRange()) return EraseRange();
    // The search starts before the cursor, so a cursor right after a break finds that break,
    // lineStart equals cursorIndex and nothing is erased. In "ab\ncd" at 5 the line starts at 3.
    const int32_t lineStart = LastBreakAtOrBefore(cursorIndex - 1) + 1;
    if (lineStart == cursorIndex) return false;
    RemoveText(lineStart, cursorIndex);
    SetBoth(lineStart);
    return true;
}

// A masked field refuses, so its text neither reaches the copy buffer nor is lost. The copy has to
// come before the erase, which empties the range.
bool TextEditor::CutRange() {
    if (isMasked) return false;
    CopyRange();
    return EraseRange();
}

// With an empty range the system buffer keeps what it held.
void TextEditor::CopyRange() {
    if (!HasRange() || isMasked) return;
    GUIUtility::set_systemCopyBuffer(RangeText());
}

// An empty buffer leaves even a selected range in place, where ReplaceRange would have erased it.
bool TextEditor::PasteBuffer() {
    const Str buffer = GUIUtility::get_systemCopyBuffer();
    if (System::String::IsNullOrEmpty(buffer)) return false;
    ReplaceRange(buffer);
    return true;
}

// Inserts the copy first and erases the original afterwards, so one set of indices serves both
// steps. With "abcdef", range 0 to 2 and drop at 4, the text becomes "abcdabef" and then "cdabef".
void TextEditor::MoveRangeToDropCursor() {
    // A drop cursor a script left below the text is no place to drop at, as none is.
    if (dropCursor < 0) return;
    ClampToText();
    // Kept in a local because EraseRange clears the drop cursor.
    const int32_t p = dropCursor;
    const Str moved = RangeText();
    const int32_t start = std::min(cursorIndex, anchorIndex), end = std::max(cursorIndex, anchorIndex);
    // Moving text into itself would erase text that was never selected.
    if (start < p && p < end) return;
    SetText(System::String::Insert(Text(), p, moved));
    // An insertion at or before the range pushes the original to the right, so its indices follow
    // by the inserted length. Without this the wrong characters would be erased.
    if (p <= start) {
        cursorIndex += moved->GetLength();
        anchorIndex += moved->GetLength();
    }
    EraseRange();
    SetBoth(p);
    ClearDropCursor();
    UpdateView();
}

void TextEditor::SelectWhole() {
    cursorIndex = 0;
    anchorIndex = Length();
    ClearDropCursor();
}
// Empties the range at the cursor without touching the view, unlike SelectNone.
void TextEditor::CollapseRange() {
    anchorIndex = cursorIndex;
    ClearDropCursor();
}
// Remembers the cursor as the fixed point that DragRangeTo measures a snapping drag from, so the
// cursor has to be placed before this call.
void TextEditor::SetDragSnaps(bool snaps) {
    dragSnaps = snaps;
    dragOrigin = cursorIndex;
}

// Without shift both indices go to the point. With shift cursorIndex keeps its place and the
// anchor end goes there, which spans a range. Focus is synchronised afterwards and may itself
// reset the indices.
void TextEditor::PlaceCursorAt(Vector2 point) {
    anchorIndex = IndexAtScrolledPoint(point);
    if (!ORVEX_FILE_ID::ShiftHeld()) cursorIndex = anchorIndex;
    SyncFocusAndClamp();
    UpdateView();
}

void TextEditor::PlaceDropCursorAt(Vector2 point) {
    dropCursor = IndexAtScrolledPoint(point);
    SyncFocusAndClamp();
    UpdateView();
}

// Moves only the cursor in a plain drag. In a snapping drag both ends are set anew each time from
// the point and dragOrigin, so the unit first picked stays in the range when the drag crosses to
// its other side.
void TextEditor::DragRangeTo(Vector2 point) {
    int32_t i = IndexAtScrolledPoint(point);
    const int32_t length = Length();
    if (!dragSnaps) {
        cursorIndex = i;
    } else if (dragUnit == kSnapToWords) {
        if (i < dragOrigin) {
            // Dragging backwards: the cursor takes the left edge of the run under the point, and
            // the anchor the right edge of the run at the origin.
            cursorIndex = ClassRunEdge(i, -1);
            anchorIndex = ClassRunEdge(dragOrigin, 1);
        } else {
            if (i >= length) i = length - 1;
            cursorIndex = ClassRunEdge(i, 1);
            anchorIndex = ClassRunEdge(dragOrigin - 1, -1);
        }
    } else if (i < dragOrigin) {
        cursorIndex = i <= 0 ? 0 : LastBreakAtOrBefore(i - 2) + 1;
        // A line picked at the end of the text has no break of its own after it.
        anchorIndex = dragOrigin >= length ? length : LastBreakAtOrBefore(dragOrigin);
    } else {
        // At the end of the text there is nothing to search, and i + 1 would lie beyond what
        // IndexOf accepts.
        const int32_t next = i >= length ? -1 : NextBreakFrom(i + 1);
        cursorIndex = next == -1 ? length : next + 1;
        // After a line was picked, dragOrigin - 1 is that line's own break, so the search starts
        // one before it. In "ab\ncd\nef" with origin 6 it starts at 4, finds the break at 2 and
        // gives 3.
        anchorIndex = LastBreakAtOrBefore(dragOrigin - 2) + 1;
    }
    UpdateView();
}

// Spreads both ends over the run of one character class at the cursor: in "foo bar" at 5 the
// anchor goes to 4 and the cursor to 7. At the end of the text the last character decides, and
// empty text leaves an empty range.
void TextEditor::PickWord() {
    ClearDropCursor();
    anchorIndex = cursorIndex;
    const int32_t length = Length();
    if (length == 0) return;
    cursorIndex = ClassRunEdge(std::min(cursorIndex, length - 1), 1);
    anchorIndex = ClassRunEdge(std::min(anchorIndex, length - 1), -1);
    // Tells the next SelectLeft or SelectRight that the direction of this range is still open.
    wordPicked = true;
    UpdateView();
}

// Takes the line with its trailing break. In "ab\ncd\nef" at 4 the anchor goes to 3 and the cursor
// to 6; the last line ends at the end of the text.
void TextEditor::PickLine() {
    ClearDropCursor();
    if (cursorIndex < Length()) {
        const int32_t next = NextBreakFrom(cursorIndex);
        cursorIndex = next == -1 ? Length() : next + 1;
    }
    if (anchorIndex != 0) anchorIndex = LastBreakAtOrBefore(anchorIndex - 1) + 1;
    UpdateView();
}

// A range collapses to its left end without a further step; a bare cursor moves one index and
// stops at 0.
void TextEditor::MoveLeft() {
    if (HasRange()) SetBoth(std::min(cursorIndex, anchorIndex));
    else SetBoth(std::max(ORVEX_FILE_ID::Stepped(cursorIndex, -1), 0));
    ClearDropCursor();
    UpdateView();
}

void TextEditor::MoveRight() {
    if (HasRange()) {
        SetBoth(std::max(cursorIndex, anchorIndex));
    } else {
        cursorIndex = ORVEX_FILE_ID::Stepped(cursorIndex, 1);
        // Limits the step to the end of the text. The anchor is copied afterwards, so it gets the
        // clamped value.
        SyncFocusAndClamp();
        anchorIndex = cursorIndex;
    }
    ClearDropCursor();
    UpdateView();
}

void TextEditor::MoveUp() {
    SetBoth(std::max(cursorIndex, anchorIndex));
    RefreshPixels();
    // One pixel above the cursor's top lies in the line above, so the hit test finds the index
    // there at about the same x.
    cursorPixel.y -= 1.0f;
    SetBoth(IndexAtField(cursorPixel));
    if (cursorIndex <= 0) ClearDropCursor();
    UpdateView();
}

void TextEditor::MoveDown() {
    SetBoth(std::min(cursorIndex, anchorIndex));
    RefreshPixels();
    // The cursor's top plus a line height is the next line's top, and the few extra pixels put the
    // point inside that line. With a line height of 16 a cursor at 0 gives 21, within 16 to 32.
    cursorPixel.y += style->get_lineHeight() + 5.0f;
    SetBoth(IndexAtField(cursorPixel));
    if (cursorIndex == Length()) ClearDropCursor();
    UpdateView();
}

void TextEditor::MoveLineStart() {
    // Stopping at a line break leaves the view as it is.
    const int32_t lineStart = LastBreakAtOrBefore(std::min(cursorIndex, anchorIndex) - 1) + 1;
    SetBoth(lineStart);
    if (lineStart == 0) UpdateView();
}

// Stops in front of the break, so the cursor stays on its line. The length test keeps the search
// from starting at or past the end.
void TextEditor::MoveLineEnd() {
    const int32_t from = std::max(cursorIndex, anchorIndex);
    const int32_t lineBreak = from < Length() ? NextBreakFrom(from) : -1;
    if (lineBreak != -1) {
        SetBoth(lineBreak);
        return;
    }
    SetBoth(Length());
    UpdateView();
}

void TextEditor::MoveTextStart() {
    SetBoth(0);
    UpdateView();
}
void TextEditor::MoveTextEnd() {
    SetBoth(Length());
    UpdateView();
}
// Works on lines as the style lays them out, so a wrapped line has several starts, where
// MoveLineStart looks for break characters.
void TextEditor::MoveGraphicalLineStart() {
    SetBoth(VisualLineStart(std::min(cursorIndex, anchorIndex)));
    UpdateView();
}
void TextEditor::MoveGraphicalLineEnd() {
    SetBoth(VisualLineEnd(std::max(cursorIndex, anchorIndex)));
    UpdateView();
}
void TextEditor::MoveWordLeft() {
    SetBoth(PrevWordBoundary(std::min(cursorIndex, anchorIndex)));
    UpdateView();
}
void TextEditor::MoveWordRight() {
    SetBoth(NextWordBoundary(std::max(cursorIndex, anchorIndex)));
    ClearDropCursor();
    UpdateView();
}

void TextEditor::MoveParagraphForward() {
    cursorIndex = std::max(cursorIndex, anchorIndex);
    if (cursorIndex < Length()) {
        // Searching from one further on lets a cursor that already stands on a break go to the
        // next one. In "ab\ncd\nef" it goes from 2 to 5.
        const int32_t next = NextBreakFrom(cursorIndex + 1);
        SetBoth(next == -1 ? Length() : next);
    }
    UpdateView();
}

void TextEditor::MoveParagraphBackward() {
    cursorIndex = std::min(cursorIndex, anchorIndex);
    // Skips the break right before the cursor, so that from the start of a line it reaches the
    // start of the line above: in "ab\ncd" from 3 to 0.
    SetBoth(cursorIndex >= 2 ? LastBreakAtOrBefore(cursorIndex - 2) + 1 : 0);
    UpdateView();
}

void TextEditor::MoveToStartOfNextWord() {
    ClearDropCursor();
    // As with the arrow keys, a range is first collapsed to its right end and no word is skipped.
    if (HasRange()) {
        MoveRight();
        return;
    }
    SetBoth(NextWordStart(cursorIndex));
    UpdateView();
}

void TextEditor::MoveToEndOfPreviousWord() {
    ClearDropCursor();
    if (HasRange()) {
        MoveLeft();
        return;
    }
    SetBoth(PrevWordEnd(cursorIndex));
    UpdateView();
}

void TextEditor::SelectLeft() {
    // After PickWord the cursor is at the right end; swapping lets the range grow to the left in
    // place of shrinking. With a word at 4 to 7 the cursor becomes 4, then 3, and the anchor 7.
    // The flag is cleared, so later steps move the same end.
    if (wordPicked && cursorIndex > anchorIndex) std::swap(cursorIndex, anchorIndex);
    wordPicked = false;
    cursorIndex = std::max(ORVEX_FILE_ID::Stepped(cursorIndex, -1), 0);
    UpdateView();
}

void TextEditor::SelectRight() {
    if (wordPicked && cursorIndex < anchorIndex) std::swap(cursorIndex, anchorIndex);
    wordPicked = false;
    cursorIndex = std::min(ORVEX_FILE_ID::Stepped(cursorIndex, 1), Length());
    UpdateView();
}

// Same pixel step as MoveUp, but the anchor stays, so the range grows or shrinks by a line.
void TextEditor::SelectUp() {
    RefreshPixels();
    cursorPixel.y -= 1.0f;
    cursorIndex = IndexAtField(cursorPixel);
    UpdateView();
}

void TextEditor::SelectDown() {
    RefreshPixels();
    cursorPixel.y += style->get_lineHeight() + 5.0f;
    cursorIndex = IndexAtField(cursorPixel);
    UpdateView();
}

void TextEditor::SelectTextStart() {
    cursorIndex = 0;
    UpdateView();
}
void TextEditor::SelectTextEnd() {
    cursorIndex = Length();
    UpdateView();
}

void TextEditor::ExpandSelectGraphicalLineStart() {
    ClearDropCursor();
    if (cursorIndex < anchorIndex) {
        cursorIndex = VisualLineStart(cursorIndex);
    } else {
        // The cursor is the later end here, so the line start is taken from the anchor and the old
        // cursor becomes the anchor. Anchor 5 and cursor 8 on a line starting at 0 become cursor 0
        // and anchor 8, and nothing selected is lost.
        const int32_t oldCursor = cursorIndex;
        cursorIndex = VisualLineStart(anchorIndex);
        anchorIndex = oldCursor;
    }
    UpdateView();
}

void TextEditor::ExpandSelectGraphicalLineEnd() {
    ClearDropCursor();
    if (cursorIndex > anchorIndex) {
        cursorIndex = VisualLineEnd(cursorIndex);
    } else {
        const int32_t oldCursor = cursorIndex;
        cursorIndex = VisualLineEnd(anchorIndex);
        anchorIndex = oldCursor;
    }
    UpdateView();
}

// Moves the cursor end alone, so unlike the expanding form it can shrink the range or turn it
// round.
void TextEditor::SelectGraphicalLineStart() {
    ClearDropCursor();
    cursorIndex = VisualLineStart(cursorIndex);
    UpdateView();
}
void TextEditor::SelectGraphicalLineEnd() {
    ClearDropCursor();
    cursorIndex = VisualLineEnd(cursorIndex);
    UpdateView();
}

void TextEditor::SelectWordLeft() {
    ClearDropCursor();
    const int32_t kept = anchorIndex, oldCursor = cursorIndex;
    // MoveWordLeft starts from the smaller index, so the anchor is set to the cursor for the call
    // and put back after it.
    anchorIndex = cursorIndex;
    MoveWordLeft();
    anchorIndex = kept;
    // A cursor after the anchor stops at it.
    if (kept < oldCursor) {
        cursorIndex = std::max(cursorIndex, kept);
        return;
    }
    UpdateView();
}

void TextEditor::SelectWordRight() {
    ClearDropCursor();
    const int32_t kept = anchorIndex, oldCursor = cursorIndex;
    anchorIndex = cursorIndex;
    MoveWordRight();
    anchorIndex = kept;
    // The mirror of SelectWordLeft: a cursor that began before the anchor stops there, so a range
    // shrinks to empty before it grows on the other side.
    if (oldCursor < kept) {
        cursorIndex = std::min(cursorIndex, kept);
        return;
    }
    UpdateView();
}

void TextEditor::SelectToEndOfPreviousWord() {
    ClearDropCursor();
    cursorIndex = PrevWordEnd(cursorIndex);
    UpdateView();
}
void TextEditor::SelectToStartOfNextWord() {
    ClearDropCursor();
    cursorIndex = NextWordStart(cursorIndex);
    UpdateView();
}

void TextEditor::SelectParagraphBackward() {
    ClearDropCursor();
    const bool wasAfter = cursorIndex > anchorIndex;
    if (cursorIndex < 2) {
        SetBoth(0);
    } else {
        cursorIndex = LastBreakAtOrBefore(cursorIndex - 2) + 1;
        // A cursor that began after the anchor does not jump over it in one step.
        if (wasAfter && cursorIndex < anchorIndex) cursorIndex = anchorIndex;
    }
    UpdateView();
}

void TextEditor::SelectParagraphForward() {
    ClearDropCursor();
    const bool wasBefore = cursorIndex < anchorIndex;
    if (cursorIndex < Length()) {
        const int32_t next = NextBreakFrom(cursorIndex + 1);
        cursorIndex = next == -1 ? Length() : next;
        if (wasBefore && cursorIndex > anchorIndex) cursorIndex = anchorIndex;
    }
    UpdateView();
}

void TextEditor::SelectNone() {
    anchorIndex = cursorIndex;
    ClearDropCursor();
    UpdateView();
}

// Skips what is not a word and then the word, ending behind it: in "foo, bar" from 3 to 8. Without
// a further word it ends at the end of the text.
int32_t TextEditor::NextWordBoundary(int32_t p) {
    const int32_t length = Length();
    p = std::max(p, 0);
    while (p < length && !ORVEX_FILE_ID::IsWordChar(CharAt(p))) ++p;
    while (p < length && ORVEX_FILE_ID::IsWordChar(CharAt(p))) ++p;
    return p;
}

int32_t TextEditor::PrevWordBoundary(int32_t p) {
    // Clamped first: one before the lowest index a script can set would wrap to the highest.
    int32_t i = std::clamp(p, 0, Length()) - 1;
    while (i > 0 && !ORVEX_FILE_ID::IsWordChar(CharAt(i))) --i;
    // No word before p: the start, so the cursor does not stick one after it.
    if (i == 0 && !ORVEX_FILE_ID::IsWordChar(CharAt(0))) return 0;
    while (i >= 0 && ORVEX_FILE_ID::IsWordChar(CharAt(i))) --i;
    // The loop stops one before the word, or at -1 when the word opens the text, so adding 1 gives
    // its first character. In "foo, bar" index 5 leads to 0.
    return i + 1;
}

// Skips the run at p and the white space after it, if that begins with a space: in "foo bar" from
// 0 to 4. A tab or line break is passed alone, so word steps stop at each of them. An index
// outside the text comes back unchanged.
int32_t TextEditor::NextWordStart(int32_t p) {
    using namespace ORVEX_FILE_ID;
    const int32_t length = Length();
    if (p < 0 || p >= length) return p;
    const char16_t c = CharAt(p);
    const int32_t kind = CharClassOf(c);
    if (kind != kWhiteSpaceClass) {
        while (p < length && CharClassOf(CharAt(p)) == kind) ++p;
    } else if (c == u'\t' || c == kLineBreak) {
        return p + 1;
    }
    if (p == length) return p;
    if (CharAt(p) == u' ')
        while (p < length && System::Char::IsWhiteSpace(CharAt(p))) ++p;
    return p;
}

// Skips spaces backwards and then the run before them, and returns where that run starts: for "foo
// bar  " and 9 the result is 4. A tab or line break forms a stop of its own.
int32_t TextEditor::PrevWordEnd(int32_t p) {
    using namespace ORVEX_FILE_ID;
    p = std::min(p, Length());
    if (p <= 0) return 0;
    int32_t i = p - 1;
    while (i > 0 && CharAt(i) == u' ') --i;
    const int32_t kind = CharClassOf(CharAt(i));
    if (kind != kWhiteSpaceClass)
        while (i > 0 && CharClassOf(CharAt(i - 1)) == kind) --i;
    return i;
}

// Walks from p while the class stays the same. Direction 1 gives the index behind the run and -1
// its first index: in "foo bar" from 5 these are 7 and 4. The direction is the loop's step, so it
// must be 1 or -1.
int32_t TextEditor::ClassRunEdge(int32_t p, int32_t direction) {
    using namespace ORVEX_FILE_ID;
    const int32_t length = Length();
    if (p < 0 || p >= length) return p;
    const int32_t kind = CharClassOf(CharAt(p));
    for (int32_t i = p + direction;; i += direction) {
        if (i < 0) return 0;
        if (i >= length) return length;
        if (CharClassOf(CharAt(i)) != kind) return direction > 0 ? i : i + 1;
    }
}

// Takes the height of p from the style and asks which index lies at x 0 on it, which leaves the
// wrapping to the style.
int32_t TextEditor::VisualLineStart(int32_t p) {
    const Vector2 at = style->GetCursorPixelPosition(fieldRect, content, p);
    return IndexAtField(Vector2(0.0f, at.y));
}

// Asks for an index far to the right of p, so that the hit test ends at the last position of the
// visual line.
int32_t TextEditor::VisualLineEnd(int32_t p) {
    const Vector2 at = style->GetCursorPixelPosition(fieldRect, content, p);
    return IndexAtField(Vector2(at.x + 5000.0f, at.y));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::TextEditor::TextEditOp, kEngineImage, "", "TextEditOp") {
    // The position in this list is the constant's value, so MoveGraphicalLineStart is 10. The
    // NotImplemented names hold the gaps; removing one would shift every later code away from the
    // C++ enum.
    const char* const names[] = {
        "MoveLeft", "MoveRight", "MoveUp", "MoveDown", "MoveLineStart", "MoveLineEnd", "MoveTextStart", "MoveTextEnd",
        "NotImplemented8", "NotImplemented9", "MoveGraphicalLineStart", "MoveGraphicalLineEnd", "MoveWordLeft", "MoveWordRight",
        "MoveParagraphForward", "MoveParagraphBackward", "MoveToStartOfNextWord", "MoveToEndOfPreviousWord", "SelectLeft",
        "SelectRight", "SelectUp", "SelectDown", "SelectTextStart", "SelectTextEnd", "NotImplemented24", "NotImplemented25",
        "ExpandSelectGraphicalLineStart", "ExpandSelectGraphicalLineEnd", "SelectGraphicalLineStart", "SelectGraphicalLineEnd",
        "SelectWordLeft", "SelectWordRight", "SelectToEndOfPreviousWord", "SelectToStartOfNextWord", "SelectParagraphBackward",
        "SelectParagraphForward", "Delete", "Backspace", "DeleteWordBack", "DeleteWordForward", "DeleteLineBack", "Cut", "Copy",
        "Paste", "SelectAll", "SelectNone"};
    c.nestedIn<OrvexEngine::TextEditor>();
    for (int64_t code = 0; code < int64_t(std::size(names)); ++code) c.constant(names[code], code);
}

// The index fields are public, so scripts can write them between calls without any check, which is
// why the methods clamp or step with care. The private fields are registered as well, and the
// argument names are given as scripts see them.
ORVEX_REGISTER(OrvexEngine::TextEditor, kEngineImage, "OrvexEngine", "TextEditor") {
    c.field(ORVEX_FIELD(Public, touchKeyboard)).field(ORVEX_FIELD(Public, content)).field(ORVEX_FIELD(Public, style))
     .field(ORVEX_FIELD(Public, cursorIndex)).field(ORVEX_FIELD(Public, anchorIndex)).field(ORVEX_FIELD(Public, fieldControlID))
     .field(ORVEX_FIELD(Public, fieldRect)).field(ORVEX_FIELD(Public, isMultiLine)).field(ORVEX_FIELD(Public, isMasked))
     .field(ORVEX_FIELD(Public, viewOffset)).field(ORVEX_FIELD(Public, cursorPixel)).field(ORVEX_FIELD(Public, anchorPixel))
     .field(ORVEX_FIELD(Public, dragSnaps)).field(ORVEX_FIELD(Public, dragOrigin)).field(ORVEX_FIELD(Public, dragUnit))
     .field(ORVEX_FIELD(Public, dropCursor)).field(ORVEX_FIELD(Private, s_KeyTable))
     .field(ORVEX_FIELD(Private, undoText)).field(ORVEX_FIELD(Private, undoCursor)).field(ORVEX_FIELD(Private, undoAnchor))
     .field(ORVEX_FIELD(Private, focusHeld)).field(ORVEX_FIELD(Private, viewStale)).field(ORVEX_FIELD(Private, wordPicked))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, ClearDropCursor)).method(ORVEX_METHOD(Public, FocusGained)).method(ORVEX_METHOD(Public, FocusLost))
     .method(ORVEX_METHOD(Public, SyncFocusAndClamp)).method(ORVEX_METHOD(Public, StoreUndo)).method(ORVEX_METHOD(Public, RestoreUndo))
     .method(ORVEX_METHOD(Public, UpdateViewIfStale)).method(ORVEX_METHOD(Public, UpdateView))
     .method(ORVEX_METHOD(Public, DrawField), {"text"}).method(ORVEX_METHOD(Public, ProcessKeyEvent), {"e"})
     .method(ORVEX_METHOD(Public, RunOperation), {"operation"}).method(ORVEX_STATIC_METHOD(Public, BindKey), {"key", "operation"})
     .method(ORVEX_METHOD(Public, HasRange)).method(ORVEX_METHOD(Public, RangeText)).method(ORVEX_METHOD(Public, BufferHasText))
     .method(ORVEX_METHOD(Public, IsOverRange), {"point"})
     .method(ORVEX_METHOD(Public, EraseRange)).method(ORVEX_METHOD(Public, ReplaceRange), {"replacement"})
     .method(ORVEX_METHOD(Public, TypeChar), {"c"}).method(ORVEX_METHOD(Public, EraseNext)).method(ORVEX_METHOD(Public, ErasePrevious))
     .method(ORVEX_METHOD(Public, EraseWordBefore)).method(ORVEX_METHOD(Public, EraseWordAfter))
     .method(ORVEX_METHOD(Public, EraseLineBefore)).method(ORVEX_METHOD(Public, CutRange)).method(ORVEX_METHOD(Public, CopyRange))
     .method(ORVEX_METHOD(Public, PasteBuffer)).method(ORVEX_METHOD(Public, MoveRangeToDropCursor))
     .method(ORVEX_METHOD(Public, SelectWhole)).method(ORVEX_METHOD(Public, CollapseRange))
     .method(ORVEX_METHOD(Public, SetDragSnaps), {"snaps"}).method(ORVEX_METHOD(Public, SetDragUnit), {"unit"})
     .method(ORVEX_METHOD(Public, PlaceCursorAt), {"point"}).method(ORVEX_METHOD(Public, PlaceDropCursorAt), {"point"})
     .method(ORVEX_METHOD(Public, DragRangeTo), {"point"}).method(ORVEX_METHOD(Public, PickWord)).method(ORVEX_METHOD(Public, PickLine))
     .method(ORVEX_METHOD(Public, MoveLeft)).method(ORVEX_METHOD(Public, MoveRight)).method(ORVEX_METHOD(Public, MoveUp))
     .method(ORVEX_METHOD(Public, MoveDown)).method(ORVEX_METHOD(Public, MoveLineStart)).method(ORVEX_METHOD(Public, MoveLineEnd))
     .method(ORVEX_METHOD(Public, MoveTextStart)).method(ORVEX_METHOD(Public, MoveTextEnd))
     .method(ORVEX_METHOD(Public, MoveGraphicalLineStart)).method(ORVEX_METHOD(Public, MoveGraphicalLineEnd))
     .method(ORVEX_METHOD(Public, MoveWordLeft)).method(ORVEX_METHOD(Public, MoveWordRight))
     .method(ORVEX_METHOD(Public, MoveParagraphForward)).method(ORVEX_METHOD(Public, MoveParagraphBackward))
     .method(ORVEX_METHOD(Public, MoveToStartOfNextWord)).method(ORVEX_METHOD(Public, MoveToEndOfPreviousWord))
     .method(ORVEX_METHOD(Public, SelectLeft)).method(ORVEX_METHOD(Public, SelectRight)).method(ORVEX_METHOD(Public, SelectUp))
     .method(ORVEX_METHOD(Public, SelectDown)).method(ORVEX_METHOD(Public, SelectTextStart)).method(ORVEX_METHOD(Public, SelectTextEnd))
     .method(ORVEX_METHOD(Public, ExpandSelectGraphicalLineStart)).method(ORVEX_METHOD(Public, ExpandSelectGraphicalLineEnd))
     .method(ORVEX_METHOD(Public, SelectGraphicalLineStart)).method(ORVEX_METHOD(Public, SelectGraphicalLineEnd))
     .method(ORVEX_METHOD(Public, SelectWordLeft)).method(ORVEX_METHOD(Public, SelectWordRight))
     .method(ORVEX_METHOD(Public, SelectToEndOfPreviousWord)).method(ORVEX_METHOD(Public, SelectToStartOfNextWord))
     .method(ORVEX_METHOD(Public, SelectParagraphBackward)).method(ORVEX_METHOD(Public, SelectParagraphForward))
     .method(ORVEX_METHOD(Public, SelectNone))
     .method(ORVEX_METHOD(Public, NextWordBoundary), {"p"}).method(ORVEX_METHOD(Public, PrevWordBoundary), {"p"})
     .method(ORVEX_METHOD(Public, NextWordStart), {"p"}).method(ORVEX_METHOD(Public, PrevWordEnd), {"p"})
     .method(ORVEX_METHOD(Public, ClassRunEdge), {"p", "direction"}).method(ORVEX_METHOD(Public, VisualLineStart), {"p"})
     .method(ORVEX_METHOD(Public, VisualLineEnd), {"p"});
}
