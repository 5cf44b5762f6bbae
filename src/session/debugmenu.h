// The Debug menu's commands.
#pragma once

// Use Debug Log: a toggle between logging on and off.
void menUseDL_Click();
// Clear Debug Log: a fresh log with a "| Log cleared" mark.
void menClearDL_Click();
