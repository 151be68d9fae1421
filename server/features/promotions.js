'use strict';

const { Refusal } = require('../core/errors');
const { integerOf } = require('../core/input');
const { Content } = require('../core/web');

const RUNNING_OFFER = 'welcome';
const GAMES = [
  { keyword: 'kites', name: 'Kitewind Rally' },
  { keyword: 'dice', name: 'Dicewick Harbour' },
  { keyword: 'owls', name: 'Owlbert’s Riddles' },
  { keyword: 'mangoes', name: 'Mangolo Merge' },
  { keyword: 'comets', name: 'Comet Courier Nine' },
];
const [PROMOTED] = GAMES;

// Low, since the promotion covers the lobby.
let promotionChance = 20;

const linkTo = (server, { keyword }) => `${server.url}store/details?id=example.zorvat.${keyword}`;

/** A service that answers only those who bring the access token. */
const service = (answer) => ({ server, data }) => {
  if (data.token !== server.keys.token) throw new Refusal('The token is not valid.', 403);
  return { error: false, data: answer(server, data) };
};

const moreGames = (server) => GAMES.map((game) => (
  { ...game, icon: `${server.url}games/${game.keyword}.jpg`, link: linkTo(server, game) }));

const promotions = (server) => [{
  _id: PROMOTED.keyword,
  background_image: `${server.url}games/promotion.jpg`,
  close_image: `${server.url}games/close.png`,
  link: linkTo(server, PROMOTED),
  probabilities: promotionChance,
}];

/** Stands in for every page of the app store. */
function gamesPage() {
  const rows = GAMES.map(({ keyword, name }) =>
    `<section><img src="/games/${keyword}.jpg" width="96" alt=""><h2>${name}</h2></section>`);
  return new Content('.html', `<!DOCTYPE html><html lang="en"><title>Our games</title>
<link rel="stylesheet" href="/pages/pages.css">
<main><h1>Our games</h1><p class="lead">This page stands in for the app store. The games are made up.</p>
${rows.join('\n')}</main></html>`);
}

module.exports = {
  routes: {
    'POST /MoreGames': service(moreGames),
    'POST /MoreGames/click': service(() => ({})),
    'POST /PromotionalGames': service(promotions),
    'POST /services/checkoffer': service((_, data) => ({ expired: data.offer_id !== RUNNING_OFFER })),
    'GET /PreMoreGames': gamesPage,
    'GET /store/:page': gamesPage,
  },
  controls: {
    promotion({ data }) {
      promotionChance = integerOf(data, 'chance', 0, 100);
    },
  },
};
