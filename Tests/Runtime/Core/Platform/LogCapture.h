// Records what reaches the debug log while it lives, and keeps it off the console.
#pragma once
#include <cstdarg>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/DebugLog.h"

namespace OrvexTest {

struct LoggedMessage {
    std::string message;
    std::string file;
    int mode;
    int instanceID;  // the context object, 0 for none
};

// The message list is one static shared by every instance, and the destructor sets both hooks to
// null instead of putting earlier ones back, so two captures must not overlap in time.
class LogCapture {
public:
    LogCapture() {
        Messages().clear();
        SetLogPreprocessHook(&Record);
        SetConsolePrintHook(&Silence);
    }
    ~LogCapture() {
        SetLogPreprocessHook(nullptr);
        SetConsolePrintHook(nullptr);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // This is a reference to the live list: messages logged later show up in it, and Clear or a
    // new capture empties it.
    const std::vector<LoggedMessage>& Get() const { return Messages(); }
    void Clear() { Messages().clear(); }

private:
    static std::vector<LoggedMessage>& Messages() {
        static std::vector<LoggedMessage> messages;
        return messages;
    }
    // The message, file, mode and object are copied here, so they can be read after the logging
    // call has returned.
    static void Record(const char* message, std::string&, std::string&, int, std::string& file, int&, int mode, int instanceID) {
        Messages().push_back({message, file, mode, instanceID});
    }
    static int Silence(int, const char*, va_list) { return 0; }
};

}  // namespace OrvexTest
