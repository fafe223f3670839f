#pragma once

#include <iosfwd>
#include <string>

namespace app {

class Driver;

// The `--drive` line protocol over two streams: one command per line in, exactly one
// JSON object per line out, flushed at once. It ends at `quit`, when the game quits,
// or at the end of the input; a line longer than the driver's limit is read to its end
// and answered with an error.
class DriverLoop {
public:
    DriverLoop(Driver& driver, std::istream& in, std::ostream& out) : driver_(driver), in_(in), out_(out) {}

    // Serves commands until the end; the process exit code (0, or 1 when the answers cannot be written).
    int Run();

    // Reads one line (without its end) keeping at most `limit` bytes; false at the end of
    // the input. `tooLong` tells that bytes were dropped.
    static bool ReadLine(std::istream& in, std::string& line, size_t limit, bool& tooLong);

private:
    Driver& driver_;
    std::istream& in_;
    std::ostream& out_;
};

}  // namespace app
