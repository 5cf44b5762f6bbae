#include "score/highscores.h"

// Placeholder until the high-score file reader and writer are in.
void LoadHighScores() {}
void WriteHighScores() {}
