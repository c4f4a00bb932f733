#pragma once

namespace demo {

class DemoFolder;

// The backgrounds of the login window and of the new-learner window, drawn around the places of
// their controls. The demo lists no learners: the first start asks for a new one.
void writeLernikaLogin(DemoFolder &out);

}  // namespace demo
