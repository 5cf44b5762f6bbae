#include "options/optionsfile.h"

// Placeholder until the options file reader and writer are in.
void LoadOptions() {}
void SaveOptions() {}
