#pragma once

// The result of a scored exercise in percent: correct ÷ total × 100, rounded to the nearest
// integer with a half going to the even neighbour (1 of 8 gives 12, 3 of 8 gives 38); 0 when
// there is nothing to score.
int ProcentWyniku(int dobre, int wszystkie);
