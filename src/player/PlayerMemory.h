#pragma once
// Forgets everything this layer holds in memory: the loaded records, the globals' and the hub's caches and
// values, the tutorial states. The next use reads the stored preferences again. Start-up's data wipe and the
// tests' clean worlds use it. Main thread only.

struct PlayerMemory {
    static void Forget();
};
