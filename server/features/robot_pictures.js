'use strict';

const path = require('node:path');

const { fileIn } = require('../core/web');

const FOLDER = path.join(__dirname, '../../assets/pictures/Robots');

// Where the client is not told that a player is a robot, as on the result screen, it downloads the picture by its name.
module.exports = {
  routes: { 'GET /robot-:number': ({ data }) => fileIn(FOLDER, `robot-${data.number}.png`) },
};
