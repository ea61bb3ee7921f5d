/*
 * Builds a tween's argument table; entries are set, not added, so a repeated key keeps its last
 * value.
 */
#include "Managed/Game/TweenTable.h"

#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

ScriptRef<System::Hashtable> TweenTable(std::initializer_list<std::pair<ScriptString*, ScriptRef<ScriptObject>>> pairs) {
    ScriptRef<System::Hashtable> table = New<System::Hashtable>();
    for (const auto& [key, value] : pairs) table->set_Item(key, value);
    return table;
}

}  // namespace Game
