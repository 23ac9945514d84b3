#pragma once
// Test components that record their callbacks as "ObjectName.Callback" into one shared log, so a test can
// compare whole orders. The log is cleared by each test's fixture.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Fixture.h"

namespace enginetest {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

inline void Record(const engine::Component& c, const char* what) { Log().push_back(c.gameObject().name + "." + what); }

// Records the lifecycle callbacks, not the per-frame ones.
class LifecycleProbe : public engine::Component {
public:
    void Awake() override { Record(*this, "Awake"); }
    void OnEnable() override { Record(*this, "OnEnable"); }
    void Start() override { Record(*this, "Start"); }
    void OnDisable() override { Record(*this, "OnDisable"); }
    void OnDestroy() override { Record(*this, "OnDestroy"); }
};

// Also records Update and LateUpdate.
class FrameProbe : public LifecycleProbe {
public:
    void Update() override { Record(*this, "Update"); }
    void LateUpdate() override { Record(*this, "LateUpdate"); }
};

// A test fixture whose log starts empty.
class ProbeFixture : public engine::Fixture {
protected:
    ProbeFixture() { Log().clear(); }
};

}  // namespace enginetest
