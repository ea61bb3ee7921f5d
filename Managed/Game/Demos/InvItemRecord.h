// The definition of an inventory item: its name, base stats, icon, the slot it is worn in, the
// prefab shown when it is worn and the range of levels generated items take.
#pragma once
#include "Managed/Game/Demos/InvEquipSlot.h"
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GameObject; }
namespace UIToolkit { class UIAtlas; }

namespace Game {

class InvStat;

class InvItemRecord final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(InvItemRecord);
public:
    ScriptRef<ScriptString> name;
    ScriptRef<ScriptString> description;
    ScriptRef<System::List<ScriptRef<InvStat>>> stats;
    ScriptRef<OrvexEngine::GameObject> attachment;
    ScriptRef<UIToolkit::UIAtlas> iconAtlas;
    ScriptRef<ScriptString> iconName;
    int32_t id16;
    InvEquipSlot slot;
    int32_t minItemLevel;
    int32_t maxItemLevel;
    OrvexEngine::Color color;

    void ctor();
};

}  // namespace Game
