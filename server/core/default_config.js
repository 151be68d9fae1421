'use strict';

/** The configuration document, before the features' own keys are laid over it. */
module.exports = {
  FRONTEND_LOG: 0,
  deck2Option: true,
  teamOption: true,

  // The least app versions, and whether they are enforced.
  AV: 1,
  IV: 1,
  avfd: false,
  ivfd: false,

  // Seconds: of a turn, between rounds, that an emoji stays, until the next free spin.
  STT: 20,
  NRT: 10,
  emojiAutoDestorySec: 3,
  TimerBonusTime: 600,

  // The networks for banner, interstitial and rewarded ads.
  BA: 0,
  IA: 0,
  RA: 0,
  anyOneAd: false,
  checkIronPlacements: false,
  forceAdByUsers: false,

  BACKGROUND_IMG: '',
  PUBLIC_PLAY_BG_IMG: '',
  PRIVATE_PLAY_BG_IMG: '',

  PLAY_TABLE_SEATS: [3, 4, 5, 6],
  PRIVATE_WAGER: [5, 10, 25, 50, 150, 300, 500, 1000],

  Daily_Day_Bonus: [100, 200, 300, 500, 750, 1000, 2000],
  DAILY_BONUS: [100, 500, 200, 1000, 300, 2000, 400, 5000],
  FreeSpinPrizes: [100, 500, 200, 1000, 300, 2000, 400, 5000],
  MAGIC_BONUS: [100, 150, 200, 300, 500],
  MAGIC_TIME: [300, 600, 900, 1200, 1800],
  referralBonus: 500,

  publicTeamChipsCharge: 1000,
  privateTeamChipsCharge: 2500,
  makeFriendRequestCharges: 0,
  AVATAR_PRICES: [
    280, 300, 340, 350, 410, 480, 510, 510, 510, 560, 570, 600, 620, 680, 690, 710, 730, 750, 800, 880, 930, 930,
    970, 1020, 1020, 1140, 1140, 1150, 1180, 1190, 1260, 1290, 1300, 1340, 1340, 1340, 1350, 1430, 1430, 1440,
    1460, 1480, 1490, 1490, 1570, 1650, 1820, 1830, 1830, 1830, 1890, 1920, 1930, 1980, 2060, 2080, 2080, 2090,
    2090, 2100, 2110, 2110, 2140, 2160, 2160, 2180, 2190, 2280, 2300, 2330, 2360, 2360, 2370, 2390, 2400, 2470,
    2470, 2520, 2600, 2620, 2640, 2650, 2670, 2690, 2690, 2690, 2710, 2720, 2730, 2740, 2750, 2780, 2780, 2810,
    2860, 2890, 2920, 2970, 2980, 2980,
  ],
};
