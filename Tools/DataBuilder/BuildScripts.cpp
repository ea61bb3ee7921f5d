/*
 * Makes script assets on demand and keeps them by class. For a new class, ScriptFor finds the
 * script manager through the object table, makes and binds a MonoScript, places it and adds it to
 * the manager's list. The manager must therefore be in level 0's file before the first new class
 * is asked for.
 */
#include "Tools/DataBuilder/BuildScripts.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

// The build's own script manager, among the global managers of level 0's file.
MonoManager* BuildScriptManager(const BuildObjectTable& table) {
    for (Object* manager : table.ObjectsOf(LevelFileName(0)))
        if (manager->GetClassID() == kClassMonoManager) return static_cast<MonoManager*>(manager);
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

BuildScripts::BuildScripts(BuildObjects& objects, BuildObjectTable& table, std::string file, int firstPathID)
    : m_Objects(objects), m_Table(table), m_File(std::move(file)), m_NextPathID(firstPathID) {}

MonoScript* BuildScripts::ScriptFor(ScriptClass* klass) {
    if (klass == nullptr) {
        ErrorString("A scene asks for the script of a class that is not compiled in");
        return nullptr;
    }
    // A hit returns before anything is made, so a class takes one path ID and one manager entry
    // however often it is asked for.
    for (const auto& [known, script] : m_Scripts)
        if (known == klass) return script;
    MonoManager* manager = ORVEX_FILE_ID::BuildScriptManager(m_Table);
    MonoScript* script = m_Objects.Make<MonoScript>(kClassMonoScript);
    if (manager == nullptr || script == nullptr) {
        ErrorString(FormatString("The build has no script manager to name the script '%s' in", klass->name.c_str()));
        return nullptr;
    }
    script->InitFromClass(klass);
    script->SetName(klass->name.c_str());
    script->Rebuild();
    // A script left without a class stops here, before it takes a path ID or is listed;
    // BuildObjects still destroys it.
    if (script->GetClass() == nullptr) {
        ErrorString(FormatString("The script class '%s' is not loaded in the build: its assembly is missing",
                                 klass->name.c_str()));
        return nullptr;
    }
    if (!m_Table.Assign(*script, m_File, m_NextPathID)) return nullptr;
    // Moves on only after a successful placement, so the IDs have no gaps: from 100, three classes
    // get 100, 101 and 102.
    ++m_NextPathID;
    manager->GetScripts().push_back(PPtr<MonoScript>(script));
    m_Scripts.emplace_back(klass, script);
    return script;
}
