/*
 * Hands the command line to App::Main as a development build.
 */
#include "app/game_app.h"

int main(int argc, char** argv) { return App::Main(argc, argv, true); }
