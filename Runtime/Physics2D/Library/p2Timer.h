#pragma once
// Wall-clock timer for steps and sub-steps.
#include <cstdint>

class p2Timer {
public:
    p2Timer();
    void Reset();
    float GetMilliseconds() const;

private:
    uint32_t m_startSeconds;
    uint32_t m_startMicroseconds;
};
