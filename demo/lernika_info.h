#pragma once

namespace demo {

class DemoFolder;

// The information part of the course: the pages about the course, the exam and each paper of
// both levels (htm\), the backgrounds of the about screen, the exam information menu and the
// mock-test choice, and the pictures of the information window and the timer.
void writeLernikaInfo(DemoFolder &out);

}  // namespace demo
