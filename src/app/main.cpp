/*
 * Runs the plain App and returns its exit status.
 */
#include "app/app.h"

int main(int argc, char** argv) { return zorvat::App().run(argc, argv); }
