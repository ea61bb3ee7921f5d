/*
 * Logs the type, message and call stack of an uncaught exception from a terminate handler, then
 * passes control to the handler that it replaced.
 */
#include "Classes/UncaughtExceptionHandler.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

#include "Classes/ShellEngine.h"
#include "Platform/Device/DeviceSystemLog.h"

namespace { namespace ORVEX_FILE_ID {

std::terminate_handler s_Previous = nullptr;
bool s_Installed = false;

std::string CallStackSymbols() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    // A null symbol table, which backtrace_symbols returns on failure, gives empty text.
    for (int i = 0; symbols != nullptr && i < count; ++i) {
        text += symbols[i];
        text += '\n';
    }
    // The strings share one block with the array, so a single free releases them all.
    std::free(symbols);
    return text;
}

std::string ExceptionName(const std::type_info* type) {
    if (type == nullptr) return "unknown";
    int status = 0;
    char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    // Falls back to the mangled name if demangling fails.
    std::string name = status == 0 && demangled != nullptr ? demangled : type->name();
    std::free(demangled);
    return name;
}

[[noreturn]] void LogUncaughtException() {
    std::string reason = "none";
    if (std::exception_ptr current = std::current_exception()) {
        try {
            // Rethrowing is how the message is reached; an exception not derived from
            // std::exception keeps the reason "none".
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
        }
    }
    DeviceSystemLog("Uncaught exception: %s: %s\n%s", ExceptionName(abi::__cxa_current_exception_type()).c_str(),
                    reason.c_str(), CallStackSymbols().c_str());
    if (s_Previous != nullptr) s_Previous();
    // Reached if there is no previous handler or it returns.
    std::abort();
}

}}  // namespace ::ORVEX_FILE_ID

void InstallUncaughtExceptionHandler() {
    using namespace ORVEX_FILE_ID;
    // A second installation would save this handler as its own predecessor, and it would then call
    // itself.
    if (s_Installed) return;
    s_Installed = true;
    s_Previous = std::set_terminate(&LogUncaughtException);
}

void OrvexTrap() { ShellTrap(); }
