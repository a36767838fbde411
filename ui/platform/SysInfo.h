#pragma once
// The About window's "Systeminfo" button: finds the system information tool through two
// registry values and starts it, or says that it is not available.

#include <cstdint>
#include <string>

#include "SystemAccess.h"

namespace quorvel::platform {

// Reads the value subKeyRef of the key keyName below keyRoot into keyVal. A text value
// arrives without its terminating zero, a number value as decimal text, any other type
// leaves keyVal as passed. Returns false (keyVal "") when the key or value cannot be read or
// the value has no bytes.
bool GetKeyValue(SystemAccess& system, std::uint32_t keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal);

// Starts the tool named by "PATH" of the MSINFO key, else MSINFO32.EXE in the directory named
// by "MSINFO" of the Shared Tools Location key, else the desktop's own program for system
// information; any failure shows one message box.
void StartSysInfo(SystemAccess& system);

}  // namespace quorvel::platform
