#pragma once
// Where src/net writes its log lines (through Util, from any thread), each one redacted: outside a debug
// build the player's game id and the device address never reach the log.

#include <string>
#include <string_view>

namespace NetLog {

void Log(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(std::string_view message);
// For a line that comes again and again (a retry, the same failure): only its 1st, 10th, 100th, ... time is
// logged, with the count, so an idle day leaves a few lines instead of thousands.
void LogRepeated(std::string_view message);

// Values that must not reach the log file (the game id, the device address); empty values are ignored.
void AddSecret(std::string value);
// In a debug build the text as it is; otherwise every known secret and the values of the JSON keys
// "GameId", "UniqueId" and "FromUniqueId" replaced by "***".
std::string Redact(std::string_view text);
bool IsDebugBuild();
// Main thread: takes the player's current game id into the secrets (it changes at registration).
void RememberPlayerSecrets();

}  // namespace NetLog
