#include "Platform/Http/HttpSettings.h"

namespace { namespace ORVEX_FILE_ID {
HttpSettings s_Settings;
}}  // namespace ::ORVEX_FILE_ID

const HttpSettings& GetHttpSettings() { return ORVEX_FILE_ID::s_Settings; }
void SetHttpSettings(const HttpSettings& settings) { ORVEX_FILE_ID::s_Settings = settings; }
