'use strict';

/** Thrown by a handler to turn a request down. Its message is for the player; `status` is for HTTP. */
class Refusal extends Error {
  constructor(message, status = 400) {
    super(message);
    this.status = status;
  }
}

/** What to tell the caller about a failure. Anything but a refusal is a fault of ours, and is logged. */
function refusalFor(error) {
  if (error instanceof Refusal) return error;
  console.error(error);
  return new Refusal('Something went wrong. Please try again.', 500);
}

/** Runs work that has no caller to answer, so that its failure does not stop the server. */
async function contain(work) {
  try {
    await work();
  } catch (error) {
    console.error(error);
  }
}

module.exports = { Refusal, contain, refusalFor };
