// A call that the callbacks it runs can make again (an Awake that adds a component of its own class,
// or instantiates its own game object) nests one level deeper each time; past the limit the call is
// refused, where the recursion would run the stack out.
#pragma once

#include <algorithm>
#include <vector>

#include "Runtime/Core/Platform/ScopedPush.h"

class CallbackNesting {
public:
    static constexpr int kMaxDepth = 32;

    // `depth` is the call's own per-thread count.
    explicit CallbackNesting(int& depth) : m_Depth(depth) { ++m_Depth; }
    ~CallbackNesting() { --m_Depth; }
    CallbackNesting(const CallbackNesting&) = delete;
    CallbackNesting& operator=(const CallbackNesting&) = delete;

    static bool TooDeep(int depth) { return depth >= kMaxDepth; }

private:
    int& m_Depth;
};

// The same for a call whose nesting counts per object (a behaviour that switches itself back in its
// own callbacks, or starts its own coroutine again), so that a chain of different objects goes
// through. `stack` is the call's own per-thread list of the objects inside it, innermost last.
class ObjectCallbackNesting : public ScopedPush<int> {
public:
    using ScopedPush::ScopedPush;

    static bool TooDeep(const std::vector<int>& stack, int instanceID) {
        return CallbackNesting::TooDeep(int(std::count(stack.begin(), stack.end(), instanceID)));
    }
};
