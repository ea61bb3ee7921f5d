// The editing model behind a text field: the text inside a content, cursor and selection indices
// (UTF-16 positions, the gap before that character), the scroll offset that keeps the cursor in
// view, moves and selections by characters, words, lines and paragraphs, erasing, the copy
// buffer, one level of undo, mouse placement with word and line snapping, and a key table.
#pragma once
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace System { template <class K, class V> class Dictionary; }

namespace OrvexEngine {

class Event;
class GUIContent;
class GUIStyle;
class TouchScreenKeyboard;

class TextEditor final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TextEditor);
public:
    enum class TextEditOp : int32_t {
        MoveLeft = 0, MoveRight, MoveUp, MoveDown, MoveLineStart, MoveLineEnd, MoveTextStart, MoveTextEnd,
        NotImplemented8, NotImplemented9,
        MoveGraphicalLineStart, MoveGraphicalLineEnd, MoveWordLeft, MoveWordRight, MoveParagraphForward, MoveParagraphBackward,
        MoveToStartOfNextWord, MoveToEndOfPreviousWord,
        SelectLeft, SelectRight, SelectUp, SelectDown, SelectTextStart, SelectTextEnd,
        NotImplemented24, NotImplemented25,
        ExpandSelectGraphicalLineStart, ExpandSelectGraphicalLineEnd, SelectGraphicalLineStart, SelectGraphicalLineEnd,
        SelectWordLeft, SelectWordRight, SelectToEndOfPreviousWord, SelectToStartOfNextWord,
        SelectParagraphBackward, SelectParagraphForward,
        Delete, Backspace, DeleteWordBack, DeleteWordForward, DeleteLineBack, Cut, Copy, Paste, SelectAll, SelectNone,
    };
    static constexpr uint8_t kSnapToWords = 0, kSnapToLines = 1;
    using Str = ScriptRef<ScriptString>;
    using KeyTable = System::Dictionary<ScriptRef<Event>, TextEditOp>;

    // The text field's keyboard; the editor itself never reads it.
    ScriptRef<TouchScreenKeyboard> touchKeyboard;
    ScriptRef<GUIContent> content;
    ScriptRef<GUIStyle> style;
    int32_t cursorIndex;
    int32_t anchorIndex;
    int32_t fieldControlID;
    Rect fieldRect;
    bool isMultiLine;
    // Masked text is never copied or cut.
    bool isMasked;
    Vector2 viewOffset;
    Vector2 cursorPixel;
    Vector2 anchorPixel;
    bool dragSnaps;
    int32_t dragOrigin;
    uint8_t dragUnit;
    // The second, drop-target cursor; -1 for none.
    int32_t dropCursor;
    static inline ScriptRef<KeyTable> s_KeyTable;

    void ctor();

    void ClearDropCursor() { dropCursor = -1; }
    void FocusGained();
    void FocusLost();
    // Follows the keyboard focus, then clamps the indices into the text.
    void SyncFocusAndClamp();
    void StoreUndo();
    void RestoreUndo();
    void UpdateViewIfStale();
    // Scrolls so that the cursor is visible.
    void UpdateView();
    void DrawField(const Str& text);
    // True when the event is bound in the key table.
    bool ProcessKeyEvent(const ScriptRef<Event>& event);
    // True when the text changed.
    bool RunOperation(TextEditOp operation);
    static void BindKey(const Str& keyDescription, TextEditOp operation);

    bool HasRange() { return cursorIndex != anchorIndex; }
    Str RangeText();
    bool BufferHasText();
    bool IsOverRange(Vector2 point);

    // Each true when the text changed.
    bool EraseRange();
    void ReplaceRange(const Str& replacement);
    void TypeChar(char16_t c);
    bool EraseNext();
    bool ErasePrevious();
    bool EraseWordBefore();
    bool EraseWordAfter();
    bool EraseLineBefore();
    bool CutRange();
    void CopyRange();
    bool PasteBuffer();
    // A drop inside the selection leaves everything as it is.
    void MoveRangeToDropCursor();

    void SelectWhole();
    void CollapseRange();
    void SetDragSnaps(bool snaps);
    void SetDragUnit(uint8_t unit) { dragUnit = unit; }

    // Points are in field coordinates.
    void PlaceCursorAt(Vector2 point);
    void PlaceDropCursorAt(Vector2 point);
    void DragRangeTo(Vector2 point);
    void PickWord();
    void PickLine();

    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();
    void MoveLineStart();
    void MoveLineEnd();
    void MoveTextStart();
    void MoveTextEnd();
    void MoveGraphicalLineStart();
    void MoveGraphicalLineEnd();
    void MoveWordLeft();
    void MoveWordRight();
    void MoveParagraphForward();
    void MoveParagraphBackward();
    void MoveToStartOfNextWord();
    void MoveToEndOfPreviousWord();
    void SelectLeft();
    void SelectRight();
    void SelectUp();
    void SelectDown();
    void SelectTextStart();
    void SelectTextEnd();
    void ExpandSelectGraphicalLineStart();
    void ExpandSelectGraphicalLineEnd();
    void SelectGraphicalLineStart();
    void SelectGraphicalLineEnd();
    void SelectWordLeft();
    void SelectWordRight();
    void SelectToEndOfPreviousWord();
    void SelectToStartOfNextWord();
    void SelectParagraphBackward();
    void SelectParagraphForward();
    void SelectNone();

    // Word and line searches over the text.
    int32_t NextWordBoundary(int32_t p);
    int32_t PrevWordBoundary(int32_t p);
    int32_t NextWordStart(int32_t p);
    int32_t PrevWordEnd(int32_t p);
    // The end (direction +1) or start (-1) of the run of same-class characters at p.
    int32_t ClassRunEdge(int32_t p, int32_t direction);
    int32_t VisualLineStart(int32_t p);
    int32_t VisualLineEnd(int32_t p);

private:
    Str undoText;
    int32_t undoCursor;
    int32_t undoAnchor;
    bool focusHeld;
    bool viewStale;
    bool wordPicked;

    Str Text();
    void SetText(const Str& text);
    int32_t Length();
    char16_t CharAt(int32_t index);
    void SetBoth(int32_t index) { cursorIndex = anchorIndex = index; }
    void RefreshPixels();
    int32_t IndexAtField(Vector2 point);
    int32_t IndexAtScrolledPoint(Vector2 point);
    void RemoveText(int32_t start, int32_t end);
    // A script may have shortened the text under the cursor, the anchor or the drop cursor.
    void ClampToText();
    // -1 for none; a start outside the text finds nothing.
    int32_t LastBreakAtOrBefore(int32_t start);
    int32_t NextBreakFrom(int32_t start);
    static void BuildKeyTable();
};

}  // namespace OrvexEngine
