#pragma once
// Further shared constants: the event type of a persisted event (CanSaveEventManager) announcing a newly opened
// room, its data the room number as decimal text; added after a round's summary and taken by the lobby.

struct ProjectDefine {
    static constexpr int NewThemeOpenEvent = 1;
};
