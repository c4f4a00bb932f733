#pragma once

namespace demo {

class DemoFolder;

// The pictures of the menu screens: the start screen with the level choice, the paper menus of
// both levels, the ten browser backgrounds, the UMB information box, the exercise marks of the
// browser list and the music switch. Their texts lie where the screens put their clickable areas.
void writeLernikaMenus(DemoFolder &out);

}  // namespace demo
