/*
 * Checks the fixed-size callback list, the global table of such lists and the table of
 * runtime-initialise pairs. Each callback appends its letter to one shared string, so a test reads
 * both the calls and their order from it and must clear it first.
 */
#include "Runtime/Core/Memory/CallbackArray.h"

#include <gtest/gtest.h>

#include <string>

#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"

namespace { namespace ORVEX_FILE_ID {

std::string g_Calls;

void CallA() { g_Calls += "A"; }
void CallB() { g_Calls += "B"; }
void CallC() { g_Calls += "C"; }

TEST(CallbackArray, AFullListIgnoresFurtherRegistrations) {
    g_Calls.clear();
    CallbackArray list;
    for (int i = 0; i < CallbackArray::kSlotCount; ++i) list.Register(&CallA);
    list.Register(&CallB);
    list.Invoke();
    // Six letters mean six slots: the repeated function fills them all, and the seventh
    // registration is dropped without replacing an earlier one.
    EXPECT_EQ(g_Calls, "AAAAAA");
}

TEST(CallbackArray, UnregisterClearsEverySlotOfTheFunction) {
    g_Calls.clear();
    CallbackArray list;
    list.Register(&CallA);
    list.Register(&CallB);
    list.Register(&CallA);
    list.Unregister(&CallA);
    list.Register(&CallC);  // takes the first freed slot, so it runs first
    list.Invoke();
    EXPECT_EQ(g_Calls, "CB");
}

TEST(CallbackArray, GlobalTableHasEightLists) {
    g_Calls.clear();
    CallbackArray* lists = GetGlobalCallbacks();
    lists[kCallbacksInitializedEngine].Register(&CallB);
    lists[7].Register(&CallC);
    lists[kCallbacksInitializedEngine].Invoke();
    // The lists are global and outlive the test, so both callbacks are taken out again.
    lists[kCallbacksInitializedEngine].Unregister(&CallB);
    lists[7].Unregister(&CallC);
    EXPECT_EQ(g_Calls, "B");
}

TEST(RuntimeInitializeCallbacks, AnEmptyTableRegistersTheSevenModules) {
    RuntimeInitializeTable table;
    table.Run();
    EXPECT_EQ(table.GetCount(), 7);
}

TEST(RuntimeInitializeCallbacks, RegisteredPairsRunInOrderAndOnlyThem) {
    g_Calls.clear();
    RuntimeInitializeTable table;
    table.Register({nullptr, &CallB});
    // A pair with no second function is skipped by Run but still counts as an entry.
    table.Register({&CallC, nullptr});
    table.Register({nullptr, &CallA});
    table.Run();
    EXPECT_EQ(g_Calls, "BA");  // the class-registration half is not called here
    EXPECT_EQ(table.GetCount(), 3);
}

}}  // namespace ::ORVEX_FILE_ID
