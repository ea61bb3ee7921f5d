// Component classes the object-model tests build scenes from, and the log of what they saw.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Objects/Component.h"

namespace OrvexTest {

// Class IDs of the test classes: inside the derived-class table, on numbers no engine class takes.
constexpr int kClassRecorder = 210;
constexpr int kClassRecorderChild = 220;
constexpr int kClassCatchAll = 219;

// Every hook call a recorder sees, as "<name>:<hook>:<value>".
std::vector<std::string>& RecordedCalls();

class Recorder : public Component {
public:
    explicit Recorder(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassRecorder; }
    void FinishLoad(int awakeMode) override;
    void Deactivate(int operation) override;
    void WillDestroyComponent() override;
    uint32_t GetSupportedMessages() override { return supportedMessages; }

    uint32_t supportedMessages = 0;
    // Runs once inside the next Deactivate (then cleared).
    void (*onDeactivate)(Recorder&) = nullptr;
    void (*onFinishLoad)(Recorder&) = nullptr;
    // Runs once inside the next WillDestroyComponent (then cleared); the call is not recorded.
    void (*onWillDestroy)(Recorder&) = nullptr;
    // Runs on every message the recorder receives.
    void (*onMessage)(Recorder&) = nullptr;
};

class RecorderChild : public Recorder {
public:
    explicit RecorderChild(MemoryLabel label) : Recorder(label) {}
    int GetClassID() const override { return kClassRecorderChild; }
};

// Receives messages through a catch-all handler, like a script behaviour.
class CatchAll : public Component {
public:
    explicit CatchAll(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassCatchAll; }
};

}  // namespace OrvexTest
