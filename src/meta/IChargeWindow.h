#pragma once
// The charge window (coin, gem and power-up tabs) as the layers below the lobby see it. The lobby's
// GameChargeUICtrl implements it and installs its opener when the lobby registers its components; the
// power-up shop inside the window reaches its window through its parents, and the top bar, the bet screen and
// the power meter open it with Show. Main thread.

class IChargeWindow {
public:
    static constexpr int CoinType = 0;
    static constexpr int DiamonType = 1;
    static constexpr int PowerType = 2;

    virtual ~IChargeWindow() = default;
    virtual void ChangeChargeType(int type) = 0;
    virtual void CloseUI() = 0;

    // Opens the charge window on a tab (an open one is redrawn on it); nothing before the lobby installed it.
    static void Show(int type) {
        if (show) show(type);
    }
    static inline void (*show)(int type) = nullptr;
};
