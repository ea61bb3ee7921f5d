// Keeps a list of entries that other scripts add by name.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace SecondaryGame {

// Naming the class is enough for the references below; code that creates or reads an entry needs
// its full header.
class CollectedEntry;

class EntryCollector final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EntryCollector);
public:
    // Made by ctor and filled by addEntry in call order, duplicates included.
    ScriptRef<System::List<ScriptRef<CollectedEntry>>> entries;
    int32_t counter;
    ScriptRef<OrvexEngine::Object> source;
    float interval;
    bool recording;

    void ctor();
    virtual void Main() {}
    virtual void addEntry(const ScriptRef<ScriptObject>& reference, OrvexEngine::Vector3 first, OrvexEngine::Vector3 second,
                          OrvexEngine::Vector3 third, bool flag);
};

}  // namespace SecondaryGame
