// A call that the callbacks it runs can make again (an Awake that adds a component of its own class,
// or instantiates its own game object) nests one level deeper each time; past the limit the call is
// refused, where the recursion would run the stack out.
#pragma once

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
