#pragma once

#include "counters/item_counter.h"

namespace holdout {

// The counters under the names that scenes know them by, in the order of the catalogue.
using Count_Level1 = ItemCounter<itemIndex("Level1")>;
using Count_Level2 = ItemCounter<itemIndex("Level2")>;
using Count_Level3 = ItemCounter<itemIndex("Level3")>;
using Count_Level4 = ItemCounter<itemIndex("Level4")>;
using Count_Level5 = ItemCounter<itemIndex("Level5")>;
using Count_Level6 = ItemCounter<itemIndex("Level6")>;
using Count_Level7 = ItemCounter<itemIndex("Level7")>;
using Count_Level8 = ItemCounter<itemIndex("Level8")>;
using Count_Level9 = ItemCounter<itemIndex("Level9")>;
using Count_Level10 = ItemCounter<itemIndex("Level10")>;
using Count_Ump = ItemCounter<itemIndex("Ump")>;
using Count_Sniper = ItemCounter<itemIndex("Sniper")>;
using Count_M4 = ItemCounter<itemIndex("M4")>;
using Count_Granade = ItemCounter<itemIndex("Granade")>;
using Count_Katana1 = ItemCounter<itemIndex("Katana1")>;
using Count_Katana2 = ItemCounter<itemIndex("Katana2")>;
using Count_Basball = ItemCounter<itemIndex("Basball")>;
using Count_Minigun = ItemCounter<itemIndex("Minigun")>;
using Count_Hair2 = ItemCounter<itemIndex("Hair02")>;
using Count_Hair3 = ItemCounter<itemIndex("Hair03")>;
using Count_Hair4 = ItemCounter<itemIndex("Hair04")>;
using Count_Hair5 = ItemCounter<itemIndex("Hair05")>;
using Count_Hair6 = ItemCounter<itemIndex("Hair06")>;
using Count_Hair7 = ItemCounter<itemIndex("Hair07")>;
using Count_Hair8 = ItemCounter<itemIndex("Hair08")>;
using Count_Hair9 = ItemCounter<itemIndex("Hair09")>;
using Count_Hair10 = ItemCounter<itemIndex("Hair10")>;
using Count_Hair11 = ItemCounter<itemIndex("Hair11")>;
using Count_Hair12 = ItemCounter<itemIndex("Hair12")>;
using Count_Hair13 = ItemCounter<itemIndex("Hair13")>;
using Count_Hair14 = ItemCounter<itemIndex("Hair14")>;
using Count_Hair15 = ItemCounter<itemIndex("Hair15")>;
using Count_Hair16 = ItemCounter<itemIndex("Hair16")>;
using Count_Clothes2 = ItemCounter<itemIndex("Clothes2")>;
using Count_Clothes3 = ItemCounter<itemIndex("Clothes3")>;
using Count_Clothes4 = ItemCounter<itemIndex("Clothes4")>;
using Count_Clothes5 = ItemCounter<itemIndex("Clothes5")>;
using Count_Clothes6 = ItemCounter<itemIndex("Clothes6")>;
using Count_Clothes7 = ItemCounter<itemIndex("Clothes7")>;
using Count_Clothes8 = ItemCounter<itemIndex("Clothes8")>;
using Count_Clothes9 = ItemCounter<itemIndex("Clothes9")>;
using Count_Clothes10 = ItemCounter<itemIndex("Clothes10")>;
using Count_Clothes11 = ItemCounter<itemIndex("Clothes11")>;
using Count_Clothes12 = ItemCounter<itemIndex("Clothes12")>;
using Count_Clothes13 = ItemCounter<itemIndex("Clothes13")>;
using Count_Eyes2 = ItemCounter<itemIndex("Eyes02")>;
using Count_Eyes3 = ItemCounter<itemIndex("Eyes03")>;
using Count_Eyes4 = ItemCounter<itemIndex("Eyes04")>;
using Count_Eyes5 = ItemCounter<itemIndex("Eyes05")>;
using Count_Eyes6 = ItemCounter<itemIndex("Eyes06")>;
using Count_Eyes7 = ItemCounter<itemIndex("Eyes07")>;
using Count_Helmet1 = ItemCounter<itemIndex("Helmet1")>;
using Count_Helmet2 = ItemCounter<itemIndex("Helmet2")>;
using Count_Helmet3 = ItemCounter<itemIndex("Helmet3")>;
using Count_Helmet4 = ItemCounter<itemIndex("Helmet4")>;
using Count_Armor_body = ItemCounter<itemIndex("Armorbody")>;
using Count_Glove = ItemCounter<itemIndex("Glove")>;
using Count_Knee_pads = ItemCounter<itemIndex("Kneepads")>;
using Count_Accessories1_1 = ItemCounter<itemIndex("Accessories1_1")>;
using Count_Accessories1_2 = ItemCounter<itemIndex("Accessories1_2")>;
using Count_Accessories2_1 = ItemCounter<itemIndex("Accessories2_1")>;
using Count_Accessories2_2 = ItemCounter<itemIndex("Accessories2_2")>;
using Count_Accessories2_3 = ItemCounter<itemIndex("Accessories2_3")>;
using Count_Accessories2_4 = ItemCounter<itemIndex("Accessories2_4")>;
using Count_Accessories3_1 = ItemCounter<itemIndex("Accessories3_1")>;
using Count_Accessories4_1 = ItemCounter<itemIndex("Accessories4_1")>;
using Count_Accessories4_2 = ItemCounter<itemIndex("Accessories4_2")>;
using Count_Accessories5_1 = ItemCounter<itemIndex("Accessories5_1")>;
using Count_Accessories5_2 = ItemCounter<itemIndex("Accessories5_2")>;
using Count_Accessories6_1 = ItemCounter<itemIndex("Accessories6_1")>;
using Count_Pistola = ItemCounter<itemIndex("Pistola")>;
using Count_Dual = ItemCounter<itemIndex("Dual")>;
using Count_Head = ItemCounter<itemIndex("Head")>;
using Count_Feet = ItemCounter<itemIndex("Feet")>;
using Count_Upper = ItemCounter<itemIndex("Upper")>;
using Count_Lower = ItemCounter<itemIndex("Lower")>;

}  // namespace holdout
