/*
 * Keeps the run-time table of engine classes and answers look-ups by ID, by name and by ancestry.
 * Static initialisers fill a callback table indexed by class ID; InitializeAllClasses runs the
 * register phase, in which classes reach RegisterClass, and then derives the ancestry bits from
 * the base links. The registry owns the data, while Object's s_ClassIDTables holds raw pointers
 * into it, so these are set again when the vectors behind them change and cleared before the
 * registry is deleted.
 */
#include "Runtime/Core/Objects/ClassRegistry.h"

#include <cstring>
#include <map>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

struct ClassCallbacks {
    ClassCallback callbacks[4];
};
enum CallbackPhase { kRegister = 0, kInitialize = 1, kPostInitialize = 2, kCleanup = 3 };

// Compares names by their text. The default order for const char* keys compares addresses and
// would not match a caller's copy of a name.
struct CStringLess {
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

struct ClassRegistryStorage {
    std::map<int, RTTI> classes;
    // The keys point into the className strings of the records in `classes`, which map nodes keep
    // in place.
    std::map<const char*, int, CStringLess> names;
    std::vector<uint32_t> derivedBits;
    // The records of the classes below the table stride by ID (null where none), since every
    // object a load produces asks for its class's record.
    std::vector<RTTI*> byID;
};

// Filled by static initialisers, so created on first use.
std::vector<ClassCallbacks>*& CallbackTable() {
    static std::vector<ClassCallbacks>* table = nullptr;
    return table;
}

ClassRegistryStorage* s_Registry = nullptr;
const std::string s_EmptyName;

// Goes up the table by class ID, so a callback registered during the phase runs in it only if its
// ID is above the current one.
void RunPhase(CallbackPhase phase) {
    // Callbacks may register further callbacks: the table is re-read after every call.
    for (size_t i = 0; CallbackTable() != nullptr && i < CallbackTable()->size(); ++i) {
        ClassCallback callback = (*CallbackTable())[i].callbacks[phase];
        if (callback != nullptr) callback();
    }
}

// Gives each class ID a row of bits, one per possible base, and sets those of the class itself and
// of its ancestors. Base ID 114 lands in word 114 / 32 = 3 of the row, at bit 114 % 32 = 18.
void BuildDerivedTable() {
    std::vector<uint32_t>& bits = s_Registry->derivedBits;
    bits.assign(static_cast<size_t>(kClassIDTableStride) * ClassIDTables::kDerivedRowWords, 0u);
    for (auto& [derivedID, derived] : s_Registry->classes) {
        if (derivedID >= kClassIDTableStride) continue;
        for (const RTTI* base = &derived; base != nullptr; base = base->base) {
            if (base->classID < 0 || base->classID >= kClassIDTableStride) continue;
            bits[size_t(derivedID) * ClassIDTables::kDerivedRowWords + size_t(base->classID) / 32] |=
                1u << (unsigned(base->classID) % 32u);
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

void CreateClassRegistryStorage() {
    using namespace ORVEX_FILE_ID;
    if (s_Registry == nullptr) s_Registry = new ClassRegistryStorage();
}

void DestroyClassRegistryStorage() {
    using namespace ORVEX_FILE_ID;
    // The tables point into the registry's vectors, so they are emptied before the delete.
    Object::s_ClassIDTables = ClassIDTables{};
    delete s_Registry;
    s_Registry = nullptr;
}

void RegisterClassCallbacks(int classID, ClassCallback registerClass, ClassCallback initialize,
                            ClassCallback postInitialize, ClassCallback cleanup) {
    using namespace ORVEX_FILE_ID;
    if (classID < 0) return;
    if (CallbackTable() == nullptr) CallbackTable() = new std::vector<ClassCallbacks>();
    std::vector<ClassCallbacks>& table = *CallbackTable();
    if (table.size() < static_cast<size_t>(classID) + 1) table.resize(static_cast<size_t>(classID) + 1, ClassCallbacks{});
    ClassCallbacks& entry = table[static_cast<size_t>(classID)];
    for (ClassCallback existing : entry.callbacks) {
        // One filled callback is enough to tell a duplicate, which is reported once; the new
        // callbacks then replace the old ones.
        if (existing == nullptr) continue;
        DebugStringToConsole(
            FormatString("ClassID: %d is already registered. ClassID's have to be unique", classID).c_str(), 0,
            __FILE__, __LINE__, kLogModeFatal);
        break;
    }
    entry = ClassCallbacks{{registerClass, initialize, postInitialize, cleanup}};
}

void RegisterObjectClass() {
    Object::RegisterClass(kClassObject, -1, "Object", sizeof(Object), nullptr, true);
}

void Object::RegisterClass(int classID, int baseClassID, const char* name, int size, ObjectFactory factory,
                           bool isAbstract) {
    using namespace ORVEX_FILE_ID;
    CreateClassRegistryStorage();
    // A repeated call changes nothing. Overwriting the record could move the name that `names`
    // uses as its key.
    if (s_Registry->classes.count(classID) != 0) return;
    RTTI& record = s_Registry->classes[classID];
    // The base has to be registered by now: an unknown base ID gives a null link, and the class
    // would count as a root.
    record = RTTI{ClassIDToRTTI(baseClassID), factory, classID, name, size, isAbstract};
    s_Registry->names[record.className.c_str()] = classID;
    if (classID >= 0 && classID < kClassIDTableStride) {
        std::vector<RTTI*>& byID = s_Registry->byID;
        if (byID.size() <= size_t(classID)) byID.resize(size_t(classID) + 1, nullptr);
        byID[size_t(classID)] = &record;
        // The resize may have moved the array, so the published pointer and count are refreshed
        // here.
        s_ClassIDTables.records = byID.data();
        s_ClassIDTables.recordCount = byID.size();
    }
}

ClassIDTables Object::s_ClassIDTables;

RTTI* Object::ClassIDToRTTIOutsideTable(int classID) {
    using namespace ORVEX_FILE_ID;
    if (s_Registry == nullptr) return nullptr;
    if (classID >= 0 && classID < kClassIDTableStride) {
        const std::vector<RTTI*>& byID = s_Registry->byID;
        return size_t(classID) < byID.size() ? byID[size_t(classID)] : nullptr;
    }
    auto found = s_Registry->classes.find(classID);
    return found == s_Registry->classes.end() ? nullptr : &found->second;
}

const std::string& Object::ClassIDToString(int classID) {
    const RTTI* rtti = ClassIDToRTTI(classID);
    return rtti != nullptr ? rtti->className : ORVEX_FILE_ID::s_EmptyName;
}

const std::string& Object::GetClassName(const Object* object) {
    return ClassIDToString(object->GetClassIDFromFlags());
}

int Object::StringToClassID(const std::string& name) { return StringToClassID(name.c_str()); }

int Object::StringToClassID(const char* name) {
    using namespace ORVEX_FILE_ID;
    if (s_Registry == nullptr || name == nullptr) return -1;
    auto found = s_Registry->names.find(name);
    return found == s_Registry->names.end() ? -1 : found->second;
}

int Object::GetSuperClassID(int classID) {
    const RTTI* rtti = ClassIDToRTTI(classID);
    // An unknown class and a class without a base both give 0, the ID of Object.
    return rtti != nullptr && rtti->base != nullptr ? rtti->base->classID : 0;
}

// Appends in ascending ID order without clearing `out`. The class itself is among the results,
// since its ancestry row holds its own bit, unless it is abstract and `onlyNonAbstract` is set.
void Object::FindAllDerivedClasses(int classID, dynamic_array<int>& out, bool onlyNonAbstract) {
    using namespace ORVEX_FILE_ID;
    if (s_Registry == nullptr) return;
    for (const auto& [id, rtti] : s_Registry->classes) {
        if (!IsDerivedFromClassID(id, classID)) continue;
        if (onlyNonAbstract && rtti.isAbstract) continue;
        out.push_back(id);
    }
}

int Object::GetHighestRegisteredClassID() {
    using namespace ORVEX_FILE_ID;
    if (s_Registry == nullptr || s_Registry->classes.empty()) return -1;
    return s_Registry->classes.rbegin()->first;
}

void Object::InitializeAllClasses() {
    using namespace ORVEX_FILE_ID;
    CreateClassRegistryStorage();
    RunPhase(kRegister);
    // The base links have to be complete first; a class registered later has no ancestry bits
    // until this runs again.
    BuildDerivedTable();
    s_ClassIDTables.derivedBits = s_Registry->derivedBits.data();
}

void Object::CallInitializeClass() { ORVEX_FILE_ID::RunPhase(ORVEX_FILE_ID::kInitialize); }
void Object::CallPostInitializeClass() { ORVEX_FILE_ID::RunPhase(ORVEX_FILE_ID::kPostInitialize); }

void Object::CleanupAllClasses() {
    using namespace ORVEX_FILE_ID;
    RunPhase(kCleanup);
    delete CallbackTable();
    CallbackTable() = nullptr;
}

ORVEX_REGISTER_CLASS_CALLBACKS(Object, kClassObject, &RegisterObjectClass, nullptr, nullptr, nullptr)
