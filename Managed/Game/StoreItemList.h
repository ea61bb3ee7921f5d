// A list of the store: the entries it made, laid out by a grid, and the class-wide news that its
// contents changed or an entry was picked.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace UIToolkit { class UIGridLayout; }

namespace Game {

class StoreListItem;

class StoreItemList : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreItemList);
public:
    using Entries = System::List<ScriptRef<StoreListItem>>;
    ORVEX_STATIC_EVENT(ListRebuilt, System::Action<ScriptRef<Entries>>);
    ORVEX_STATIC_EVENT(ItemSelected, System::Action<ScriptRef<StoreListItem>>);

    ScriptRef<UIToolkit::UIGridLayout> grid;
    ScriptRef<OrvexEngine::GameObject> entryPrefab;
    ScriptRef<Entries> entries;

    void ctor();
    virtual void Reposition();
    // Lays the entries out again and announces them.
    virtual void Refresh();
    virtual void OnDisable();
    virtual void OnEnable();
    void OnItemSelected(int32_t index, const ScriptRef<StoreListItem>& item);
};

}  // namespace Game
