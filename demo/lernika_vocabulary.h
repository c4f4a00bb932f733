#pragma once

// The pictures of the vocabulary screens: the presentation's background, side panels and
// question mark, the drawn scenes its words stand on, and the word list's background.

namespace demo {

class DemoFolder;

void writeVocabularyPictures(DemoFolder &out);
// The three pictures of every picture-comprehension item, and the ones shown for a missing one.
void writeComprehensionPictures(DemoFolder &out);

}  // namespace demo
