'use strict';

const { Refusal } = require('./errors');

function isObject(value) {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** A member that should be text, trimmed and cut to length; anything else reads as empty. */
function textOf(data, key, maxLength = 500) {
  return typeof data[key] === 'string' ? [...data[key].trim()].slice(0, maxLength).join('') : '';
}

/** A member that must be a whole number within the limits, bare or in quotes. */
function integerOf(data, key, min = 0, max = Number.MAX_SAFE_INTEGER) {
  const value = /^-?\d+$/.test(textOf(data, key)) ? Number(data[key]) : data[key];
  if (!Number.isInteger(value) || value < min || value > max) throw new Refusal(`"${key}" is not valid.`);
  return value;
}

module.exports = { integerOf, isObject, textOf };
