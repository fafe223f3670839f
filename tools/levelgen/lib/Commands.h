#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace levelgen {

// The command line of the tool: parses the arguments, runs one command and reports errors.
class Commands {
public:
    // Runs `levelgen ARGS...`; returns the process exit code (0 on success).
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace levelgen
