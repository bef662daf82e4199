#pragma once

#include "shops/video_button.h"

namespace holdout {

// The video buttons under the names that scenes know them by, in the order of the catalogue.
using Reward_Level1 = RewardButton<itemIndex("Level1")>;
using Reward_Level2 = RewardButton<itemIndex("Level2")>;
using Reward_Level3 = RewardButton<itemIndex("Level3")>;
using Reward_Level4 = RewardButton<itemIndex("Level4")>;
using Reward_Level5 = RewardButton<itemIndex("Level5")>;
using Reward_Level6 = RewardButton<itemIndex("Level6")>;
using Reward_Level7 = RewardButton<itemIndex("Level7")>;
using Reward_Level8 = RewardButton<itemIndex("Level8")>;
using Reward_Level9 = RewardButton<itemIndex("Level9")>;
using Reward_Level10 = RewardButton<itemIndex("Level10")>;
using Reward_Ump = RewardButton<itemIndex("Ump")>;
using Reward_Sniper = RewardButton<itemIndex("Sniper")>;
using Reward_M4 = RewardButton<itemIndex("M4")>;
using Reward_Granade = RewardButton<itemIndex("Granade")>;
using Reward_Katana1 = RewardButton<itemIndex("Katana1")>;
using Reward_Katana2 = RewardButton<itemIndex("Katana2")>;
using Reward_Basball = RewardButton<itemIndex("Basball")>;
using Reward_Minigun = RewardButton<itemIndex("Minigun")>;
using RewardHair2 = RewardButton<itemIndex("Hair02")>;
using RewardHair3 = RewardButton<itemIndex("Hair03")>;
using RewardHair4 = RewardButton<itemIndex("Hair04")>;
using RewardHair5 = RewardButton<itemIndex("Hair05")>;
using RewardHair6 = RewardButton<itemIndex("Hair06")>;
using RewardHair7 = RewardButton<itemIndex("Hair07")>;
using RewardHair8 = RewardButton<itemIndex("Hair08")>;
using RewardHair9 = RewardButton<itemIndex("Hair09")>;
using RewardHair10 = RewardButton<itemIndex("Hair10")>;
using RewardHair11 = RewardButton<itemIndex("Hair11")>;
using RewardHair12 = RewardButton<itemIndex("Hair12")>;
using RewardHair13 = RewardButton<itemIndex("Hair13")>;
using RewardHair14 = RewardButton<itemIndex("Hair14")>;
using RewardHair15 = RewardButton<itemIndex("Hair15")>;
using RewardHair16 = RewardButton<itemIndex("Hair16")>;
using RewardClothes2 = RewardButton<itemIndex("Clothes2")>;
using RewardClothes3 = RewardButton<itemIndex("Clothes3")>;
using RewardClothes4 = RewardButton<itemIndex("Clothes4")>;
using RewardClothes5 = RewardButton<itemIndex("Clothes5")>;
using RewardClothes6 = RewardButton<itemIndex("Clothes6")>;
using RewardClothes7 = RewardButton<itemIndex("Clothes7")>;
using RewardClothes8 = RewardButton<itemIndex("Clothes8")>;
using RewardClothes9 = RewardButton<itemIndex("Clothes9")>;
using RewardClothes10 = RewardButton<itemIndex("Clothes10")>;
using RewardClothes11 = RewardButton<itemIndex("Clothes11")>;
using RewardClothes12 = RewardButton<itemIndex("Clothes12")>;
using RewardClothes13 = RewardButton<itemIndex("Clothes13")>;
using RewardEyes2 = RewardButton<itemIndex("Eyes02")>;
using RewardEyes3 = RewardButton<itemIndex("Eyes03")>;
using RewardEyes4 = RewardButton<itemIndex("Eyes04")>;
using RewardEyes5 = RewardButton<itemIndex("Eyes05")>;
using RewardEyes6 = RewardButton<itemIndex("Eyes06")>;
using RewardEyes7 = RewardButton<itemIndex("Eyes07")>;
using Reward_Helmet1 = RewardButton<itemIndex("Helmet1")>;
using Reward_Helmet2 = RewardButton<itemIndex("Helmet2")>;
using Reward_Helmet3 = RewardButton<itemIndex("Helmet3")>;
using Reward_Helmet4 = RewardButton<itemIndex("Helmet4")>;
using Reward_ArmorBody = RewardButton<itemIndex("Armorbody")>;
using Reward_Glove = RewardButton<itemIndex("Glove")>;
using Reward_Kneepads = RewardButton<itemIndex("Kneepads")>;
using Reward_Accessories1_1 = RewardButton<itemIndex("Accessories1_1")>;
using Reward_Accessories1_2 = RewardButton<itemIndex("Accessories1_2")>;
using Reward_Accessories2_1 = RewardButton<itemIndex("Accessories2_1")>;
using Reward_Accessories2_2 = RewardButton<itemIndex("Accessories2_2")>;
using Reward_Accessories2_3 = RewardButton<itemIndex("Accessories2_3")>;
using Reward_Accessories2_4 = RewardButton<itemIndex("Accessories2_4")>;
using Reward_Accessories3_1 = RewardButton<itemIndex("Accessories3_1")>;
using Reward_Accessories4_1 = RewardButton<itemIndex("Accessories4_1")>;
using Reward_Accessories4_2 = RewardButton<itemIndex("Accessories4_2")>;
using Reward_Accessories5_1 = RewardButton<itemIndex("Accessories5_1")>;
using Reward_Accessories5_2 = RewardButton<itemIndex("Accessories5_2")>;
using Reward_Accessories6_1 = RewardButton<itemIndex("Accessories6_1")>;
using Reward_Pistola = RewardButton<itemIndex("Pistola")>;
using Reward_Dual = RewardButton<itemIndex("Dual")>;
using Reward_Head = RewardButton<itemIndex("Head")>;
using Reward_Feet = RewardButton<itemIndex("Feet")>;
using Reward_Upper = RewardButton<itemIndex("Upper")>;
using Reward_Lower = RewardButton<itemIndex("Lower")>;

}  // namespace holdout
