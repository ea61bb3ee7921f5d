// Runs work under a watchdog, for tests of faults that hang.
#pragma once

namespace OrvexTest {

// Runs work; when it has not ended within the seconds, reports what and ends the test program,
// as a hung thread can be neither joined nor left behind.
void RunOrExit(const char* what, double seconds, void (*work)(void*), void* context);
template <typename Work>
void RunOrExit(const char* what, double seconds, Work& work) {
    RunOrExit(what, seconds, [](void* context) { (*static_cast<Work*>(context))(); }, &work);
}

}  // namespace OrvexTest
