/*
 * Joins two paths as UTF-8 text after rejecting null parts; an input that is already the answer is
 * returned itself.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Path.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace System::IO {

ScriptRef<ScriptString> Path::Combine(const ScriptRef<ScriptString>& path1, const ScriptRef<ScriptString>& path2) {
    if (!path1) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: path1");
    if (!path2) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: path2");
    const std::string first = path1->ToUtf8(), second = path2->ToUtf8();
    if (second.empty()) return path1;
    // The test for an empty first part must precede the back() call below, which is undefined on
    // an empty string.
    if (first.empty() || second[0] == '/') return path2;
    return ScriptString::FromUtf8(first.back() == '/' ? first + second : first + "/" + second);
}

}  // namespace System::IO
