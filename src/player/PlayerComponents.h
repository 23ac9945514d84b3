#pragma once
// Registers the component types of this layer with engine::ComponentRegistry (StartMain for the first scene,
// the router and the stand-in windows), so templates can carry them. Called once at start-up and by test
// fixtures, after the framework's registrations; again does nothing.

void RegisterPlayerComponents();
