#pragma once

namespace demo {

class DemoFolder;

// The pictures, side texts and recordings of the Lernika demo installation.
void writeLernikaMedia(DemoFolder &out);

}  // namespace demo
