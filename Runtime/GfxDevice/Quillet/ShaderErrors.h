// The ordered error list of one shader build: scanner, parser, builders and program creation
// report into it; a message repeated on the same line is kept once.
#pragma once
#include <cstdint>
#include <set>
#include <string>

struct ShaderError {
    std::string message;
    std::string secondText;
    std::string thirdText;
    int32_t code = -1;
    int32_t line = -1;
    bool warning = false;
    bool persistent = false;

    // Errors before warnings, then third text, line, code and message.
    bool operator<(const ShaderError& other) const;
};

class ShaderErrors {
public:
    using Errors = std::set<ShaderError>;
    const Errors& GetErrors() const { return m_Errors; }
    Errors& GetErrors() { return m_Errors; }

private:
    Errors m_Errors;
};

void AddShaderError(ShaderErrors& errors, const std::string& message, int line, bool warning, bool persistent);
void ClearNonPersistentShaderErrors(ShaderErrors& errors);
bool HasShaderErrors(const ShaderErrors& errors);

namespace Quillet {

// The name the definition being parsed declared; build messages print it.
extern std::string CurrentShaderName;

}  // namespace Quillet
