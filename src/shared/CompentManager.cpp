#include "shared/CompentManager.h"

#include <algorithm>

namespace ClientServerLib {

std::shared_ptr<IComponent> CompentManager::AddComponent(IActor* actor, const ComponentType& type) {
    if (!actor) return nullptr;
    if (auto existing = GetComponent(actor, type)) return existing;
    std::shared_ptr<IComponent> component;
    if (auto* creater = dynamic_cast<IComponentCreater*>(actor)) {
        component = creater->CreateComponent(type.type);
        if (!component || !type.is(*component)) return nullptr;
    } else {
        component = type.make();
    }
    if (auto* base = dynamic_cast<ComponentBase*>(component.get())) base->SetActor(actor);
    component->Awake();
    allCompents[actor].push_back(component);
    if (dynamic_cast<IStart*>(component.get())) startCompents.push_back(component);
    if (dynamic_cast<IUpdate*>(component.get())) updateCompents.push_back(component);
    return component;
}

std::shared_ptr<IComponent> CompentManager::GetComponent(IActor* actor, const ComponentType& type) {
    if (!actor) return nullptr;
    const auto found = allCompents.find(actor);
    if (found == allCompents.end()) return nullptr;
    for (const auto& component : found->second)
        if (type.is(*component)) return component;
    return nullptr;
}

void CompentManager::Forget(const std::shared_ptr<IComponent>& component) {
    const auto ticking = std::find(updateCompents.begin(), updateCompents.end(), component);
    if (ticking != updateCompents.end()) updateCompents.erase(ticking);
    const auto queued = std::find(startCompents.begin(), startCompents.end(), component);
    if (queued != startCompents.end()) startCompents.erase(queued);
    if (auto* base = dynamic_cast<ComponentBase*>(component.get())) base->ClearnActor();
}

bool CompentManager::RemoveComponent(IActor* actor, const ComponentType& type) {
    const auto found = allCompents.find(actor);
    if (found == allCompents.end()) return true;
    auto& list = found->second;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return type.is(*c); });
    if (it == list.end()) return true;
    const std::shared_ptr<IComponent> component = *it;
    list.erase(it);
    component->OnDestroy();
    // OnDestroy may have changed the registry: look the actor up again.
    const auto again = allCompents.find(actor);
    if (again != allCompents.end() && again->second.empty()) allCompents.erase(again);
    Forget(component);
    return true;
}

void CompentManager::RemoveAllCompoent(IActor* actor) {
    const auto found = allCompents.find(actor);
    if (found == allCompents.end()) return;
    const std::vector<std::shared_ptr<IComponent>> list = std::move(found->second);
    allCompents.erase(found);
    for (const auto& component : list) Forget(component);
}

void CompentManager::ExeUpdate(const ExceptionHandler& handler) {
    while (!startCompents.empty()) {
        const std::shared_ptr<IComponent> component = startCompents.front();
        startCompents.pop_front();
        FunHelper::Try([&] { dynamic_cast<IStart&>(*component).Start(); }, handler);
    }
    for (std::size_t i = 0; i < updateCompents.size(); ++i) {
        const std::shared_ptr<IComponent> component = updateCompents[i];  // kept alive through its own removal
        FunHelper::Try([&] { dynamic_cast<IUpdate&>(*component).Update(); }, handler);
    }
}

}  // namespace ClientServerLib
