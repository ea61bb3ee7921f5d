// Scans a shader-definition text to its end: every token consumes input, numbers stay finite
// and the line counter never goes negative.
#include <cmath>
#include <cstdlib>

#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ShaderScanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ShaderErrors errors;
    Quillet::SetParseErrorList(&errors);
    Quillet::BeginScanning(reinterpret_cast<const char*>(data), size);
    size_t count = 0;
    for (int token; (token = Quillet::ScanNextToken()) != Quillet::kTokEnd;) {
        if (++count > size) std::abort();  // a token that consumed nothing
        if (token == Quillet::kTokNumber && !std::isfinite(Quillet::GetScannedTokenValue().number)) std::abort();
        if (Quillet::GetScannerLine() < 0) std::abort();
    }
    Quillet::EndScanning();
    Quillet::SetParseErrorList(nullptr);
    return 0;
}
