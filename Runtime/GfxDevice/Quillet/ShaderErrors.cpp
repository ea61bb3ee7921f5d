/*
 * Fills, prunes and queries the ordered set of shader errors, whose comparison decides both the
 * order and what counts as a duplicate.
 */
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"

#include <tuple>

namespace Quillet {

std::string CurrentShaderName;

}  // namespace Quillet

bool ShaderError::operator<(const ShaderError& other) const {
    // secondText and persistent take no part, so entries differing only there are equal and the
    // first one inserted stays.
    return std::tie(warning, thirdText, line, code, message) <
           std::tie(other.warning, other.thirdText, other.line, other.code, other.message);
}

void AddShaderError(ShaderErrors& errors, const std::string& message, int line, bool warning, bool persistent) {
    ShaderError error;
    error.message = message;
    error.line = line;
    error.warning = warning;
    error.persistent = persistent;
    errors.GetErrors().insert(std::move(error));
}

void ClearNonPersistentShaderErrors(ShaderErrors& errors) {
    ShaderErrors::Errors& list = errors.GetErrors();
    for (auto it = list.begin(); it != list.end();)
        it = it->persistent ? std::next(it) : list.erase(it);
}

bool HasShaderErrors(const ShaderErrors& errors) {
    for (const ShaderError& error : errors.GetErrors())
        if (!error.warning) return true;
    return false;
}
