#pragma once
// The message bus ids (MessageManger). A value-change message carries the old value; handlers read the new one
// from its owner. Payloads: 1 and 20 int64 (the previous coins / gems), 21 int32 (the previous tool total), 103 the
// previous GameState, 8 true, 9 bool (connected), 100 int32 (the number called), 155 the card; 2, 101, 105 and 122
// none. The others are defined and neither posted nor handled.

struct ProjectMessage {
    static constexpr int PlayerCoinCountChange = 1;
    static constexpr int PlayerHeadPicChange = 2;
    static constexpr int PlayerNameChange = 3;
    static constexpr int LoadingShowFinish = 4;
    static constexpr int HaveInterAdLoadFinish = 5;
    static constexpr int HaveVideoAdLoadFinish = 6;
    static constexpr int HaveBannerAdLoadFinish = 7;
    static constexpr int OnConnectServerError = 8;
    static constexpr int OnNetConnectStateChange = 9;
    static constexpr int OnReConnectServerSucess = 10;
    static constexpr int OnChangeAcount = 11;
    static constexpr int PlayerDiamonCountChange = 20;
    static constexpr int PlayerPowerDataChange = 21;
    static constexpr int PlayerKeyCountChange = 22;
    static constexpr int QuitGameInToDating = 30;
    static constexpr int GameInRightShowTypeChange = 31;
    static constexpr int OnPlayerOnlineStateChange = 50;
    static constexpr int PlayerFriendListUpdated = 51;
    static constexpr int PlayerRelationsChange = 52;
    static constexpr int PlayerReceiveMessage = 53;
    static constexpr int ShowOtherPlayerInfo = 54;
    static constexpr int OnPlayerCardDataChange = 55;
    static constexpr int OnCallNumber = 100;
    static constexpr int OnCallNumberFinish = 101;
    static constexpr int OnPanelStateChange = 102;
    static constexpr int OnGameMainStateChange = 103;
    static constexpr int OnSelectRightNumber = 104;
    static constexpr int OnCallNumberSpeechChange = 105;
    static constexpr int OnRounderDataChange = 120;
    static constexpr int OnRounderStateChange = 121;
    static constexpr int HavePlayerGetBingo = 122;
    static constexpr int ClearnLastRounderData = 124;
    static constexpr int BingoUserListUpdate = 125;
    static constexpr int OnPlayerUseTools = 150;
    static constexpr int OnPlayerUseToolsFinish = 151;
    static constexpr int OnPlayerUseSlotSeletCard = 152;
    static constexpr int OnPlayerUseToolsWork = 153;
    static constexpr int OnChargeUIClose = 154;
    static constexpr int OnUseRocketAniFinish = 155;
    static constexpr int OnTurnameTimeFinish = 200;
};
