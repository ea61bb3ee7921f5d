// Records every console line (console type and text) printed while it lives. The lines go on
// to standard output only when the hook answers 1.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/DebugLog.h"

namespace OrvexTest {

class ConsoleCapture {
public:
    struct Line {
        int consoleType;
        std::string text;
    };

    explicit ConsoleCapture(int hookResult = 0) : m_HookResult(hookResult) {
        s_Active = this;
        SetConsolePrintHook(&Hook);
    }
    ~ConsoleCapture() {
        SetConsolePrintHook(nullptr);
        s_Active = nullptr;
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_Lines; }
    void Clear() { m_Lines.clear(); }
    std::string Text() const {
        std::string all;
        for (const Line& line : m_Lines) all += line.text;
        return all;
    }

private:
    static int Hook(int consoleType, const char* format, va_list args) {
        va_list sized;
        va_copy(sized, args);
        const int length = std::vsnprintf(nullptr, 0, format, sized);
        va_end(sized);
        std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
        std::vsnprintf(text.data(), text.size() + 1, format, args);
        s_Active->m_Lines.push_back({consoleType, std::move(text)});
        return s_Active->m_HookResult;
    }

    static inline ConsoleCapture* s_Active = nullptr;
    std::vector<Line> m_Lines;
    int m_HookResult;
};

}  // namespace OrvexTest
