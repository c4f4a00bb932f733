#pragma once

namespace demo {

class DemoFolder;

// The information part of the course: the pages about the course, the exam and each paper of
// both levels (htm\), the backgrounds of the about screen, the exam information menu and the
// mock-test choice, the pictures of the information window, the timer and the listening window,
// and the exercise screens: the engines' default backgrounds and the pictures of single
// multiple-choice exercises.
void writeLernikaInfo(DemoFolder &out);

}  // namespace demo
