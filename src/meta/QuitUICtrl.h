#pragma once
// The quit confirmation (window UIType::QuitUI): Yes saves the stored preferences and quits, No closes it,
// and the promotion area opens the recommended app's store page. Opened by the lobby's back key and by the
// classic settings panel. Owned by its window; main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/PopupView.h"

namespace engine {
class GameObject;
}

class QuitUICtrl : public engine::Component {
public:
    static void OpenUI();

    void Start() override;

private:
    void OnYes();
    void OnNo();
    void OnForMark();

    engine::Ref<engine::GameObject> m_Content;
    PopupView::Once closing;
};
