// Lays the children of its transform out in rows and columns sized by the widgets each child
// holds, then keeps the content inside the scrollable panel it lives in.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class UIDraggablePanel;
class UIPanel;

class UITableLayout final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITableLayout);
public:
    enum class Direction : int32_t { Down = 0, Up = 1 };
    using Children = System::List<ScriptRef<OrvexEngine::Transform>>;

    ScriptRef<System::Action<>> repositionedCallback;
private:
    ScriptRef<UIPanel> mPanel;
    ScriptRef<UIDraggablePanel> mDrag;
    ScriptRef<Children> mChildren;
public:
    int32_t columns;
    Direction direction;
    OrvexEngine::Vector2 padding;
    bool sorted;
    bool hideInactive;
    bool repositionNow;
    bool keepWithinPanel;

    void ctor();
    void Start();
    void Update();
    void Reposition();
    // Rebuilt first when empty.
    ScriptRef<Children> get_children();

private:
    bool started;

    void RepositionVariableSize(const ScriptRef<Children>& children);
};

}  // namespace UIToolkit
