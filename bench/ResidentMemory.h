#pragma once
// The process's resident memory as Linux reports it (/proc/self/status), for benchmarks that report what a
// run holds: now (VmRSS) and at its peak (VmHWM), which ResetPeakResident brings back to now so that one
// benchmark's peak is not an earlier one's.

#include <fstream>
#include <string>

namespace bench {

// A "Vm...:  1234 kB" line of /proc/self/status in megabytes; 0 where there is none.
inline double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, field.size() + 1, field + ":") == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

inline double ResidentMegabytes() { return StatusMegabytes("VmRSS"); }
inline double PeakResidentMegabytes() { return StatusMegabytes("VmHWM"); }
inline void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
