// The trees of the automatic layout, one per OnGUI behaviour and one per window: the layout event
// records an item per control request and a block per group, measures and places them at its end,
// and every later event replays the placed rectangles in the same order.
#pragma once
#include "Managed/OrvexEngine/Rect.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

template <class E> class ScriptArrayOf;
namespace System { class Type; template <class K, class V> class Dictionary; }

namespace OrvexEngine {

class GUIContent;
class GUILayoutBlock;
class GUILayoutParam;
class GUIStyle;
class LayoutCache;

class GUILayoutUtility final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUILayoutUtility);
public:
    using Params = ScriptRef<ScriptArrayOf<ScriptRef<GUILayoutParam>>>;
    using Caches = System::Dictionary<int32_t, ScriptRef<LayoutCache>>;

    static inline ScriptRef<Caches> layoutsById;
    static inline ScriptRef<Caches> windowLayoutsById;
    // The working cache: it shares the blocks of the cache selected last.
    static inline ScriptRef<LayoutCache> currentCache;
    static inline Rect placeholderRect{0, 0, 1, 1};

    static ScriptRef<LayoutCache> SelectCache(int32_t id, bool isWindow);
    static void BeginLayout(int32_t instanceID);
    static void BeginWindowLayout(int32_t windowID, const ScriptRef<GUIStyle>& style, const Params& parameters);
    static void LayoutScreen();
    static void LayoutFullScreen();
    static void LayoutFreeBlocks(const ScriptRef<GUILayoutBlock>& block);
    static void LayoutSingleBlock(const ScriptRef<GUILayoutBlock>& block);
    static Rect Internal_GetWindowRect(int32_t windowID);
    static void Internal_MoveWindow(int32_t windowID, Rect rect);

    // ArgumentException for a type that is not a layout block.
    static ScriptRef<GUILayoutBlock> CreateLayoutBlock(const ScriptRef<System::Type>& type);
    static ScriptRef<GUILayoutBlock> BeginLayoutBlock(const ScriptRef<GUIStyle>& style, const Params& parameters,
                                                      const ScriptRef<System::Type>& type);
    static void EndLayoutBlock();
    static ScriptRef<GUILayoutBlock> BeginLayoutArea(const ScriptRef<GUIStyle>& style, const ScriptRef<System::Type>& type);

    // The placeholder in the layout and used events, else the rectangle placed for the request.
    static Rect GetRect(const ScriptRef<GUIContent>& content, const ScriptRef<GUIStyle>& style, const Params& parameters);
    static Rect GetRect(float width, float height, const Params& parameters);
    static Rect GetRect(float width, float height, const ScriptRef<GUIStyle>& style, const Params& parameters);

    // The style of spaces; it never stretches horizontally.
    static ScriptRef<GUIStyle> get_spaceStyle();
    static LayoutCache& Current();

private:
    static Rect DoGetRect(float minWidth, float maxWidth, float minHeight, float maxHeight, const ScriptRef<GUIStyle>& style,
                          const Params& parameters);
    static ScriptRef<GUILayoutBlock> OpenBlock(const ScriptRef<GUIStyle>& style, const Params& parameters,
                                               const ScriptRef<System::Type>& type, const ScriptRef<GUILayoutBlock>& parent);
    static inline ScriptRef<GUIStyle> s_SpaceStyle;
};

}  // namespace OrvexEngine
