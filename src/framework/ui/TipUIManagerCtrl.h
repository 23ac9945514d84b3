#pragma once
// The overlay for short-lived feedback above the windows: a dialog (error, question, question with close), a
// waiting spinner and a loading spinner with time-outs, the cloud transition, icons flying to a counter, rising
// icon-and-text labels, a pointing hand and an advertisement notice. Created on first use from the template
// UIType::GlobalTipUI under the UI root and kept for the run. Delays run on SchudleManger, moves on engine tweens;
// all callbacks run on the main thread and never once the overlay is destroyed.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/TipManagerUICtrl_Base.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class TipUIManagerCtrl : public TipManagerUICtrl_Base {
public:
    using Callback = std::function<void()>;
    enum class FlyObjType { None = 0, Coin = 1, Diamon = 2, Power = 3 };

    // The dialog's parts (the "ErrorTip" child), attached to it under "ic".
    struct ErrorTip_IC {
        engine::Ref<engine::GameObject> self;
        engine::Ref<engine::GameObject> content;  // "Content", carries the open and close clip
        engine::Ref<engine::Text> title;          // "Content/Title"
        engine::Ref<engine::Text> tipInfo;        // "Content/TipInfo"
        engine::Ref<engine::Button> yes;          // "Content/Buttons/Yes"
        engine::Ref<engine::Button> no;           // "Content/Buttons/No"
        engine::Ref<engine::Button> closeDisConnect;  // "Content/CloseDisConnect"
    };

    static TipUIManagerCtrl* instance();

    // One dialog at a time: a request while one is open or closing is dropped. Each button closes the dialog and
    // runs its own callback 0.5 s after the press.
    void ShowErrorTip(std::string content, Callback clickYes = {}, std::string title = "Error");
    void ShowAskWindow(std::string title, std::string content, Callback clickYes = {}, Callback clickNo = {});
    void ShowCancelAskWindow(std::string title, std::string content, Callback clickYes = {}, Callback clickNo = {},
                             Callback clickClose = {});
    bool IsDialogOpen() const;

    // Shows or hides a spinner; a shown spinner hides itself and calls back after witeTime seconds unless it was
    // hidden in between.
    void ShowWait(bool isShow, std::string tipText = "", Callback outTimeCallback = {}, float witeTime = 15);
    void ShowLoading(bool isShow, Callback outTimeCallback = {}, float witeTime = 10);

    // Plays the cloud clip forwards (olderPlay) or backwards; after the clip's length hides it when asked and calls back.
    void ShowCloudEffect(bool olderPlay = true, bool finishIsHidden = true, Callback callback = {});

    // At most 7 copies, 0.15 s apart, each flying 1 s from startPos to endPos (world); callback 1 s after the last
    // spawn. A missing template flies nothing and never calls back.
    void FlyAddObj(FlyObjType type, engine::Vector3 startPos, engine::Vector3 endPos, int count, Callback callback = {});
    void FlyAddObj(engine::GameObject* flyTemplate, engine::Vector3 startPos, engine::Vector3 endPos, int count,
                   Callback callback = {});
    void FlyAddObjHaveScale(engine::GameObject* flyTemplate, engine::Vector3 startPos, engine::Vector3 endPos, int count,
                            engine::Vector3 endScale, Callback callback = {});

    // A label rising moveheight units over 1.5 s from pos (world), fading in and out. An empty sprite path shows
    // the text alone; labelTemplate defaults to the "FlyIconText" child.
    void ShowFlyIconText(engine::Vector3 pos, std::string spritePath, std::string text, float moveheight = 50,
                         engine::GameObject* labelTemplate = nullptr);

    void ShowHandTip(engine::Vector3 pos);
    void HiddenTip();
    void ShowAdTip(Callback callback = {});

private:
    void ShowErrorTimeByType(int type, std::string title, std::string content, Callback clickYes, Callback clickNo,
                             Callback clickClose);
    ErrorTip_IC* DialogParts();
    void OnClickErrorTipButton(const std::string& eventKey);
    void ShowSpinner(engine::GameObject* spinner, bool isShow, const std::string* tipText, Callback outTimeCallback,
                     float witeTime);
    void FlyAddObjCore(engine::GameObject* flyTemplate, FlyObjType type, engine::Vector3 startPos, engine::Vector3 endPos,
                       int count, engine::Vector3 endScale, Callback callback);
    void After(float seconds, Callback action);

    static inline engine::Ref<TipUIManagerCtrl> _instance;
};
