// The short text of an HTTP status code, as the system shows it next to the number.
#pragma once

const char* GetHttpStatusText(int status);
