/*
 * Each update adds rotatSpeed.z times deltaTime: 30 over 0.5 seconds adds 15.
 */
#include "framework/ui/RotationBack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void RotationBack::Update() { transform().localRotation += rotatSpeed.z * engine::Time::deltaTime; }
