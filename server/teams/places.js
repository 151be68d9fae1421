'use strict';

/** Countries, their states and their cities. A place is known by its position in its list, from 1. */
const PLACES = {
  India: {
    Gujarat: ['Ahmedabad', 'Rajkot', 'Surat', 'Vadodara'],
    Haryana: ['Faridabad', 'Gurugram', 'Hisar', 'Panipat'],
    Karnataka: ['Bengaluru', 'Mangaluru', 'Mysuru'],
    Maharashtra: ['Mumbai', 'Nagpur', 'Nashik', 'Pune'],
    Punjab: ['Amritsar', 'Jalandhar', 'Ludhiana', 'Patiala'],
    Rajasthan: ['Jaipur', 'Jodhpur', 'Udaipur'],
  },
  Australia: {
    'New South Wales': ['Newcastle', 'Sydney', 'Wollongong'],
    Victoria: ['Ballarat', 'Geelong', 'Melbourne'],
  },
  Canada: {
    'British Columbia': ['Surrey', 'Vancouver', 'Victoria'],
    Ontario: ['Brampton', 'Ottawa', 'Toronto'],
  },
  'United Kingdom': {
    England: ['Birmingham', 'Leicester', 'London', 'Manchester'],
    Scotland: ['Edinburgh', 'Glasgow'],
  },
  'United States': {
    California: ['Fresno', 'Los Angeles', 'San Jose'],
    Texas: ['Austin', 'Dallas', 'Houston'],
  },
};

/** The countries; with a country its states; with a state too, its cities. None for an unknown place. */
function placesIn(...positions) {
  const level = positions.reduce((places, position) => Object.values(places)[position - 1] ?? [], PLACES);
  return (Array.isArray(level) ? level : Object.keys(level)).map((name) => ({ name }));
}

module.exports = { placesIn };
