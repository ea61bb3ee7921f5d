/*
 * Finds item definitions across the loaded databases and converts between records and combined
 * identifiers. The static lookups go through GetDatabases, which keeps one shared array and
 * searches the scene again only while isDirty is set. FindById splits an identifier into a
 * database number and an item number, and FindItemId joins them again. Searches are linear and
 * stop at the first match, so database numbers and the item numbers within a database need to be
 * unique.
 */
#include "Managed/Game/Demos/InvItemDatabase.h"

#include "Managed/Game/Demos/InvItemRecord.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

void InvItemDatabase::ctor() { items = New<System::List<Record>>(); }

// Both events only mark the shared array as stale; the search waits for the next lookup, so
// several databases enabled together cost one search.
void InvItemDatabase::OnEnable() { isDirty = true; }
void InvItemDatabase::OnDisable() { isDirty = true; }

// Takes the low 16 bits alone, not a combined identifier; FindById does the masking.
InvItemDatabase::Record InvItemDatabase::GetItem(int32_t itemId16) {
    for (int32_t i = 0; i < items->get_Count(); ++i) {
        Record record = items->get_Item(i);
        if (record->id16 == itemId16) return record;
    }
    return nullptr;
}

InvItemDatabase::Databases InvItemDatabase::GetDatabases() {
    // The flag starts out true, so the array exists before this line can return it.
    if (!isDirty) return databases;
    isDirty = false;
    const ScriptRef<ScriptArray> found = FindObjectsOfType(OrvexEngine::TypeOfClass<InvItemDatabase>());
    databases = ScriptArrayOf<ScriptRef<InvItemDatabase>>::Create(found->GetLength());
    for (int32_t i = 0; i < found->GetLength(); ++i) databases->Set(i, script_cast<InvItemDatabase>(found->GetReference(i)));
    return databases;
}

ScriptRef<InvItemDatabase> InvItemDatabase::GetDatabase(int32_t id) {
    Databases all = GetDatabases();
    for (int32_t i = 0; i < all->GetLength(); ++i) {
        ScriptRef<InvItemDatabase> database = all->Get(i);
        if (database->databaseId == id) return database;
    }
    return nullptr;
}

InvItemDatabase::Record InvItemDatabase::FindById(int32_t itemId) {
    // Identifier 131077 is 2 * 65536 + 5: the shift gives database 2 and the mask gives item 5.
    ScriptRef<InvItemDatabase> database = GetDatabase(itemId >> 16);
    return IsLive(database) ? database->GetItem(itemId & 0xFFFF) : nullptr;
}

InvItemDatabase::Record InvItemDatabase::FindByName(const ScriptRef<ScriptString>& name) {
    const std::string wanted = ToUtf8(name);
    Databases all = GetDatabases();
    for (int32_t i = 0; i < all->GetLength(); ++i) {
        ScriptRef<InvItemDatabase> database = all->Get(i);
        for (int32_t k = 0; k < database->items->get_Count(); ++k) {
            Record record = database->items->get_Item(k);
            // An exact comparison in which case counts; records without a name are passed over.
            if (record->name && ToUtf8(record->name) == wanted) return record;
        }
    }
    return nullptr;
}

int32_t InvItemDatabase::FindItemId(const Record& record) {
    Databases all = GetDatabases();
    for (int32_t i = 0; i < all->GetLength(); ++i) {
        ScriptRef<InvItemDatabase> database = all->Get(i);
        // Looks for the same record object, not an equal one. The join is a plain OR, so id16 must
        // lie between 0 and 65535 or it would spill into the database number.
        for (int32_t k = 0; k < database->items->get_Count(); ++k)
            if (database->items->get_Item(k).Get() == record.Get()) return (database->databaseId << 16) | record->id16;
    }
    return -1;
}

}  // namespace Game

ORVEX_REGISTER(Game::InvItemDatabase, Game::kGameImage, "", "InvItemDatabase") {
    c.field(ORVEX_FIELD(Public, items)).field(ORVEX_FIELD(Public, databaseId)).field(ORVEX_FIELD(Private, databases))
     .field(ORVEX_FIELD(Private, isDirty))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, GetItem), {"id16"}).method(ORVEX_STATIC_METHOD(Public, GetDatabases))
     .method(ORVEX_STATIC_METHOD(Public, GetDatabase), {"databaseId"}).method(ORVEX_STATIC_METHOD(Public, FindById), {"itemId"})
     .method(ORVEX_STATIC_METHOD(Public, FindByName), {"name"}).method(ORVEX_STATIC_METHOD(Public, FindItemId), {"record"});
}
