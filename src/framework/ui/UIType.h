/*
 * Names the windows that can be opened by descriptor, so callers pass an entry instead of spelling
 * out a bundle key and a path. The screens hand an entry to UIManager::OpenUI or
 * RoundWindows::OpenThen, as the lobby does with QuitUI and GameRateUI2, while All() exposes the
 * same objects as a list to walk. The entries are static data shared by the whole program, and one
 * of them can be changed at run time, so its path has to be read when the window is opened.
 */
#pragma once
// The window list: one descriptor per window template (bundle key, path). Only the path loads a template; the
// bundle key takes part in the window key and the template cache key. Windows of the screens are authored with
// those screens; opening one that is not there yet logs one warning and opens nothing.

#include <array>

#include "framework/GameAsset.h"

// Field name, bundle key and path are three independent spellings and need not agree:
// PriateSlotMian has the key "PriteSlot" and a path under "Priate". Correcting the spelling of a
// key or a path changes the string that is looked up, whereas renaming a field only touches code.
struct UIType {
    // Static inline gives the program one object per entry however many sources include this
    // header, so the addresses handed out by All() are the same in each of them.
    static inline const GameAsset GlobalTipUI{"TipManagerUI", "Prefabs/Common/TipManagerUI"};
    static inline const GameAsset Dating2UI{"Common", "Prefabs/Common/DaTing"};
    static inline const GameAsset EarnChipsPopup{"Common", "Prefabs/Common/EarnChipsPopup"};
    static inline const GameAsset PlayerHeadPicUI{"Common", "Prefabs/Common/PlayerHeadPicUICtrl"};
    // The key does not follow from the folder: this path lies under Bingo2 yet its key is
    // "Common". Take both strings from the entry and do not derive one from the other.
    static inline const GameAsset BingoRuluerUI{"Common", "Prefabs/Bingo2/OtherUI/BingoRuler"};
    static inline const GameAsset GameChargeUI{"Common", "Prefabs/Common/GameChargeUI"};
    static inline const GameAsset NewThemeOpenUI{"Common", "Prefabs/Bingo2/OtherUI/NewThemeOpenUI"};
    static inline const GameAsset QuestUI{"Common", "Prefabs/Common/QuestUI"};
    static inline const GameAsset QuestFinishUI{"Common", "Prefabs/Common/QuestFinishUI"};
    static inline const GameAsset DiscountUI{"Common", "Prefabs/Common/DiscountUI"};
    static inline const GameAsset MoreGameUI{"Common", "Prefabs/Common/MoreGameUI"};
    static inline const GameAsset BingoTimeYaZhu{"BigTime", "Prefabs/BingoTime/UI/BingoYaZhuUI"};
    static inline const GameAsset BingoTimeMainGame{"BigTime", "Prefabs/BingoTime/UI/BingoGame"};
    static inline const GameAsset BingoTimeSumary{"BigTime", "Prefabs/BingoTime/UI/BingoTimeSummary"};
    static inline const GameAsset BingoTimeShop{"BigTime", "Prefabs/BingoTime/UI/BingoShopUI"};
    // Not const: the room router points it at the game-screen folder of the player globals before opening it.
    static inline GameAsset VdioBingoMainGame{"VdioBingo", "Prefabs/BingoTime/VdioBingo/VdioBingoGame"};
    static inline const GameAsset VdioBingoSetUI{"VdioBingo", "Prefabs/BingoTime/VdioBingo/VdioBingoSetUI"};
    static inline const GameAsset BingoTimeSetUI{"Common", "Prefabs/Common/BingoTimeSetUI"};
    static inline const GameAsset QuitUI{"Common", "Prefabs/Common/QuitUI"};
    static inline const GameAsset GameRateUI{"Common", "Prefabs/Common/RateGameUI"};
    static inline const GameAsset GameRateUI2{"Common", "Prefabs/Common/RateGameUI2"};
    static inline const GameAsset BuyCoinAndDiamon{"Common", "Prefabs/Common/BuyCoinAndDiamonShopUI"};
    static inline const GameAsset BingoTimePayerUpLevel{"Common", "Prefabs/Common/PlayerUpLevel"};
    static inline const GameAsset LoadingUI{"Common", "Prefabs/Common/LoadingUI"};
    static inline const GameAsset ShowRewardCoinUI{"Common", "Prefabs/Common/ShowRewardCoinUI"};
    static inline const GameAsset MessageBoxUI{"Common", "Prefabs/Common/MessageBox"};
    static inline const GameAsset MapRewardUI{"PriteSlot", "Prefabs/Slot/UI/MapRewardUI"};
    static inline const GameAsset DoubleGameUI{"PriteSlot", "Prefabs/Slot/UI/DoubleGameUI"};
    static inline const GameAsset BounsGame{"PriteSlot", "Prefabs/Slot/UI/BoundsGameUI"};
    static inline const GameAsset PayTableUI{"PriteSlot", "Prefabs/Slot/UI/PayTableUI"};
    static inline const GameAsset PriateSlotMian{"PriteSlot", "Prefabs/Slot/GameMain/Priate/SlotsGameContentUI"};
    static inline const GameAsset Priate2SlotMian{"Prite2Slot", "Prefabs/Slot/GameMain/Priate2/Slots2GameContentUI"};
    // Shares its key with Priate2SlotMian, as FiveLampTipUI does with Priate4SlotMian; entries
    // under one key are told apart by their paths.
    static inline const GameAsset AskBuySpinTimesUI{"Prite2Slot", "Prefabs/Slot/GameMain/Priate2/AskBuyLampUI"};
    static inline const GameAsset Priate3SlotMian{"Prite3Slot", "Prefabs/Slot/GameMain/Priate3/Slots3GameContentUI"};
    static inline const GameAsset Priate4SlotMian{"Prite4Slot", "Prefabs/Slot/GameMain/Priate4/Slots4GameContentUI"};
    static inline const GameAsset FiveLampTipUI{"Prite4Slot", "Prefabs/Slot/GameMain/Priate4/FiveLampTip"};

    // Every entry, in the order above.
    static std::array<const GameAsset*, 36> All() {
        // Holds plain pointers to the static entries, so nothing is copied or owned, and a path
        // changed in VdioBingoMainGame shows through the list. The size 36 is written by hand: a
        // new entry needs a larger size and its own address here. Raising the size alone still
        // compiles and leaves a null pointer at the end, while an extra address without a larger
        // size does not compile.
        return {&GlobalTipUI, &Dating2UI, &EarnChipsPopup, &PlayerHeadPicUI, &BingoRuluerUI, &GameChargeUI,
                &NewThemeOpenUI, &QuestUI, &QuestFinishUI, &DiscountUI, &MoreGameUI, &BingoTimeYaZhu,
                &BingoTimeMainGame, &BingoTimeSumary, &BingoTimeShop, &VdioBingoMainGame, &VdioBingoSetUI,
                &BingoTimeSetUI, &QuitUI, &GameRateUI, &GameRateUI2, &BuyCoinAndDiamon, &BingoTimePayerUpLevel,
                &LoadingUI, &ShowRewardCoinUI, &MessageBoxUI, &MapRewardUI, &DoubleGameUI, &BounsGame,
                &PayTableUI, &PriateSlotMian, &Priate2SlotMian, &AskBuySpinTimesUI, &Priate3SlotMian,
                &Priate4SlotMian, &FiveLampTipUI};
    }
};
