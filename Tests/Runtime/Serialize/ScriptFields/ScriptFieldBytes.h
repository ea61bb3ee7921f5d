// The script fields of one managed object alone, written to bytes in memory and read back
// (references as instance IDs). Shared by the script-field tests and their fuzz entry.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class ScriptObject;

namespace OrvexTest {

// False when the writer could not finish.
bool WriteScriptFieldBytes(ScriptObject* object, std::vector<uint8_t>& bytes);

struct ScriptFieldRead {
    bool endedInside;   // the cursor stopped within the bytes
    bool corrupt;       // the read refused what it found
};
ScriptFieldRead ReadScriptFieldBytes(ScriptObject* object, const uint8_t* data, size_t size);

}  // namespace OrvexTest
