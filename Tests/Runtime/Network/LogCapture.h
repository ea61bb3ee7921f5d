// Collects every engine log line while installed, so tests can ask what the network said.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Platform/DebugLog.h"

namespace NetworkTest {

inline std::vector<std::string>& CapturedLines() {
    static std::vector<std::string> lines;
    return lines;
}
inline void CaptureLine(const char* message, std::string&, std::string&, int, std::string&, int&, int, int) {
    CapturedLines().emplace_back(message);
}
inline void StartCapture() {
    CapturedLines().clear();
    SetLogPreprocessHook(&CaptureLine);
}
inline void StopCapture() { SetLogPreprocessHook(nullptr); }
inline bool Logged(const std::string& text) {
    for (const std::string& line : CapturedLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace NetworkTest
