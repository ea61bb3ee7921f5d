// A scene's set of item definitions under one database number, and the lookups over every
// database loaded: an item identifier is the database number above the item's own 16 bits.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class InvItemRecord;

class InvItemDatabase final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InvItemDatabase);
public:
    using Record = ScriptRef<InvItemRecord>;
    using Databases = ScriptRef<ScriptArrayOf<ScriptRef<InvItemDatabase>>>;

    ScriptRef<System::List<Record>> items;
    int32_t databaseId;

    // Found again only after some database was enabled or disabled.
    static inline Databases databases;
    static inline bool isDirty = true;

    void ctor();
    Record GetItem(int32_t itemId16);
    static Databases GetDatabases();
    static ScriptRef<InvItemDatabase> GetDatabase(int32_t id);
    static Record FindById(int32_t itemId);
    static Record FindByName(const ScriptRef<ScriptString>& name);
    // -1 when no database holds the record.
    static int32_t FindItemId(const Record& record);

private:
    void OnEnable();
    void OnDisable();
};

}  // namespace Game
