'use strict';

/** The deployment settings that point a client at this server for everything. */
function deploymentFor({ url, keys, options }) {
  const { origin } = new URL(url);
  return {
    _server_urls: [url],
    _server: 0,
    isEncrypt: options.encrypts,
    ...keys,
    _internetCheckUrl: `${origin}/ping`,
    moreGameServerURL: `${origin}/MoreGames`,
    moreGameClickServerURL: `${origin}/MoreGames/click`,
    promotionalOfferURL: `${origin}/PromotionalGames`,
    _offerCheckURL: `${origin}/services/checkoffer`,
    uploaderId: '0123456789abc',
    apiURL: origin,
    pagesHost: origin,
    rulesHost: origin,
    privacyHost: origin,
    storeDetailsURL: `${origin}/store/details?id=`,
    developerPageURL: `${origin}/store/developer`,
    adsTestMode: true,
    supportEmail: 'support@zorvat.example',
  };
}

module.exports = { deploymentFor };
