#pragma once

// The pictures of picture discovery: three drawn photographs (a mountain lake, the seaside and
// the countryside) and, for each discovery exercise, its screen with a frame round the photograph.

namespace demo {

class DemoFolder;

void writeDiscoveryPictures(DemoFolder &out);

}  // namespace demo
