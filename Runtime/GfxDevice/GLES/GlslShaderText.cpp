#include "Runtime/GfxDevice/GLES/GlslShaderText.h"

namespace { namespace ORVEX_FILE_ID {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}}  // namespace ::ORVEX_FILE_ID

void ExtractShaderSection(const std::string& text, const char* name, std::string& section, std::string& rest) {
    section.clear();
    rest = text;
    const std::string directive = std::string("#ifdef ") + name;
    const size_t start = text.find(directive);
    if (start == std::string::npos) return;
    const size_t bodyStart = start + directive.size();
    // Each search goes on from the last match of its own directive, so deep nesting costs no
    // rescans: neither directive can begin inside the other.
    size_t nestedIf = text.find("#if", bodyStart);
    size_t endif = text.find("#endif", bodyStart);
    int depth = 1;
    while (endif != std::string::npos) {
        if (nestedIf < endif) {
            ++depth;
            nestedIf = text.find("#if", nestedIf + 3);
            continue;
        }
        if (--depth == 0) {
            section = text.substr(bodyStart, endif - bodyStart);
            // The character after "#endif" (its line break) goes with it, when there is one.
            const size_t end = endif + 6;
            const size_t after = end < text.size() ? end + 1 : end;
            rest = text.substr(0, start) + text.substr(after);
            return;
        }
        endif = text.find("#endif", endif + 6);
    }
}

std::string AddFragmentPrecision(const std::string& text, bool highPrecision) {
    using namespace ORVEX_FILE_ID;
    size_t head = 0;
    while (head < text.size()) {
        if (IsSpace(text[head])) {
            ++head;
        } else if (text[head] == '#') {
            const size_t lineEnd = text.find('\n', head);
            head = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
        } else {
            break;
        }
    }
    const char* precision = highPrecision ? "precision highp float;\n" : "precision mediump float;\n";
    // A directive on the last line without its line break must not swallow the precision line.
    const bool needsBreak = head == text.size() && head > 0 && text[head - 1] != '\n';
    return text.substr(0, head) + (needsBreak ? "\n" : "") + precision + text.substr(head);
}
