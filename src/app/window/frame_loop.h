#pragma once

namespace holdout {

class Game;

/// Plays the game in its window until the player closes it or the process is asked to stop: each turn reads
/// the devices, runs one frame for the real time that has passed, and shows it. Throws `DisplayError` when
/// there is no display.
void playInWindow(Game& game);

}  // namespace holdout
