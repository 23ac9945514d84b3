/*
 * Holds a queue of typed events in memory and moves it to and from one value of the account data
 * store. Awake loads the queue through Decode; additions and removals then change the list, and
 * reach the store when the caller passes isSave or calls SaveEventData. A save encodes the whole
 * queue together with the last id, so numbering carries on after a reload.
 */
#include "framework/CanSaveEventManager.h"

#include "framework/AccountDataManager.h"
#include "framework/ByteBuffer.h"
#include "framework/Util.h"
#include "shared/CollectionsHelper.h"

using ClientServerLib::CollectionsHelper;

// The members are initialised in their declaration order, id, type, data, which has to match the
// order SaveData writes.
CanSaveEventItem::CanSaveEventItem(ByteBuffer& buffer)
    : id(buffer.ReadInt()), type(buffer.ReadInt()), data(buffer.ReadString()) {}

void CanSaveEventItem::SaveData(ByteBuffer& buffer) const {
    buffer.WriteInt(id);
    buffer.WriteInt(type);
    buffer.WriteString(data);
}

void CanSaveEventManager::Awake() { ReadEventData(); }

std::optional<std::vector<std::uint8_t>> CanSaveEventManager::Encode(const Stored& stored) {
    ByteBuffer buffer;
    buffer.WriteInt(stored.nowEventId);
    buffer.WriteInt(static_cast<std::int32_t>(stored.events.size()));
    for (const CanSaveEventItem& e : stored.events) e.SaveData(buffer);
    // One check at the end covers all the writes, because a refused text leaves the buffer marked
    // as failed.
    if (buffer.Failed()) return std::nullopt;
    return buffer.ToBytes();
}

std::optional<CanSaveEventManager::Stored> CanSaveEventManager::Decode(std::span<const std::uint8_t> bytes) {
    ByteBuffer buffer(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    Stored stored;
    stored.nowEventId = buffer.ReadInt();
    const std::int32_t count = buffer.ReadInt();
    // An event takes at least 10 bytes: a larger count cannot be right.
    if (buffer.Failed() || count < 0 || static_cast<std::size_t>(count) > buffer.Remaining() / 10) return std::nullopt;
    for (std::int32_t i = 0; i < count; ++i) {
        CanSaveEventItem item(buffer);
        // A read past the end yields 0 or a shortened text instead of throwing, so each item is
        // checked before it joins the list. One bad item rejects the whole value.
        if (buffer.Failed()) return std::nullopt;
        stored.events.push_back(std::move(item));
    }
    return stored;
}

void CanSaveEventManager::ReadEventData() {
    // Cleared before the lookup, so a missing or damaged value leaves an empty queue and not the
    // previous events.
    _saveEventList.clear();
    std::optional<std::vector<std::uint8_t>> bytes = AccountDataManager::GetBytes(_saveDatakey, std::nullopt);
    if (!bytes) return;  // no events stored: the last id stays as it is
    std::optional<Stored> stored = Decode(*bytes);
    if (!stored) {
        Util::LogError("CanSaveEventManager: the stored events are damaged; starting with none");
        return;
    }
    _nowEventId = stored->nowEventId;
    _saveEventList = std::move(stored->events);
}

void CanSaveEventManager::SaveEventData() {
    std::optional<std::vector<std::uint8_t>> bytes = Encode(Stored{_nowEventId, _saveEventList});
    if (!bytes) return;  // the buffer has logged the refused text; the stored queue stays as it was
    AccountDataManager::SetBytes(_saveDatakey, std::move(*bytes), true);
}

void CanSaveEventManager::AddEvent(std::int32_t type, std::string data, bool isSave) {
    // Checked before the event is queued: a single oversized text in the list would make Encode
    // refuse the whole queue, and every save would fail until that event was removed.
    if (data.size() > ByteBuffer::MaxBlockLength) {
        Util::LogError("CanSaveEventManager.AddEvent: refused an event of " + std::to_string(data.size()) +
                       " bytes of data; at most 65535 can be stored");
        return;
    }
    // Raised before use, so with a last id of 0 the first event gets 1.
    ++_nowEventId;
    _saveEventList.emplace_back(_nowEventId, type, std::move(data));
    if (isSave) SaveEventData();
}

void CanSaveEventManager::RemoveEvent(std::int32_t id, bool isSave) {
    CollectionsHelper::RemoveBy(_saveEventList, [id](int, const CanSaveEventItem& e) { return e.id == id; });
    if (isSave) SaveEventData();
}

void CanSaveEventManager::RemoveEvents(std::int32_t type, bool isSave) {
    CollectionsHelper::RemoveBy(_saveEventList, [type](int, const CanSaveEventItem& e) { return e.type == type; });
    if (isSave) SaveEventData();
}

std::optional<CanSaveEventItem> CanSaveEventManager::GetEvent(std::int32_t type, bool isRemove, bool isSave) {
    for (const CanSaveEventItem& e : _saveEventList) {
        if (e.type != type) continue;
        CanSaveEventItem found = e;  // the caller keeps it after its removal
        // Removal changes the list this loop is walking, which is harmless only because the method
        // returns right after it.
        if (isRemove) RemoveEvent(found.id, isSave);
        return found;
    }
    return std::nullopt;
}

std::vector<CanSaveEventItem> CanSaveEventManager::GetEvents(std::int32_t type, bool isRemove, bool isSave) {
    std::vector<CanSaveEventItem> found;
    for (const CanSaveEventItem& e : _saveEventList)
        if (e.type == type) found.push_back(e);
    // With no match nothing is saved, even with isSave; calling RemoveEvents directly saves in
    // either case.
    if (isRemove && !found.empty()) RemoveEvents(type, isSave);
    return found;
}

bool CanSaveEventManager::CheckHaveEvent(std::int32_t type) const {
    for (const CanSaveEventItem& e : _saveEventList)
        if (e.type == type) return true;
    return false;
}
