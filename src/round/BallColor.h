#pragma once
// The five ball colours, in the order of the ball templates of the in-round layer ("Ballprefabs" children).

enum class BallColor { BallYellow = 0, BallPurple = 1, BallRed = 2, BallBlue = 3, BallGreen = 4 };
