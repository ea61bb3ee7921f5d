// A round-trip measurement to an IPv4 address with an ICMP echo, run on the network manager's
// worker thread and read by the main thread under the record's lock.
#pragma once
#include <memory>
#include <mutex>
#include <string>

class PingTime {
public:
    explicit PingTime(std::string address) : m_Address(std::move(address)) {}

    int GetTime() const;
    bool IsDone() const;
    std::string GetAddress() const;

    // The worker thread's whole measurement: about one second at most when nothing answers.
    void Run();

private:
    void Finish(int time);

    mutable std::mutex m_Lock;
    int m_Time = -1;
    bool m_Done = false;
    std::string m_Address;
};

using PingTimePtr = std::shared_ptr<PingTime>;
