'use strict';

const { Refusal } = require('../core/errors');
const { textOf } = require('../core/input');

const DELIVERY_FIELDS = ['full_name', 'country', 'address', 'city', 'state', 'postal_code', 'telephone'];
const COLORS = ['#2A5BD7', '#D0243A', '#1FA574'];

const GOODS = [
  { _id: 'shirt', description: 'The club shirt, in soft cotton. Wear it to your next winning streak.', chip_price: 5000, rdp_price: 50, size: ['S', 'M', 'L', 'XL'] },
  { _id: 'cap', description: 'A dealer’s cap with a deep peak, to keep your poker face in the shade.', chip_price: 3000, rdp_price: 30, size: ['One size'] },
  { _id: 'backpack', description: 'A sturdy backpack with room for two decks and all your winnings.', chip_price: 25_000, rdp_price: 250, size: ['18 litres', '26 litres'] },
].map((product) => ({ ...product, colors: COLORS }));

function catalogue(server) {
  return GOODS.map((product) => (
    { ...product, image: COLORS.map((_, index) => `${server.url}goods/${product._id}-${index}.jpg`) }));
}

function pay(server, player, product, priceType) {
  if (priceType === 'chips') return server.accounts.charge(player, product.chip_price);
  if (priceType !== 'rdp') throw new Refusal('"price_type" is not valid.');
  if (player.rdp < product.rdp_price) throw new Refusal('You do not have enough RDP.');
  player.rdp -= product.rdp_price;
}

/** The price is the server's own, whatever the request says. */
function buyShopItem({ server, player, data, reply }) {
  const product = GOODS.find(({ _id }) => _id === data.shop_id);
  const { product_size: size, product_color: color, price_type: priceType } = data;
  if (!product?.size.includes(size) || !product.colors.includes(color)) throw new Refusal('This product is not available.');
  const delivery = Object.fromEntries(DELIVERY_FIELDS.map((key) => [key, textOf(data, key)]));
  if (Object.values(delivery).includes('')) throw new Refusal('Please fill in the whole address.');

  pay(server, player, product, priceType);
  server.store.section('orders').push({ userId: player._id, product: product._id, size, color, priceType, delivery });
  reply({});
}

module.exports = {
  newAccount: () => ({ rdp: 100 }),
  requests: { buyShopItem },
  controls: {
    shop: ({ server, data: { id } }) => server.pushTo(id, 'shopList', { shopDetails: catalogue(server) }),
    orders: ({ server }) => server.store.section('orders'),
  },
};
