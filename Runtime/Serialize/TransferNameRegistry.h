// Field-name changes and type-name aliases: which old field names stand for a field of a class,
// and which type names an old type name may now be. Created at start-up and destroyed at
// shutdown; the persistent manager fills the aliases when it is created and empties both tables
// when it is destroyed. The binary read does not consult them.
#pragma once
#include <string>
#include <vector>

void CreateTransferNameRegistry();
void DestroyTransferNameRegistry();
// Empties both tables.
void ClearTransferNameRegistry();

// Several old names may stand under one (class, new name).
void RegisterRenamedField(const char* className, const char* oldName, const char* newName);
// One old type name may stand with several new ones.
void RegisterTypeNameAlias(const char* oldTypeName, const char* newTypeName);
// The engine's own aliases, in their order.
void RegisterBuiltinTypeNameAliases();

// The old names registered for (class, new name), in registration order.
std::vector<std::string> GetRenamedFieldOldNames(const char* className, const char* newName);
// The new type names registered for an old one, in registration order.
std::vector<std::string> GetTypeNameAliases(const char* oldTypeName);
