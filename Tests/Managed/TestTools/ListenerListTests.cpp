// The run's listener list: every listener told in registration order, and a pass that listeners
// change while it runs.
#include <gtest/gtest.h>

#include "Managed/TestTools/TestResult.h"
#include "Managed/TestTools/TestRunListenerList.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/TestTools/GrowingRunListener.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::GrowingRunListener;
using TestTools::TestRunListenerList;

ScriptRef<GrowingRunListener> Listener(const ScriptRef<TestRunListenerList>& list, bool grows) {
    ScriptRef<GrowingRunListener> listener = New<GrowingRunListener>();
    listener->list = list;
    listener->grows = grows;
    list->AddListener(listener);
    return listener;
}

// A listener that registers another each time it is told: each pass tells the listeners listed
// when it began, so it ends, and the added ones hear from the next pass.
TEST(ListenerList, ListenersAddedWhileTheyAreToldHearFromTheNextPass) {
    ScriptRef<TestRunListenerList> list = New<TestRunListenerList>();
    ScriptRef<GrowingRunListener> quiet = Listener(list, false);
    ScriptRef<GrowingRunListener> growing = Listener(list, true);
    ScriptRef<TestTools::TestResultList> tests = New<TestTools::TestResultList>();
    list->OnRunBegin("IPhonePlayer"_s, tests);
    EXPECT_EQ(quiet->told, 1);
    EXPECT_EQ(growing->told, 1);
    EXPECT_EQ(list->listeners->get_Count(), 3);
    list->OnRunEnd(tests);
    EXPECT_EQ(quiet->told, 2);
    EXPECT_EQ(growing->told, 2);
    EXPECT_EQ(list->listeners->get_Count(), 5);
    ScriptRef<GrowingRunListener> added = ScriptRef<GrowingRunListener>::FromObject(list->listeners->get_Item(2).Object());
    EXPECT_EQ(added->told, 1);
}

// A listener that leaves the list as it is told: the ones after it are still told in that pass,
// and it hears nothing more.
TEST(ListenerList, AListenerThatLeavesAsItIsToldLeavesTheOthersTold) {
    ScriptRef<TestRunListenerList> list = New<TestRunListenerList>();
    ScriptRef<GrowingRunListener> leaving = Listener(list, false);
    leaving->leaves = true;
    ScriptRef<GrowingRunListener> quiet = Listener(list, false);
    ScriptRef<TestTools::TestResultList> tests = New<TestTools::TestResultList>();
    list->OnRunBegin("IPhonePlayer"_s, tests);
    EXPECT_EQ(leaving->told, 1);
    EXPECT_EQ(quiet->told, 1);
    list->OnRunEnd(tests);
    EXPECT_EQ(leaving->told, 1);
    EXPECT_EQ(quiet->told, 2);
}

}}  // namespace ::ORVEX_FILE_ID
