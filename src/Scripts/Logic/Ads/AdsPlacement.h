#pragma once

namespace Game {

/// Why an advert is asked for. The names, in lower case, are what is logged and what remote rules match.
enum class AdsPlacement {
    Unset = 0,
    MiniGame_Zadera_Checkpoint = 1,
    MiniGame_FrogJump_Checkpoint = 2,
    MiniGame_Goosed_Checkpoint = 3,
    MiniGame_GoodTower_Checkpoint = 104,
    MiniGame_DeerDadi_Checkpoint = 105,
    MiniGame_Monkey_Checkpoint = 106,
    PopupSetting_BtnClose = 4,
    PopupSetting_BtnHome = 5,
    PopupGoBack_BtnNoThanks = 6,
    PopupSkipStage_BtnClose = 7,
    PopupSkipStage_BtnNoThanks = 8,
    PopupEvolve_BtnClose = 9,
    PopupStamina_BtnClose = 10,
    PopupSheild_BtnClose = 11,
    PopupDoubleXp_BtnClose = 12,
    PopupKeepFish_BtnClose = 13,
    PopupGianMode_BtnClose = 14,
    PopupLevelUp_BtnClose = 15,
    Zadera_Die = 16,
    DeerDadi_Die = 17,
    FrogJump_Die = 18,
    Goosed_Die = 19,
    Unlock_Skin = 20,
    Monkey_Die = 21,
};

}  // namespace Game
