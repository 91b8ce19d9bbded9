#pragma once

namespace brevane::testing {

// A port of the loopback address that nothing listens on now, or -1.
// Another process may take it before the server started on it does, so a
// caller that fails to start there tries another.
int freeLoopbackPort();

// Whether something accepts a connection on that loopback port.
bool answersOnLoopback(int port);

} // namespace brevane::testing
