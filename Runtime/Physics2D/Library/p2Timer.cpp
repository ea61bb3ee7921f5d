#include "Runtime/Physics2D/Library/p2Timer.h"

#include <sys/time.h>

p2Timer::p2Timer() {
    Reset();
}

void p2Timer::Reset() {
    timeval t;
    gettimeofday(&t, nullptr);
    m_startSeconds = (uint32_t)t.tv_sec;
    m_startMicroseconds = (uint32_t)t.tv_usec;
}

float p2Timer::GetMilliseconds() const {
    timeval t;
    gettimeofday(&t, nullptr);
    // The microsecond difference is signed: negative when a second boundary was crossed.
    int64_t micro = (int64_t)(uint32_t)t.tv_usec - (int64_t)m_startMicroseconds;
    return (float)((uint32_t)t.tv_sec - m_startSeconds) * 1000.0f + (float)micro * 0.001f;
}
