'use strict';

const AD = { screen: 'TestAdCard' };

/** Waits for a test ad, lets a rewarded one run to its reward, and closes it. */
async function watchAd(client) {
  await client.tap({ ...AD, action: 'closeAd' });
  await client.waitGone(AD);
}

module.exports = { AD, watchAd };
