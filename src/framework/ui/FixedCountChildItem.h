#pragma once
// One child of a recycling list: its place in the window, the data row it shows and its object. Moves work on the
// object's world position and do nothing once the object is gone.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class FixedCountChildItem {
public:
    FixedCountChildItem(int posIndex, int dataIndex, engine::GameObject* object)
        : posIndex(posIndex), dataIndex(dataIndex), item(object) {}
    virtual ~FixedCountChildItem() = default;

    int posIndex = 0;
    int dataIndex = 0;
    engine::Ref<engine::GameObject> item;
    engine::Vector3 moveHori;
    engine::Vector3 moveVert;
    engine::Vector3 targetPos;    // the position of its slot
    engine::Vector3 starMovePos;  // where its current timed move started

    // The object's world position; (1, 1, 1) when it is gone.
    engine::Vector3 position() const {
        engine::GameObject* o = item.Get();
        return o ? o->transform().position() : engine::Vector3::One();
    }
    void SetPosition(engine::Vector3 world) {
        if (engine::GameObject* o = item.Get()) o->transform().SetPosition(world);
    }

    virtual void Move(engine::Vector3 distance) {
        if (engine::GameObject* o = item.Get()) o->transform().SetPosition(o->transform().position() + distance);
    }
    virtual void MoveHori(float d) {
        moveHori.x = d;
        Move(moveHori);
    }
    virtual void MoveVert(float d) {
        moveVert.y = d;
        Move(moveVert);
    }
};
