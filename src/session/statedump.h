// The full state dump: options, the key bindings in use, the score state
// and the game state with every object's position.
#pragma once

void DebugWriteAll();
// Makes the trace writer call DebugWriteAll for a record that asks for a
// dump; done at start-up beside InstallView.
void InstallStateDump();
