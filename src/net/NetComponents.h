#pragma once
// Registers the component types of this layer (and of the layers below it) with engine::ComponentRegistry, so
// templates can carry them. Called once at start-up and by test fixtures; again does nothing.

void RegisterNetComponents();
