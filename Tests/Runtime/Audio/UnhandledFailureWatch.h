// What the managed unhandled-exception handler, which the engine subscribed when it loaded the
// script assemblies, logs about the tests' caused failure, counted on any thread; and the
// process's end, recorded instead of done.
#pragma once

namespace OrvexTest {

class UnhandledFailureWatch {
public:
    UnhandledFailureWatch();
    ~UnhandledFailureWatch();
    UnhandledFailureWatch(const UnhandledFailureWatch&) = delete;
    UnhandledFailureWatch& operator=(const UnhandledFailureWatch&) = delete;

    // The handler's lines: the failure as unhandled, and its cause as the inner exception.
    int UnhandledLines() const;
    int InnerLines() const;
    // The lines of any kind that name the failure (the engine's own log of the call included).
    int FailureLines() const;
    bool ProcessEnded() const;
};

}  // namespace OrvexTest
