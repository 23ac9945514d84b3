#pragma once
// A placeholder that, before its first frame, puts a fresh copy of its template (by asset path) in its own place
// (parent, local position and rotation, sibling index; not its scale) and destroys itself.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class UpdatePrefab : public engine::Component {
public:
    std::string prefabe;  // template path
    ENGINE_FIELDS(UpdatePrefab, prefabe)

    void Start() override;
};
