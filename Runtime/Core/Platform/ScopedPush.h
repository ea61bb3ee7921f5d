// A value on a stack for a scope: pushed as the scope begins, popped as it ends, however it ends.
#pragma once

#include <vector>

template <class T>
class ScopedPush {
public:
    ScopedPush(std::vector<T>& stack, T value) : m_Stack(stack) { m_Stack.push_back(value); }
    ~ScopedPush() { m_Stack.pop_back(); }
    ScopedPush(const ScopedPush&) = delete;
    ScopedPush& operator=(const ScopedPush&) = delete;

private:
    std::vector<T>& m_Stack;
};
