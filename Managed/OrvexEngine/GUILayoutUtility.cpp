/*
 * Runs the automatic layout over a working cache that points at the tree of the behaviour or
 * window selected last. A Begin call selects the cache and, in the layout event, starts an empty
 * tree; GetRect and the block calls then add to the working cache's top block, and LayoutScreen or
 * LayoutFullScreen measures and places the result. In later events the same calls step through the
 * stored entries, so GUI code has to make the same requests in the same order. The block stack and
 * topBlock move together: each opened block needs one EndLayoutBlock to bring its parent back.
 */
#include "Managed/OrvexEngine/GUILayoutUtility.h"

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/EventType.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUILayoutBlock.h"
#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/GUIWordWrapItem.h"
#include "Managed/OrvexEngine/LayoutCache.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/Stack.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <algorithm>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

int32_t CurrentType() { return Event::get_current()->get_type(); }
bool IsLayout(int32_t type) { return type == int32_t(EventType::Layout); }
bool IsUsed(int32_t type) { return type == int32_t(EventType::Used); }

GUILayoutUtility::Caches& CachesOf(bool isWindow) {
    // Behaviours and windows have separate dictionaries, so a window and a behaviour with the same
    // id do not share a tree. Each dictionary is made when it is first asked for.
    ScriptRef<GUILayoutUtility::Caches>& slot = isWindow ? GUILayoutUtility::windowLayoutsById : GUILayoutUtility::layoutsById;
    if (!slot) slot = New<GUILayoutUtility::Caches>();
    return *slot;
}

// A fresh tree under the root, in the stored cache and the working one.
void StartTree(LayoutCache& stored, const ScriptRef<GUILayoutBlock>& root) {
    LayoutCache& working = GUILayoutUtility::Current();
    // Both caches get the same objects, not copies: what is added through the working cache is
    // thereby in the stored one, where a later event finds it by id.
    stored.topBlock = working.topBlock = root;
    // Blocks still open from an earlier pass are dropped, which leaves the root alone at the
    // bottom of the stack.
    stored.blockStack->Clear();
    stored.blockStack->Push(root);
    stored.windowsBlock = working.windowsBlock = New<GUILayoutBlock>();
    working.blockStack = stored.blockStack;
}

// Measures and places one direction of the block at its position, with the size the rule picks.
template <class Size> void LayoutWidth(GUILayoutBlock& block, float x, Size size) {
    // The size rule runs after the measurement, since it is handed the limits the measurement
    // leaves behind. Callers do the width before the height because the height of wrapped text
    // depends on the width it was given.
    block.MeasureWidth();
    block.PlaceHorizontally(x, size(block.minWidth, block.maxWidth));
}
template <class Size> void LayoutHeight(GUILayoutBlock& block, float y, Size size) {
    block.MeasureHeight();
    block.PlaceVertically(y, size(block.minHeight, block.maxHeight));
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

// Made on first use, so callers get a reference and need no null check.
LayoutCache& GUILayoutUtility::Current() {
    if (!currentCache) currentCache = New<LayoutCache>();
    return *currentCache;
}

// Returns the stored cache, which StartTree needs, and copies its contents into the working one.
// An id seen for the first time gets an empty cache.
ScriptRef<LayoutCache> GUILayoutUtility::SelectCache(int32_t id, bool isWindow) {
    Caches& caches = ORVEX_FILE_ID::CachesOf(isWindow);
    ScriptRef<LayoutCache> cache;
    if (!caches.TryGetValue(id, cache)) {
        cache = New<LayoutCache>();
        caches.Add(id, cache);
    }
    // Needed in every event, not just the layout event: the replaying events reach their tree
    // through this copy.
    Current().CopyFrom(*cache);
    return cache;
}

void GUILayoutUtility::BeginLayout(int32_t instanceID) {
    // The cache is selected whatever the event, but a new tree is started for the layout event
    // alone; the others go on with the tree that event left.
    const ScriptRef<LayoutCache> cache = SelectCache(instanceID, false);
    if (ORVEX_FILE_ID::IsLayout(ORVEX_FILE_ID::CurrentType())) ORVEX_FILE_ID::StartTree(*cache, New<GUILayoutBlock>());
}

void GUILayoutUtility::BeginWindowLayout(int32_t windowID, const ScriptRef<GUIStyle>& style, const Params& parameters) {
    const ScriptRef<LayoutCache> cache = SelectCache(windowID, true);
    // The style and the parameters matter only to the layout event, as the root that holds them is
    // kept for the events after it.
    if (!ORVEX_FILE_ID::IsLayout(ORVEX_FILE_ID::CurrentType())) return;
    const ScriptRef<GUILayoutBlock> root = New<GUILayoutBlock>();
    root->set_style(style);
    root->windowID = windowID;
    if (parameters) root->ApplyParams(parameters);
    ORVEX_FILE_ID::StartTree(*cache, root);
}

void GUILayoutUtility::LayoutScreen() {
    using namespace ORVEX_FILE_ID;
    LayoutCache& working = Current();
    GUILayoutBlock& top = *working.topBlock;
    // A root with the window id -1 is sized against the screen; a root with another id goes to
    // LayoutSingleBlock.
    if (top.windowID == -1) {
        const float width = float(Screen::get_width()), height = float(Screen::get_height());
        // The screen is only an upper bound: on a screen 800 wide, a block with a maximum of 300
        // gets 300 and one with 1000 gets 800.
        LayoutWidth(top, 0, [&](float, float max) { return std::min(width, max); });
        LayoutHeight(top, 0, [&](float, float max) { return std::min(height, max); });
    } else {
        LayoutSingleBlock(working.topBlock);
    }
    // Areas hang under windowsBlock and not under the top block, so the steps above have not
    // reached them.
    LayoutFreeBlocks(working.windowsBlock);
}

void GUILayoutUtility::LayoutFullScreen() {
    using namespace ORVEX_FILE_ID;
    LayoutCache& working = Current();
    const float width = float(Screen::get_width()), height = float(Screen::get_height());
    // The measured limits are ignored here: on a screen 800 wide the top block gets 800 even if
    // its maximum is 300.
    LayoutWidth(*working.topBlock, 0, [&](float, float) { return width; });
    LayoutHeight(*working.topBlock, 0, [&](float, float) { return height; });
    LayoutFreeBlocks(working.windowsBlock);
}

void GUILayoutUtility::LayoutFreeBlocks(const ScriptRef<GUILayoutBlock>& block) {
    // Each entry is laid out on its own, at its own position. The cast relies on OpenBlock, which
    // adds only blocks here.
    for (int32_t i = 0; i < block->items->get_Count(); ++i) LayoutSingleBlock(script_cast<GUILayoutBlock>(block->items->get_Item(i)));
    // Lets the replay in the next event start again with the first block.
    block->nextIndex = 0;
}

void GUILayoutUtility::LayoutSingleBlock(const ScriptRef<GUILayoutBlock>& block) {
    using namespace ORVEX_FILE_ID;
    GUILayoutBlock& b = *block;
    if (!b.isWindow) {
        // The limits are taken before the measurement, and the measured maximum is then clamped to
        // them: with limits of 100 and 200, a measured 340 gives 200 and a measured 60 gives 100.
        // The height follows the same rule.
        const float minWidth = b.minWidth, maxWidth = b.maxWidth;
        LayoutWidth(b, b.rect.x, [&](float, float max) { return Mathf::Clamp(max, minWidth, maxWidth); });
        const float minHeight = b.minHeight, maxHeight = b.maxHeight;
        LayoutHeight(b, b.rect.y, [&](float, float max) { return Mathf::Clamp(max, minHeight, maxHeight); });
        return;
    }
    // A window keeps its present size as far as the measured limits allow: one 300 wide whose
    // contents allow 120 to 250 is set to 250. Unlike above, these are the limits after the
    // measurement.
    const Rect window = Internal_GetWindowRect(b.windowID);
    LayoutWidth(b, window.x, [&](float min, float max) { return Mathf::Clamp(window.width, min, max); });
    LayoutHeight(b, window.y, [&](float min, float max) { return Mathf::Clamp(window.height, min, max); });
    // The engine holds the window's rectangle, so the size settled here has to be handed back to
    // it.
    Internal_MoveWindow(b.windowID, b.rect);
}

Rect GUILayoutUtility::Internal_GetWindowRect(int32_t windowID) {
    return ORVEX_ICALL("OrvexEngine.GUILayoutUtility::Internal_GetWindowRect", Rect(int32_t))(windowID);
}
void GUILayoutUtility::Internal_MoveWindow(int32_t windowID, Rect rect) {
    // The engine call takes the rectangle by address; it gets the address of this function's own
    // copy, which lives only until the call returns.
    ORVEX_ICALL("OrvexEngine.GUILayoutUtility::INTERNAL_CALL_Internal_MoveWindow", void(int32_t, Rect*))(windowID, &rect);
}

ScriptRef<GUILayoutBlock> GUILayoutUtility::CreateLayoutBlock(const ScriptRef<System::Type>& type) {
    ScriptClass* klass = type->GetTypeClass();
    // Checked before anything is created, because the type comes from the caller and the cast at
    // the end relies on it.
    if (!klass->IsSubclassOf(GUILayoutBlock::StaticClass()))
        RaiseSystemException("ArgumentException", "A layout block must be a GUILayoutBlock or derive from it");
    ScriptRef<ScriptObject> block = CreateScriptObject(klass);
    ScriptRef<ScriptObject> exception;
    // The object is created without running its constructor, so the one without parameters is
    // looked up and called here. What it throws comes back in the last argument and is thrown on
    // to the caller.
    Invoke(klass->FindMethod(".ctor", 0), block.Object(), nullptr, &exception);
    if (exception) ThrowScriptException(ScriptRef<System::Exception>::FromObject(exception.Object()));
    return script_cast<GUILayoutBlock>(block);
}

// The shared part of BeginLayoutBlock and BeginLayoutArea, which differ in the parent they pass.
ScriptRef<GUILayoutBlock> GUILayoutUtility::OpenBlock(const ScriptRef<GUIStyle>& style, const Params& parameters,
                                                      const ScriptRef<System::Type>& type, const ScriptRef<GUILayoutBlock>& parent) {
    using namespace ORVEX_FILE_ID;
    const int32_t eventType = CurrentType();
    ScriptRef<GUILayoutBlock> block;
    // A used event creates its block as the layout event does, so it does not need a recorded one;
    // GetRect likewise answers that event without stepping through the entries.
    if (IsLayout(eventType) || IsUsed(eventType)) {
        block = CreateLayoutBlock(type);
        block->set_style(style);
        if (parameters) block->ApplyParams(parameters);
        parent->Add(block);
    } else {
        // The cast gives null for an entry that is no block, so a plain control recorded where a
        // group opens now raises the exception as well.
        block = as_cast<GUILayoutBlock>(parent->Next());
        if (!block) {
            RaiseSystemException("ArgumentException", "The layout event recorded no block where one opens now, in event " +
                                                          std::to_string(eventType) + ": the GUI code differs between the two events");
        }
        // A replayed block is rewound before its own entries are asked for.
        block->Rewind();
    }
    LayoutCache& working = Current();
    // The stack and topBlock have to name the same block, as EndLayoutBlock restores one from the
    // other.
    working.blockStack->Push(block);
    working.topBlock = block;
    return block;
}

ScriptRef<GUILayoutBlock> GUILayoutUtility::BeginLayoutBlock(const ScriptRef<GUIStyle>& style, const Params& parameters,
                                                             const ScriptRef<System::Type>& type) {
    return OpenBlock(style, parameters, type, Current().topBlock);
}

ScriptRef<GUILayoutBlock> GUILayoutUtility::BeginLayoutArea(const ScriptRef<GUIStyle>& style, const ScriptRef<System::Type>& type) {
    // The parent is windowsBlock whatever block is open, which keeps an area out of its
    // surroundings' flow. It still goes on the shared stack and has to be taken off again.
    return OpenBlock(style, nullptr, type, Current().windowsBlock);
}

void GUILayoutUtility::EndLayoutBlock() {
    LayoutCache& working = Current();
    // With the root, A and B on the stack, this removes B and makes A the top block. The root has
    // to stay, since Peek needs an entry to return.
    working.blockStack->Pop();
    working.topBlock = working.blockStack->Peek();
}

Rect GUILayoutUtility::GetRect(const ScriptRef<GUIContent>& content, const ScriptRef<GUIStyle>& style, const Params& parameters) {
    using namespace ORVEX_FILE_ID;
    GUIUtility::CheckGUIPass();
    const int32_t eventType = CurrentType();
    if (IsLayout(eventType)) {
        // Where the width affects the height, the size cannot be settled yet, so the item keeps
        // the content and is measured during the layout. Otherwise the size is final: content of
        // 80 by 20 is recorded with 80 as both smallest and largest width, and 20 for both
        // heights.
        if (style->get_widthAffectsHeight()) {
            Current().topBlock->Add(New<GUIWordWrapItem>(style, content, parameters));
        } else {
            const Vector2 size = style->CalcSize(content);
            Current().topBlock->Add(New<GUILayoutItem>(size.x, size.x, size.y, size.y, style, parameters));
        }
        return placeholderRect;
    }
    // Returns without calling Next, so a used event does not move the replay forward.
    if (IsUsed(eventType)) return placeholderRect;
    return Current().topBlock->Next()->rect;
}

Rect GUILayoutUtility::GetRect(float width, float height, const Params& parameters) {
    // Each size is passed as both minimum and maximum, which fixes the item unless its style or
    // parameters say otherwise.
    return DoGetRect(width, width, height, height, GUIStyle::get_none(), parameters);
}
Rect GUILayoutUtility::GetRect(float width, float height, const ScriptRef<GUIStyle>& style, const Params& parameters) {
    return DoGetRect(width, width, height, height, style, parameters);
}

// Follows the same steps as the GetRect for content, with limits from the caller instead of a
// measured style.
Rect GUILayoutUtility::DoGetRect(float minWidth, float maxWidth, float minHeight, float maxHeight, const ScriptRef<GUIStyle>& style,
                                 const Params& parameters) {
    using namespace ORVEX_FILE_ID;
    GUIUtility::CheckGUIPass();
    const int32_t eventType = CurrentType();
    if (IsLayout(eventType)) {
        Current().topBlock->Add(New<GUILayoutItem>(minWidth, maxWidth, minHeight, maxHeight, style, parameters));
        return placeholderRect;
    }
    if (IsUsed(eventType)) return placeholderRect;
    return Current().topBlock->Next()->rect;
}

ScriptRef<GUIStyle> GUILayoutUtility::get_spaceStyle() {
    if (!s_SpaceStyle) s_SpaceStyle = New<GUIStyle>();
    // Set on every call and not just at creation: the style object is shared, and a caller may
    // have changed it since.
    s_SpaceStyle->set_stretchWidth(false);
    return s_SpaceStyle;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUILayoutUtility, kEngineImage, "OrvexEngine", "GUILayoutUtility") {
    using namespace OrvexEngine;
    using P = const GUILayoutUtility::Params&;
    using St = const ScriptRef<GUIStyle>&;
    // The GetRect overloads are picked by their full signatures, because the name alone would be
    // ambiguous. OpenBlock, DoGetRect and Current are not registered and serve the C++ side only.
    c.field(ORVEX_FIELD(Private, layoutsById)).field(ORVEX_FIELD(Private, windowLayoutsById))
     .field(ORVEX_FIELD(Internal, currentCache)).field(ORVEX_FIELD(Internal, placeholderRect)).field(ORVEX_FIELD(Private, s_SpaceStyle))
     .method(ORVEX_STATIC_METHOD(Internal, SelectCache), {"instanceID", "isWindow"})
     .method(ORVEX_STATIC_METHOD(Internal, BeginLayout), {"instanceID"})
     .method(ORVEX_STATIC_METHOD(Internal, BeginWindowLayout), {"windowID", "style", "options"})
     .method(ORVEX_STATIC_METHOD(Internal, LayoutScreen)).method(ORVEX_STATIC_METHOD(Internal, LayoutFullScreen))
     .method(ORVEX_STATIC_METHOD(Internal, LayoutFreeBlocks), {"box"}).method(ORVEX_STATIC_METHOD(Internal, LayoutSingleBlock), {"box"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetWindowRect), {"windowID"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_MoveWindow), {"windowID", "r"})
     .method(ORVEX_STATIC_METHOD(Internal, CreateLayoutBlock), {"type"})
     .method(ORVEX_STATIC_METHOD(Internal, BeginLayoutBlock), {"style", "options", "layoutType"})
     .method(ORVEX_STATIC_METHOD(Internal, EndLayoutBlock))
     .method(ORVEX_STATIC_METHOD(Internal, BeginLayoutArea), {"style", "layoutType"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetRect, Rect(const ScriptRef<GUIContent>&, St, P)), {"content", "style", "options"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetRect, Rect(float, float, P)), {"width", "height", "options"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetRect, Rect(float, float, St, P)), {"width", "height", "style", "options"})
     .property("spaceStyle", ORVEX_STATIC_METHOD(Internal, get_spaceStyle), Orvex::Script::kNoAccessor);
}
