// A fixed number of stored items and the grid of slot widgets that shows them, with a background
// scaled to cover the grid.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class GameObject; }
namespace UIToolkit { class UIWidget; }

namespace Game {

class InvItem;

class InvStorage final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InvStorage);
public:
    using Item = ScriptRef<InvItem>;

    // Serialized as "template", a keyword here.
    ScriptRef<OrvexEngine::GameObject> slotTemplate;
    ScriptRef<UIToolkit::UIWidget> background;
    ScriptRef<System::List<Item>> items;
    int32_t maxItemCount;
    int32_t maxRows;
    int32_t maxColumns;
    int32_t spacing;
    int32_t padding;

    void ctor();
    // Places are made on first use, up to the item count.
    ScriptRef<System::List<Item>> GetItems();
    Item GetItem(int32_t slot);
    // A place past the count refuses the item.
    Item Replace(int32_t slot, const Item& item);

private:
    void Start();
};

}  // namespace Game
