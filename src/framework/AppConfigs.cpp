/*
 * Draws a new delay on each call.
 */
#include "framework/AppConfigs.h"

#include "engine/core/Random.h"

float AppConfigs::NetDealy() { return engine::Random::Range(0.0f, 5.0f); }
