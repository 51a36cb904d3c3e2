// AdsServices: what "Main" lays out for the ads and the outside services once its dialogs are stacked: the
// supply offer's dialog (SupplyWindow, handed to UserHelpReward), the paced interstitial on the result
// panels' ways back to the lobby and the title (StageExitInterstitial), the privacy and ads-privacy
// settings buttons on the credits panel, and the process's first-start record (EnterUserInfo). BuildMain
// calls it after RaiseStageDialogs, so the supply dialog stacks over the lobby and the stage dialogs.
#pragma once

namespace Scenes {

void BuildAdsServices();

}  // namespace Scenes
