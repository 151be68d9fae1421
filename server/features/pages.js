'use strict';

const path = require('node:path');

const { fileIn } = require('../core/web');

const PAGES = path.join(__dirname, '../public/pages');
const CARDS = path.join(__dirname, '../../assets/pictures/Cards');

module.exports = {
  routes: {
    'GET /rules/:keyword': () => fileIn(PAGES, 'rules.html'),
    'GET /home/privacy': () => fileIn(PAGES, 'privacy.html'),
    'GET /pages/cards/:file': ({ data }) => fileIn(CARDS, data.file),
  },
};
