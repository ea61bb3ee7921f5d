/*
 * Builds one entry object from the arguments of addEntry and appends it to a list that the
 * constructor makes. Entries stay in the order of the calls, and nothing here removes or merges
 * them.
 */
#include "Managed/SecondaryScripts/EntryCollector.h"

#include "Managed/SecondaryScripts/CollectedEntry.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

void EntryCollector::ctor() {
    // The list has to exist before the first addEntry, which appends to it without a test.
    entries = New<System::List<ScriptRef<CollectedEntry>>>();
    counter = 1;
}

void EntryCollector::addEntry(const ScriptRef<ScriptObject>& reference, OrvexEngine::Vector3 first, OrvexEngine::Vector3 second,
                              OrvexEngine::Vector3 third, bool flag) {
    // A fresh object is made for each call, so adding the same values twice gives two separate
    // entries. The entry refers to the same `reference` object as the caller.
    ScriptRef<CollectedEntry> entry = New<CollectedEntry>();
    entry->reference = reference;
    entry->first = first;
    entry->second = second;
    entry->third = third;
    entry->flag = flag;
    entries->Add(entry);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::EntryCollector, SecondaryGame::kSecondaryScriptsImage, "", "EntryCollector") {
    c.field(ORVEX_FIELD(Public, entries)).field(ORVEX_FIELD(Public, counter)).field(ORVEX_FIELD(Public, source))
     .field(ORVEX_FIELD(Public, interval)).field(ORVEX_FIELD(Public, recording))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Public, addEntry), {"reference", "first", "second", "third", "flag"});
}
