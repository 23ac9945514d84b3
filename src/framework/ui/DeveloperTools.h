#pragma once
// The switch that lets the developer test components act. Off in every run of the game; tests and developer
// tools turn it on. The components are never registered for templates, so no scene of a release build can hold them.

struct DeveloperTools {
    static inline bool enabled = false;
};
