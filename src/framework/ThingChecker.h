#pragma once
// A persisted set of things already done (key -> data text), stored as JSON under "ThingChecker" in the account
// data store and loaded on first use. Static; main thread. Nothing in the game calls it yet.

#include <map>
#include <string>
#include <string_view>

struct ThingChecker {
    static constexpr std::string_view _saveDakey = "ThingChecker";

    static bool ThingIsDo(std::string_view key);
    // Records or replaces key with its data; saves the store when asked.
    static void AddDoting(std::string_view key, std::string_view data, bool isSave);
    static void Save();

    // Forgets what was loaded, so the next use reads the store again (for tests and a change of user).
    static void Reset();
};
