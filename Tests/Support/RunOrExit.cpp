#include "Tests/Support/RunOrExit.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

namespace OrvexTest {

void RunOrExit(const char* what, double seconds, void (*work)(void*), void* context) {
    std::promise<void> ended;
    std::future<void> done = ended.get_future();
    std::thread watchdog([&] {
        if (done.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready) return;
        std::fprintf(stderr, "%s did not end within %.0f s: hung\n", what, seconds);
        std::fflush(stderr);
        _exit(1);
    });
    work(context);
    ended.set_value();
    watchdog.join();
}

}  // namespace OrvexTest
