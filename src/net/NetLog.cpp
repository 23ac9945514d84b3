/*
 * Passes each message through Redact and on to the matching Util call. Redact masks the values of
 * certain JSON keys and then the strings collected by AddSecret, in a list guarded by a mutex
 * because lines come from several threads. LogRepeated counts each distinct text and hands only
 * some of its occurrences to Log.
 */
#include "net/NetLog.h"

#include <map>
#include <mutex>
#include <vector>

#include "framework/Util.h"
#include "player/PlayerData.h"

namespace {

std::mutex secretsLock;
std::vector<std::string>& Secrets() {
    static std::vector<std::string> secrets;
    return secrets;
}

// Replaces the string value of "key": ... in JSON text by "***".
void RedactKey(std::string& text, std::string_view key) {
    // The quotes belong to the search text, so UniqueId does not match inside FromUniqueId.
    std::string quoted = "\"" + std::string(key) + "\"";
    for (auto at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) {
        auto p = at + quoted.size();
        while (p < text.size() && (text[p] == ' ' || text[p] == ':')) ++p;
        if (p >= text.size() || text[p] != '"') continue;
        // The scan for the closing quote steps over a backslash together with the character after
        // it, so an escaped quote does not end the value early.
        auto end = p + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        if (end >= text.size()) continue;
        text.replace(p + 1, end - p - 1, "***");
    }
}

}  // namespace

namespace NetLog {

void Log(std::string_view message) {
    Util::Log(Redact(message));
}
void Warning(std::string_view message) {
    Util::LogWarning(Redact(message));
}
void Error(std::string_view message) {
    Util::LogError(Redact(message));
}
void Exception(std::string_view message) {
    Util::LogException(Redact(message));
}

void LogRepeated(std::string_view message) {
    static std::mutex lock;
    // Keyed by the exact text before redaction, so messages that differ in one detail are counted
    // apart.
    static std::map<std::string, std::uint64_t, std::less<>> counts;
    std::uint64_t count = 0;
    {
        std::lock_guard guard(lock);
        auto it = counts.find(message);
        if (it == counts.end()) it = counts.emplace(std::string(message), 0).first;
        count = ++it->second;
    }
    // Climbs to the first power of ten not below count: 10 stops at 10 and is logged, 11 goes on
    // to 100 and is not. The division keeps the multiplication from overflowing.
    std::uint64_t power = 1;
    while (power < count && power <= UINT64_MAX / 10) power *= 10;
    if (power != count) return;
    Log(count == 1 ? std::string(message)
                   : std::string(message) + " (the " + std::to_string(count) +
                         "th time; the times between are not logged)");
}

bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void AddSecret(std::string value) {
    // An empty entry would match everywhere in Redact, whose loop would then insert asterisks
    // without end.
    if (value.empty()) return;
    std::lock_guard guard(secretsLock);
    for (const auto& s : Secrets())
        if (s == value) return;
    Secrets().push_back(std::move(value));
}

std::string Redact(std::string_view text) {
    std::string out(text);
    if (IsDebugBuild()) return out;
    for (auto key : {"GameId", "UniqueId", "FromUniqueId"}) RedactKey(out, key);
    std::lock_guard guard(secretsLock);
    // Searching resumes behind the three inserted asterisks, so a replacement is not matched
    // again.
    for (const auto& s : Secrets())
        for (auto at = out.find(s); at != std::string::npos; at = out.find(s, at + 3))
            out.replace(at, s.size(), "***");
    return out;
}

void RememberPlayerSecrets() {
    // Earlier ids stay in the list, so lines that still carry them are masked too.
    AddSecret(PlayerData::r().GameId);
}

}  // namespace NetLog
