#pragma once

namespace demo {

class DemoFolder;

// The seven pictures of the navigation strip on the exercise screens (tab, disabled tab,
// selected tab, the tab-scroll arrows and the exercise arrows), under the names the player loads.
void writeLernikaNavi(DemoFolder &out);

}  // namespace demo
