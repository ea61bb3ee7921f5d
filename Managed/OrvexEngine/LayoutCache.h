// One layout tree of the automatic layout: its innermost open block, the stack of open blocks and
// the block that collects the areas laid out on their own. Managed name "GUILayoutUtility/LayoutCache".
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace System { template <class T> class Stack; }

namespace OrvexEngine {

class GUILayoutBlock;

class LayoutCache final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LayoutCache);
public:
    ScriptRef<GUILayoutBlock> topBlock;
    ScriptRef<System::Stack<ScriptRef<GUILayoutBlock>>> blockStack;
    ScriptRef<GUILayoutBlock> windowsBlock;

    void ctor();
    // Shares the other's blocks and stack.
    void CopyFrom(const LayoutCache& other);
};

}  // namespace OrvexEngine
